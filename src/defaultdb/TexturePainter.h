// Paints the seamless texture pictures of the default material library: plain colours, wood
// grain and the speckle of fibre boards, the same picture for the same description every time.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

struct TextureDescription
{
    enum class Pattern
    {
        Plain,
        Grain,
        Speckle
    };
    Pattern pattern = Pattern::Plain;
    QColor colour;        // the base colour
    QColor detail;        // the colour of rings and pores (grain) or of fibres (speckle)
    int rings = 9;        // growth rings across the picture (grain)
    double figure = 0.35; // how far the rings wander (grain)
    quint32 seed = 1;
    int size = 256; // edge length in pixels; the picture is square
};

class TexturePainter
{
  public:
    static QImage paint(const TextureDescription& description);
    // The picture as PNG bytes.
    static QByteArray paintPng(const TextureDescription& description);
    // "plain", "grain" or "speckle"; false for another word.
    static bool patternFromName(const QString& name, TextureDescription::Pattern* pattern);

  private:
    static QImage paintGrain(const TextureDescription& description);
    static QImage paintSpeckle(const TextureDescription& description);
};
