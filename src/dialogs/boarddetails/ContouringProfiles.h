// The edge profiles of a contouring: the types and their names, the numbers kept per type and their
// stored order, the derived heights and depths, the rule that makes a profile consistent and the
// values proposed when a type is chosen.
#pragma once

#include "codes/ContouringType.h"
#include "codes/KindValue.h"

#include <QString>

#include <vector>

namespace contouring
{
constexpr int typeCount = kindValue(eContouringType::Roman) + 1;

// The profile types in stored order, RoundOver to Roman.
constexpr eContouringType profileTypes[] = {eContouringType::RoundOver, eContouringType::Cove,
                                            eContouringType::Chamfer,   eContouringType::VGroove,
                                            eContouringType::BullNose,  eContouringType::Roman};

// The profile's numbers by letter as the dialog's pages show them (the bull nose by its diameter D).
struct ProfileValues
{
    double V = 0.0;
    double V1 = 0.0;
    double V2 = 0.0;
    double R = 0.0;
    double R1 = 0.0;
    double R2 = 0.0;
    double D = 0.0;
    double A = 0.0;
    double H1 = 0.0;
};

// Exact, case-sensitive; the empty text and unknown texts give eContouringType::None.
eContouringType getTypeFromName(const QString& name);
// Empty for eContouringType::None and for codes outside the table.
QString getNameFromType(eContouringType type);
// RoundOver to Roman.
constexpr bool isProfile(eContouringType type)
{
    return type > eContouringType::None && kindValue(type) < typeCount;
}

// The stored list of the type (empty for none); the bull nose keeps the radius D / 2.
std::vector<double> toParameters(eContouringType type, const ProfileValues& values);
// The page values from a stored list; missing numbers read as 0.
ProfileValues fromParameters(eContouringType type, const std::vector<double>& parameters);

// Vcalc of round over, cove, bull nose and Roman; 0 for the others.
double verticalSum(eContouringType type, const ProfileValues& values);
// Hcalc of chamfer, V groove and Roman; 0 for the others and for a V groove without a finite value.
double horizontalDepth(eContouringType type, const ProfileValues& values);
// Whether the profile may be confirmed.
bool ruleHolds(eContouringType type, const ProfileValues& values);
// Roman: H1 set while V2 is 0.
bool romanHeightWithoutV2(const ProfileValues& values);

// The values proposed for a newly chosen type on an edge of height H, rounded to the four shown
// decimals and never below 0; V and the Roman H1 keep what current holds.
ProfileValues proposal(eContouringType type, double H, const ProfileValues& current);

// The length as stored (0: the whole edge) and as shown.
double storedLength(double shown, double edgeLength);
double shownLength(double stored, double edgeLength);
} // namespace contouring
