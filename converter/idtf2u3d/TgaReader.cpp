#include "TgaReader.h"

#include <QFile>

QImage TgaReader::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 18)
        return QImage();
    const auto byteAt = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    const int idLength = byteAt(0);
    const int colourMapType = byteAt(1);
    const int imageType = byteAt(2);
    const int width = byteAt(12) | (byteAt(13) << 8);
    const int height = byteAt(14) | (byteAt(15) << 8);
    const int depth = byteAt(16);
    const bool topFirst = (byteAt(17) & 0x20) != 0;
    if (colourMapType != 0 || imageType != 2 || (depth != 24 && depth != 32) || width == 0 || height == 0)
        return QImage();
    const int pixelBytes = depth / 8;
    const qint64 start = 18 + idLength;
    if (bytes.size() < start + static_cast<qint64>(width) * height * pixelBytes)
        return QImage();

    QImage image(width, height, QImage::Format_ARGB32);
    for (int row = 0; row < height; ++row)
    {
        const int y = topFirst ? row : height - 1 - row;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
        {
            const qint64 at = start + (static_cast<qint64>(row) * width + x) * pixelBytes;
            const int alpha = pixelBytes == 4 ? byteAt(static_cast<int>(at + 3)) : 255;
            line[x] = qRgba(byteAt(static_cast<int>(at + 2)), byteAt(static_cast<int>(at + 1)),
                            byteAt(static_cast<int>(at)), alpha);
        }
    }
    return image;
}
