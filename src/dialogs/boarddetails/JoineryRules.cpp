// Position masks and position checks of the joinery types.
#include "dialogs/boarddetails/JoineryRules.h"

#include <QStringList>

namespace joineryrules
{
int positionMask(JoineryType type)
{
    switch (type)
    {
    case JoineryType::Tenon:
    case JoineryType::ThroughDovetail:
    case JoineryType::BlindDovetail:
        return 0xff;
    case JoineryType::TongueAndGroove:
        return 0xe6;
    case JoineryType::Miter:
    case JoineryType::MiterFlipped:
    case JoineryType::Groove:
    case JoineryType::GrooveFlipped:
        return 0x2d;
    default:
        return 0x24;
    }
}

QStringList dimensionCaptions(JoineryType type)
{
    switch (type)
    {
    case JoineryType::Tenon:
    case JoineryType::TongueAndGroove:
        return {QStringLiteral("Lengthen By")};
    case JoineryType::Miter:
    case JoineryType::MiterFlipped:
        return {QStringLiteral("V1"), QStringLiteral("A")};
    case JoineryType::Dado:
        return {QStringLiteral("Depth of Cut"), QStringLiteral("v1"), QStringLiteral("v2")};
    case JoineryType::ThroughDovetail:
    case JoineryType::BlindDovetail:
        return {QStringLiteral("Lengthen By"), QStringLiteral("A")};
    case JoineryType::Groove:
    case JoineryType::Rabbet:
    case JoineryType::RabbetFlipped:
    case JoineryType::GrooveFlipped:
        return {QStringLiteral("Depth of Cut"), QStringLiteral("v1")};
    default:
        return {};
    }
}

QString positionRefusal(JoineryType type, const Placement& p, double L, double H)
{
    const bool horizontal = type == JoineryType::None || type == JoineryType::Tenon ||
                            type == JoineryType::Miter || type == JoineryType::MiterFlipped ||
                            type == JoineryType::ThroughDovetail || type == JoineryType::BlindDovetail;
    const bool vertical = type == JoineryType::None || type == JoineryType::Tenon ||
                          type == JoineryType::TongueAndGroove || type == JoineryType::ThroughDovetail ||
                          type == JoineryType::BlindDovetail;
    QString message;
    if (horizontal && p.length < 0.0001)
        message = QStringLiteral("Joinery lenght cannot be setup to zero.");
    if (vertical && p.height < 0.0001)
        message = QStringLiteral("Joinery height cannot be setup to zero.");
    const double verticalEnd = p.verticallyCentered ? p.height : p.verticalOffset + p.height;
    if (horizontal && p.horizontalOffset == L)
        return QStringLiteral(
            "Horizontal offset of joinery cannot be equal the length of the selected edge.");
    if (vertical && p.verticalOffset == H)
        return QStringLiteral("Vertical offset of joinery cannot be equal the height of the selected edge.");
    if (horizontal && p.horizontalOffset + p.length - L > 0.0001)
        return QStringLiteral("Horizontal offset or length of joinery (or their sum) are bigger than length "
                              "of the selected edge.");
    if (vertical && verticalEnd > H)
        return QStringLiteral("Vertical offset or height of joinery (or their sum) are bigger than height of "
                              "the selected edge.");
    return message;
}
} // namespace joineryrules
