// Joinery and contouring texts.
#include "forms/AttributeTexts.h"

#include "dataaccess/IContouring.h"
#include "dataaccess/IJoinery.h"

#include <sstream>

std::string getEdgeProfileTypeName(eContouringType type)
{
    static const char* const names[] = {"None",   "RoundOver",     "Cove", "Chamfer",
                                        "VGrove", "RoundOverWitt", "Roman"};
    return contouringtype::isKnown(type) ? names[kindValue(type)] : "Unknown";
}

std::string getJoineryTypeName(JoineryType type)
{
    static const char* const names[] = {
        "None",   "Butt",         "Biscuit",       "Tenon",           "Tongue&Groove",
        "Miter",  "MiterFlipped", "Dado",          "ThroughDovetail", "BlindDovetail",
        "Groove", "Rabbet",       "RabbetFlipped", "GrooveFlipped"};
    return joinery::isKnown(type) ? names[kindValue(type)] : "Unknown";
}

std::string joineryText(const IJoinery& joinery)
{
    std::ostringstream text;
    text << getJoineryTypeName(joinery.joineryType());
    for (double value : joinery.getDimensions())
        text << "_" << value;
    if (joinery.isCenteredVertically())
        text << "_V_Centered";
    else
        text << "_" << joinery.getVerticalOffset() << "_" << joinery.getHeight();
    text << "_" << joinery.getHorizontalOffset() << "_" << joinery.getLength();
    return text.str();
}

std::string contouringText(const IContouring& contouring, bool flippedX, bool flippedY)
{
    std::ostringstream text;
    text << getEdgeProfileTypeName(contouring.contouringType());
    for (double value : contouring.getParameters())
        text << "_" << value;
    text << "_" << contouring.getHorizontalOffset() << "_" << contouring.getLength();
    if (flippedX)
        text << "_flipped_X";
    if (flippedY)
        text << "_flipped_Y";
    return text.str();
}
