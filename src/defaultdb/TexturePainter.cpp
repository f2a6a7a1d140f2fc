// Procedural texture pictures built from periodic value noise, so that they tile without seams.
#include "defaultdb/TexturePainter.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Scrambles two coordinates and a seed into 32 bits. Unsigned arithmetic wraps by definition, so
// the same input gives the same number everywhere, which keeps the pictures reproducible.
quint32 hash(quint32 x, quint32 y, quint32 seed)
{
    quint32 h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

double lattice(int x, int y, int periodX, int periodY, quint32 seed)
{
    // The second remainder handles negative coordinates: with a period of 4, -1 becomes 3 and 4
    // becomes 0. The last cell thus blends into the first, which is what makes the noise tile.
    // Periods must be above zero.
    const int px = ((x % periodX) + periodX) % periodX;
    const int py = ((y % periodY) + periodY) % periodY;
    // The low 24 bits divided by 2^24 give a value from 0 to just below 1.
    return (hash(quint32(px), quint32(py), seed) & 0xffffff) / double(0x1000000);
}

// Eases between 0 and 1 with a slope of zero at both ends, so cells join without visible creases;
// 0.25 gives about 0.16 and 0.5 stays 0.5. Expects t within 0 to 1.
double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// Value noise in [0, 1) that repeats every periodX and periodY lattice cells.
double noise(double x, double y, int periodX, int periodY, quint32 seed)
{
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double a = lattice(x0, y0, periodX, periodY, seed);
    const double b = lattice(x0 + 1, y0, periodX, periodY, seed);
    const double c = lattice(x0, y0 + 1, periodX, periodY, seed);
    const double d = lattice(x0 + 1, y0 + 1, periodX, periodY, seed);
    // Blends the four corners along x, then the two results along y. As a weighted mean it stays
    // within the range of the corners.
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Sum of octaves; u and v run over [0, 1) for one picture.
double fractal(double u, double v, int basePeriod, int octaves, quint32 seed)
{
    double sum = 0.0, amplitude = 1.0, total = 0.0;
    int period = basePeriod;
    for (int i = 0; i < octaves; ++i)
    {
        // Coordinates and period are scaled alike, so each octave still repeats exactly at the
        // picture's edge. The shifted seed gives each one its own lattice.
        sum += amplitude * noise(u * period, v * period, period, period, seed + quint32(i) * 101u);
        total += amplitude;
        amplitude *= 0.5;
        period *= 2;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in [0, 1). At least
    // one octave is needed, or this is 0 / 0.
    return sum / total;
}

QRgb mix(const QColor& a, const QColor& b, double t)
{
    // The clamp matters for callers whose weights can pass 1: paintSpeckle can reach nearly 0.55 +
    // 0.6 = 1.15.
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QRgb shade(QRgb colour, double factor)
{
    // Factors above 1 can overshoot, so 250 * 1.06 = 265 is held at 255.
    auto channel = [factor](int x) { return std::clamp(int(std::lround(x * factor)), 0, 255); };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}
} // namespace

QImage TexturePainter::paint(const TextureDescription& description)
{
    switch (description.pattern)
    {
    case TextureDescription::Pattern::Grain:
        return paintGrain(description);
    case TextureDescription::Pattern::Speckle:
        return paintSpeckle(description);
    case TextureDescription::Pattern::Plain:
        break;
    }
    QImage image(description.size, description.size, QImage::Format_RGB32);
    image.fill(description.colour);
    return image;
}

// Plain-sawn wood: growth rings run along the picture's height (the board's length) and drift
// slowly; each ring fades from light earlywood into a narrow dark latewood band, and fine streaks
// follow the grain.
QImage TexturePainter::paintGrain(const TextureDescription& d)
{
    QImage image(d.size, d.size, QImage::Format_RGB32);
    auto band = [](double e0, double e1, double x)
    { return smooth(std::clamp((x - e0) / (e1 - e0), 0.0, 1.0)); };
    for (int y = 0; y < d.size; ++y)
    {
        // Format_RGB32 stores one QRgb for each pixel, which allows writing the row directly.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double v = double(y) / d.size;
        for (int x = 0; x < d.size; ++x)
        {
            const double u = double(x) / d.size;
            // Subtracting 0.5 centres the noise so that rings wander both ways. Each multiplier of
            // u and v equals its period, as tiling requires.
            const double drift = (noise(u * 2, v * 1, 2, 1, d.seed) - 0.5) +
                                 0.5 * (noise(u * 4, v * 2, 4, 2, d.seed + 1) - 0.5);
            // rings is a whole number, so t gains whole turns across the picture and the phase
            // matches at the left and right edges.
            const double t =
                d.rings * u + d.figure * 2.0 * drift + 0.08 * noise(u * 24, v * 3, 24, 3, d.seed + 2);
            const double phase = t - std::floor(t);
            // Rises from 0.55 to 0.9, holds, and falls back to 0 between 0.93 and 1, so it meets
            // the next ring, which starts at phase 0, without a jump.
            const double late = band(0.55, 0.9, phase) * (1.0 - band(0.93, 1.0, phase));
            // With 160 cells across and 4 along, each cell is 40 times as long as wide. Squaring
            // the value below weakens the middling streaks: 0.5 counts as 0.25.
            const double streak = noise(u * 160, v * 4, 160, 4, d.seed + 7);
            const QRgb base = mix(d.colour, d.detail, 0.7 * late + 0.3 * streak * streak);
            line[x] = shade(base, 0.94 + 0.12 * fractal(u, v, 2, 3, d.seed + 29));
        }
    }
    return image;
}

// Fibre boards: an even colour with fine fibres and flecks.
QImage TexturePainter::paintSpeckle(const TextureDescription& d)
{
    QImage image(d.size, d.size, QImage::Format_RGB32);
    for (int y = 0; y < d.size; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double v = double(y) / d.size;
        for (int x = 0; x < d.size; ++x)
        {
            const double u = double(x) / d.size;
            const double cloud = fractal(u, v, 4, 4, d.seed);
            // Hashed for each pixel without blending, so neighbours are unrelated and no seam can
            // show.
            const double grit = (hash(quint32(x), quint32(y), d.seed + 3) & 0xff) / 255.0;
            // Hash bytes from 238 up, about 7 percent of the values, jump to 0.6 as flecks; the
            // rest add less than 0.24.
            const double fleck = grit > 0.93 ? 0.6 : grit * 0.25;
            line[x] = mix(d.colour, d.detail, 0.55 * cloud + fleck);
        }
    }
    return image;
}

QByteArray TexturePainter::paintPng(const TextureDescription& description)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    paint(description).save(&buffer, "PNG");
    return bytes;
}

// Matches exact lower-case words and leaves *pattern untouched when it returns false.
bool TexturePainter::patternFromName(const QString& name, TextureDescription::Pattern* pattern)
{
    if (name == QLatin1String("plain"))
        *pattern = TextureDescription::Pattern::Plain;
    else if (name == QLatin1String("grain"))
        *pattern = TextureDescription::Pattern::Grain;
    else if (name == QLatin1String("speckle"))
        *pattern = TextureDescription::Pattern::Speckle;
    else
        return false;
    return true;
}
