// Writing the pictures to disk.
#pragma once

#include <QImage>
#include <QString>

namespace kvart {

// Each returns false (after printing why) when the file cannot be written.
bool saveJpeg(const QImage& image, const QString& path);
bool savePng(const QImage& image, const QString& path);

// Writes a 16-colour icon: one 32 x 32 entry, 4 bits per pixel, with the
// image's 16-entry colour table and an AND mask for its transparent pixels.
// Qt's own "ico" writer always stores 32 bits per pixel, so the file is
// written here. The image must be Format_Indexed8 with at most 16 colours.
bool saveIcon16(const QImage& image, const QString& path);

// Reads the file at source back, decoded exactly as an image reader decodes
// it at run time (a JPEG's artefacts and all), and writes its pixels to path
// as a pixel file (see assets/PixelFile.h), so that the program can show the
// picture without decoding it.
bool savePixels(const QString& source, const QString& path);

}  // namespace kvart
