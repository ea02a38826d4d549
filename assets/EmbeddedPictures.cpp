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

quint32 field(const uchar* bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes + offset);
}

// The picture in a pixel file of the build. The build stores the files
// uncompressed, their pixels 4-byte aligned, and the resource data stays put
// for the program's life; the pixels are little-endian words, as QImage keeps
// them in memory on a little-endian machine, so there the picture is shown
// from the file's own bytes. A big-endian machine gets a copy in its order.
QImage wrap(const char* path)
{
    const QResource resource(QString::fromLatin1(path));
    const uchar* bytes = resource.data();
    Q_ASSERT_X(bytes && resource.compressionAlgorithm() == QResource::NoCompression
                   && std::memcmp(bytes, pixelfile::kMagic, sizeof pixelfile::kMagic) == 0,
               path, "not a pixel file stored uncompressed");
    const uchar* pixels = bytes + pixelfile::kHeaderSize;
    Q_ASSERT_X(reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0, path, "pixels not aligned");
    const int width = int(field(bytes, 4));
    const int height = int(field(bytes, 8));
    const qsizetype stride = qsizetype(field(bytes, 12));
    const auto format = QImage::Format(field(bytes, 16));
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        return QImage(pixels, width, height, stride, format);
    } else {
        QImage image(width, height, format);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = qFromLittleEndian<quint32>(pixels + y * stride + 4 * x);
        }
        return image;
    }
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
