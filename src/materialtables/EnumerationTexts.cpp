// Texts of the stored codes of materials and projects.
#include "EnumerationTexts.h"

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
    switch (code)
    {
    case GrainNone:
        return QStringLiteral("None");
    case GrainWidth:
        return QStringLiteral("Width");
    case GrainLength:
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
    switch (code)
    {
    case SalePieces:
        return QStringLiteral("Pieces");
    case SaleBoards:
        return QStringLiteral("Boards");
    case SaleSheets:
        return QStringLiteral("Sheets");
    default:
        outOfRange();
    }
}

QString currencyText(int code)
{
    switch (code)
    {
    case CurrencyUsDollar:
        return QStringLiteral("US$");
    case CurrencyAuDollar:
        return QStringLiteral("AU$");
    case CurrencyCaDollar:
        return QStringLiteral("C$");
    case CurrencyEuro:
        return QString(QChar(0x20AC));
    case CurrencyPound:
        return QString(QChar(0x00A3));
    default:
        outOfRange();
    }
}

QString projectStatusText(int status)
{
    switch (status)
    {
    case StatusProposed:
        return QStringLiteral("Proposed");
    case StatusAccepted:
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
    fillCombo(combo, grainDirectionText, GrainLength);
}

void fillUnitsCombo(QComboBox* combo)
{
    fillCombo(combo, unitsText, kindValue(Units::Imperial));
}

void fillSaleUnitCombo(QComboBox* combo)
{
    fillCombo(combo, saleUnitText, SaleSheets);
}

void fillCurrencyCombo(QComboBox* combo)
{
    fillCombo(combo, currencyText, CurrencyPound);
}
