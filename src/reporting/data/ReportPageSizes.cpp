// Page size codes are Qt's page size ids; the file names six of them.
#include "reporting/data/ReportPageSizes.h"

#include <array>

namespace
{
// Translates between page size codes and the names in one fixed table, which both directions
// search from the top, so a size added there is known to both.
struct NamedSize
{
    QPageSize::PageSizeId id;
    const char* name;
};

const std::array<NamedSize, 6> kNamedSizes = {{{QPageSize::A4, "A4"},
                                               {QPageSize::Letter, "Letter"},
                                               {QPageSize::A0, "A0"},
                                               {QPageSize::A1, "A1"},
                                               {QPageSize::A2, "A2"},
                                               {QPageSize::A3, "A3"}}};
} // namespace

QString pageSizeName(int code)
{
    for (const NamedSize& size : kNamedSizes)
        if (size.id == code)
            return QString::fromLatin1(size.name);
    // The two fallbacks differ: a code outside the table, such as QPageSize::A5, is written as
    // "Letter" and then reads back as Letter, not as A4.
    return QStringLiteral("Letter");
}

int pageSizeFromName(const QString& name)
{
    for (const NamedSize& size : kNamedSizes)
        if (name == QLatin1String(size.name))
            return size.id;
    // Matching is exact and case-sensitive, so "a4 " lands here too.
    return QPageSize::A4;
}

QString orientationName(int orientation)
{
    return orientation == QPageLayout::Landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait");
}
