#include "assets/EmbeddedPictures.h"

#include "assets/PixelFile.h"

#include <QResource>
#include <QtEndian>

#include <array>
#include <cstring>
#include <iterator>

namespace embedded {

namespace {

struct File {
    Role role;
    const char* path;
};

// In the order of Role.
constexpr File kPictureFiles[] = {
    {Role::Background, ":/pixels/background.rgb"},
    {Role::Start, ":/pixels/start.rgb"},
    {Role::Logo, ":/pixels/logo.rgb"},
    {Role::Photo, ":/pixels/photo.rgb"},
    {Role::HoverBar, ":/pixels/hover.rgb"},
    {Role::SelectionBar, ":/pixels/selection.rgb"},
    {Role::SelectionMarker, ":/pixels/marker.rgb"},
    {Role::Highlight, ":/pixels/highlight.rgb"},
};

constexpr bool inRoleOrder()
{
    for (std::size_t i = 0; i < std::size(kPictureFiles); ++i)
        if (kPictureFiles[i].role != Role(i))
            return false;
    return true;
}
static_assert(inRoleOrder(), "one file a role, in the order of Role");

// The pixels are stored as QImage keeps them in memory on a little-endian
// machine, and are shown from where they lie.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixel files hold little-endian pixels");

quint32 field(const uchar* bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes + offset);
}

// The picture in a pixel file of the build, over the file's own bytes: the
// build stores the files uncompressed, their pixels 4-byte aligned, and the
// resource data stays put for the program's life.
QImage wrap(const char* path)
{
    const QResource resource(QString::fromLatin1(path));
    const uchar* bytes = resource.data();
    Q_ASSERT_X(bytes && resource.compressionAlgorithm() == QResource::NoCompression
                   && std::memcmp(bytes, pixelfile::kMagic, sizeof pixelfile::kMagic) == 0,
               path, "not a pixel file stored uncompressed");
    const uchar* pixels = bytes + pixelfile::kHeaderSize;
    Q_ASSERT_X(reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0, path, "pixels not aligned");
    return QImage(pixels, int(field(bytes, 4)), int(field(bytes, 8)), qsizetype(field(bytes, 12)),
                  QImage::Format(field(bytes, 16)));
}

}  // namespace

QPixmap pixmap(Role role)
{
    static std::array<QPixmap, std::size(kPictureFiles)> made;
    QPixmap& picture = made[std::size_t(role)];
    if (picture.isNull())
        picture = QPixmap::fromImage(wrap(kPictureFiles[std::size_t(role)].path));
    return picture;
}

const QIcon& windowIcon()
{
    static const QIcon icon(QPixmap::fromImage(wrap(":/pixels/icon.argb")));
    return icon;
}

const QCursor& handCursor()
{
    static const QCursor cursor(QPixmap::fromImage(wrap(":/pixels/hand.argb")), 6, 1);
    return cursor;
}

}  // namespace embedded
