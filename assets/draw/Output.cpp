/*
 * Writes the drawn pictures to disk as JPEG, PNG, a 16-colour icon file or a pixel file
 * (PixelFile.h). Every save first creates the target's parent directory. On failure it prints one
 * line on stderr, starting "kv_draw_assets:", and returns false. savePixels takes its pixels from
 * an image file read back with QImageReader, not from the drawing, so the pixel file holds exactly
 * what a decoder yields for that file.
 */
#include "Output.h"

#include "../PixelFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <cstdio>

namespace kvart {

namespace {

bool makeParentDir(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the directory already exists, so saving twice into one place
    // works.
    if (QDir().mkpath(dir))
        return true;
    std::fprintf(stderr, "kv_draw_assets: cannot create %s\n", qPrintable(dir));
    return false;
}

bool writeWith(QImageWriter& writer, const QImage& image, const QString& path)
{
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "kv_draw_assets: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

void putU16(QByteArray& out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void putU32(QByteArray& out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

bool writeFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "kv_draw_assets: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

}  // namespace

bool saveJpeg(const QImage& image, const QString& path)
{
    if (!makeParentDir(path))
        return false;
    QImageWriter writer(path, "jpeg");
    writer.setQuality(95);
    // JPEG keeps no alpha, so the picture is flattened to RGB32 before writing.
    return writeWith(writer, image.convertToFormat(QImage::Format_RGB32), path);
}

bool savePng(const QImage& image, const QString& path)
{
    if (!makeParentDir(path))
        return false;
    QImageWriter writer(path, "png");
    return writeWith(writer, image, path);
}

bool saveIcon16(const QImage& image, const QString& path)
{
    const int w = image.width();
    const int h = image.height();
    const QList<QRgb> table = image.colorTable();
    // Four bits a pixel allow at most 16 table entries, and the icon directory stores width and
    // height in one byte each, hence 255.
    if (image.format() != QImage::Format_Indexed8 || table.size() > 16 || w > 255 || h > 255) {
        std::fprintf(stderr, "kv_draw_assets: %s: not a 16-colour image\n", qPrintable(path));
        return false;
    }
    if (!makeParentDir(path))
        return false;

    // Rows of a bitmap are padded to whole 32-bit words and stored bottom up.
    const int colourRow = ((w * 4 + 31) / 32) * 4;
    // The mask has one bit a pixel. For w = 32: colourRow = (159 / 32) * 4 = 16 bytes, maskRow =
    // (63 / 32) * 4 = 4 bytes, imageSize = 16 * 32 + 4 * 32 = 640.
    const int maskRow = ((w + 31) / 32) * 4;
    const quint32 headerSize = 40;
    const quint32 paletteSize = 16 * 4;
    const quint32 imageSize = quint32(colourRow * h + maskRow * h);
    // A 6-byte directory header and one 16-byte entry, so the bitmap starts at byte 22.
    const quint32 dirSize = 6 + 16;

    QByteArray out;
    // Icon directory with one entry.
    putU16(out, 0);
    // Type 1 (icon), then a count of one image.
    putU16(out, 1);
    putU16(out, 1);
    out.append(char(w));
    out.append(char(h));
    out.append(char(16));
    out.append(char(0));
    // Planes, then bits per pixel.
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, headerSize + paletteSize + imageSize);
    putU32(out, dirSize);

    // Bitmap header; the height counts the colour bits and the mask.
    putU32(out, headerSize);
    putU32(out, quint32(w));
    putU32(out, quint32(h * 2));
    putU16(out, 1);
    putU16(out, 4);
    // Compression 0: the bits are stored raw.
    putU32(out, 0);
    putU32(out, imageSize);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 16);
    putU32(out, 0);

    for (int i = 0; i < 16; ++i) {
        // Unused palette entries are filled with black so the palette always has 16 entries.
        const QRgb c = i < table.size() ? table.at(i) : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }

    // Transparency comes from the colour table's alpha, so pixels of a fully transparent entry
    // (entry 0 in the icon's palette) get mask bits.
    auto transparent = [&](int x, int y) { return qAlpha(table.at(image.pixelIndex(x, y))) < 128; };

    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            const int index = image.pixelIndex(x, y);
            // Two pixels a byte, the even column in the high nibble: indices 9 and 4 at x = 0 and
            // 1 give 0x94.
            row[x / 2] = char(uchar(row[x / 2]) | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (transparent(x, y))
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.append(row);
    }

    return writeFile(out, path);
}

bool savePixels(const QString& source, const QString& path)
{
    QImageReader reader(source);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "kv_draw_assets: cannot read %s back: %s\n", qPrintable(source),
                     qPrintable(reader.errorString()));
        return false;
    }
    // Any other format would be converted when the picture is shown; the
    // file has to hold exactly what the reader gives.
    if (!pixelfile::isStorable(image.format())) {
        std::fprintf(stderr, "kv_draw_assets: %s reads back as image format %d, not a 32-bit one\n", qPrintable(source),
                     int(image.format()));
        return false;
    }
    if (!makeParentDir(path))
        return false;

    const int w = image.width();
    const int h = image.height();
    QByteArray out(pixelfile::kMagic, sizeof pixelfile::kMagic);
    putU32(out, quint32(w));
    putU32(out, quint32(h));
    // Lines are stored unpadded, w * 4 bytes, which already meets the multiple-of-4 rule.
    putU32(out, quint32(w * 4));
    putU32(out, quint32(image.format()));
    for (int y = 0; y < h; ++y) {
        // Each pixel is written little-endian, matching the bytes QImage keeps on a little-endian
        // machine.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            putU32(out, line[x]);
    }
    return writeFile(out, path);
}

}  // namespace kvart
