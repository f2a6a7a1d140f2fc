// The texts of the codes that material records and projects store, and the combo boxes that offer
// them. The texts are for display only and never parsed back.
#pragma once

#include "codes/MaterialGroup.h"
#include "codes/MaterialType.h"
#include "codes/ProjectStatus.h"
#include "codes/SaleUnit.h"
#include "codes/Units.h"

#include <QString>

class QComboBox;

// Each text function throws std::out_of_range("Out of range.") for a code outside its range, negative
// codes included; a caller showing stored or imported data catches it (see codeTextOrNotice). Material
// groups, material types, grain directions and units are numbered by their codes (eMaterialGroup,
// MaterialType, MaterialGrain, Units).
QString materialGroupText(int code);
QString materialTypeText(int code);
QString grainDirectionText(int code);
// "Metric" (0) or "Imperial" (1).
QString unitsText(int units);
QString saleUnitText(int code);
QString currencyText(int code);
// "Proposed" (0) or "Accepted" (1).
QString projectStatusText(int status);

// The text of the code, or "Unknown (<code>)" when the code is out of range (a damaged or imported
// record), so that a table can still show the row.
QString codeTextOrNotice(QString (*text)(int), int code);

// Each filler clears the combo and appends one entry per code, in code order, with the code as item
// data (Qt::UserRole): item index and code are equal.
void fillMaterialGroupCombo(QComboBox* combo);
void fillMaterialTypeCombo(QComboBox* combo);
void fillGrainDirectionCombo(QComboBox* combo);
void fillUnitsCombo(QComboBox* combo);
void fillSaleUnitCombo(QComboBox* combo);
void fillCurrencyCombo(QComboBox* combo);
