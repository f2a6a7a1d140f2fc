// Writes images as uncompressed 32-bit TGA files (the texture format the IDTF file names).
#pragma once

#include <QString>

class QImage;

class TgaWriter
{
  public:
    // Writes the image top row first with 8 alpha bits; returns false when the file cannot be written.
    static bool write(const QImage& image, const QString& path);
};
