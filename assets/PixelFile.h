// The pixel files built into the program beside its pictures: a picture as
// already decoded, so that the program can show it without an image decoder
// by wrapping the bytes in a QImage where they lie.
//
//   offset  size
//    0      4     "KVPX"
//    4      4     width in pixels        (numbers: unsigned, little-endian)
//    8      4     height in pixels
//   12      4     bytes per line, a multiple of 4, at least 4 * width
//   16      4     QImage::Format: Format_RGB32, Format_ARGB32 or
//                 Format_ARGB32_Premultiplied
//   20            the lines, top to bottom; each pixel a 32-bit
//                 little-endian 0xAARRGGBB, as QImage keeps it in memory
//
// The header and the lines are whole 32-bit words, so the pixels of files
// stored back to back stay 4-byte aligned.
#pragma once

#include <QImage>

namespace pixelfile {

constexpr char kMagic[4] = {'K', 'V', 'P', 'X'};
constexpr int kHeaderSize = 20;

constexpr bool isStorable(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace pixelfile
