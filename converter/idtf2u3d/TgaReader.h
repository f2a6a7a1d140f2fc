// Reads uncompressed true-colour TGA files, the texture files the IDTF writer produces.
#pragma once

#include <QImage>
#include <QString>

class TgaReader
{
  public:
    // A null image when the file is missing, truncated or of another TGA kind.
    static QImage read(const QString& path);
};
