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

quint32 field(const uchar* bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes + offset);
}

// The picture in a pixel file, over the file's own bytes where they lie
// (the resource data stays put for the program's life), or as a copy when
// they cannot be used in place.
QImage load(const char* path)
{
    const QResource resource(QString::fromLatin1(path));
    const uchar* bytes = resource.data();
    qint64 size = resource.size();
    QByteArray unpacked;
    if (resource.compressionAlgorithm() != QResource::NoCompression) {  // the build stores them uncompressed
        unpacked = resource.uncompressedData();
        bytes = reinterpret_cast<const uchar*>(unpacked.constData());
        size = unpacked.size();
    }

    const int header = pixelfile::kHeaderSize;
    if (!bytes || size < header || std::memcmp(bytes, pixelfile::kMagic, sizeof pixelfile::kMagic) != 0) {
        qWarning("%s: not a pixel file", path);
        return {};
    }
    const quint32 width = field(bytes, 4);
    const quint32 height = field(bytes, 8);
    const quint32 stride = field(bytes, 12);
    const quint32 format = field(bytes, 16);
    if (format >= quint32(QImage::NImageFormats) || !pixelfile::isStorable(QImage::Format(format)) || width == 0
        || height == 0 || width > 0x8000 || height > 0x8000 || stride % 4 != 0 || stride < 4 * width
        || size - header != qint64(stride) * height) {
        qWarning("%s: bad pixel file header", path);
        return {};
    }

    const uchar* pixels = bytes + header;
    const bool inPlace = unpacked.isNull() && QSysInfo::ByteOrder == QSysInfo::LittleEndian
                         && reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0;
    if (inPlace)
        return QImage(pixels, int(width), int(height), qsizetype(stride), QImage::Format(format));

    QImage image{int(width), int(height), QImage::Format(format)};
    for (quint32 y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (quint32 x = 0; x < width; ++x)
            line[x] = qFromLittleEndian<quint32>(pixels + y * stride + 4 * x);
    }
    return image;
}

}  // namespace

QPixmap picture(Role role)
{
    static std::array<QPixmap, std::size(kPictureFiles)> made;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (kPictureFiles[i].role != role)
            continue;
        if (made[i].isNull())
            made[i] = QPixmap::fromImage(load(kPictureFiles[i].path));
        return made[i];
    }
    return {};
}

const QIcon& windowIcon()
{
    static const QIcon icon(QPixmap::fromImage(load(":/pixels/icon.argb")));
    return icon;
}

const QCursor& handCursor()
{
    static const QCursor cursor(QPixmap::fromImage(load(":/pixels/hand.argb")), 6, 1);
    return cursor;
}

}  // namespace embedded
