#include "TgaWriter.h"

#include <QFile>
#include <QImage>

bool TgaWriter::write(const QImage& image, const QString& path)
{
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF)
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    bytes.reserve(18 + argb.width() * argb.height() * 4);
    const char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<char>(argb.width() & 0xFF),
                             static_cast<char>(argb.width() >> 8), static_cast<char>(argb.height() & 0xFF),
                             static_cast<char>(argb.height() >> 8), 32,
                             // 8 alpha bits, origin at the top left
                             0x28};
    bytes.append(header, sizeof header);
    for (int y = 0; y < argb.height(); ++y)
    {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
        {
            const char pixel[4] = {static_cast<char>(qBlue(row[x])), static_cast<char>(qGreen(row[x])),
                                   static_cast<char>(qRed(row[x])), static_cast<char>(qAlpha(row[x]))};
            bytes.append(pixel, 4);
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}
