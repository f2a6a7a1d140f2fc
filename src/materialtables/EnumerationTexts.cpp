// Texts of the stored codes of materials and projects.
#include "EnumerationTexts.h"

#include "codes/GrainDirection.h"
#include "codes/KindValue.h"

#include <QComboBox>

#include <stdexcept>

namespace
{
[[noreturn]] void outOfRange()
{
    throw std::out_of_range("Out of range.");
}

void fillCombo(QComboBox* combo, QString (*text)(int), int lastCode)
{
    combo->clear();
    for (int code = 0; code <= lastCode; ++code)
        combo->addItem(text(code), code);
}
} // namespace

QString materialGroupText(int code)
{
    switch (kindFromValue<eMaterialGroup>(code))
    {
    case eMaterialGroup::Board:
        return QStringLiteral("Board Material");
    case eMaterialGroup::Edging:
        return QStringLiteral("Edging Material");
    case eMaterialGroup::Surface:
        return QStringLiteral("Surface Material");
    case eMaterialGroup::Miscellaneous:
        return QStringLiteral("Miscellaneous Material");
    default:
        outOfRange();
    }
}

QString materialTypeText(int code)
{
    switch (kindFromValue<MaterialType>(code))
    {
    case MaterialType::DimensionedLumber:
        return QStringLiteral("Dimensioned Lumber");
    case MaterialType::SheetGoods:
        return QStringLiteral("Sheet Goods");
    case MaterialType::Boards:
        return QStringLiteral("Boards");
    case MaterialType::Miscellaneous:
        return QStringLiteral("Miscellaneous Type");
    default:
        outOfRange();
    }
}

QString grainDirectionText(int code)
{
    switch (kindFromValue<MaterialGrain>(code))
    {
    case MaterialGrain::None:
        return QStringLiteral("None");
    case MaterialGrain::AlongSheetWidth:
        return QStringLiteral("Width");
    case MaterialGrain::AlongSheetLength:
        return QStringLiteral("Length");
    default:
        outOfRange();
    }
}

QString unitsText(int units)
{
    switch (kindFromValue<Units>(units))
    {
    case Units::Metric:
        return QStringLiteral("Metric");
    case Units::Imperial:
        return QStringLiteral("Imperial");
    default:
        outOfRange();
    }
}

QString saleUnitText(int code)
{
    switch (kindFromValue<SaleUnit>(code))
    {
    case SaleUnit::Pieces:
        return QStringLiteral("Pieces");
    case SaleUnit::Boards:
        return QStringLiteral("Boards");
    case SaleUnit::Sheets:
        return QStringLiteral("Sheets");
    default:
        outOfRange();
    }
}

QString currencyText(int code)
{
    switch (kindFromValue<Currency>(code))
    {
    case Currency::UsDollar:
        return QStringLiteral("US$");
    case Currency::AuDollar:
        return QStringLiteral("AU$");
    case Currency::CaDollar:
        return QStringLiteral("C$");
    case Currency::Euro:
        return QString(QChar(0x20AC));
    case Currency::Pound:
        return QString(QChar(0x00A3));
    default:
        outOfRange();
    }
}

QString projectStatusText(int status)
{
    switch (kindFromValue<ProjectStatus>(status))
    {
    case ProjectStatus::Proposed:
        return QStringLiteral("Proposed");
    case ProjectStatus::Accepted:
        return QStringLiteral("Accepted");
    default:
        outOfRange();
    }
}

QString codeTextOrNotice(QString (*text)(int), int code)
{
    try
    {
        return text(code);
    }
    catch (const std::out_of_range&)
    {
        return QStringLiteral("Unknown (%1)").arg(code);
    }
}

void fillMaterialGroupCombo(QComboBox* combo)
{
    fillCombo(combo, materialGroupText, kindValue(eMaterialGroup::Miscellaneous));
}

void fillMaterialTypeCombo(QComboBox* combo)
{
    fillCombo(combo, materialTypeText, kindValue(MaterialType::Miscellaneous));
}

void fillGrainDirectionCombo(QComboBox* combo)
{
    fillCombo(combo, grainDirectionText, kindValue(MaterialGrain::AlongSheetLength));
}

void fillUnitsCombo(QComboBox* combo)
{
    fillCombo(combo, unitsText, kindValue(Units::Imperial));
}

void fillSaleUnitCombo(QComboBox* combo)
{
    fillCombo(combo, saleUnitText, kindValue(SaleUnit::Sheets));
}

void fillCurrencyCombo(QComboBox* combo)
{
    fillCombo(combo, currencyText, kindValue(Currency::Pound));
}
