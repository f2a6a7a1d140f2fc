// The board values that the board update commands carry and exchange with a board, and the one
// exchange they all run (the board in an assembly, in a door, drawer or hardware item alike).
#pragma once

#include <QColor>

#include <string>
#include <vector>

class CBoard;
class IModel;

// The outline and slanting record of a slanted board as they are, for putting back exactly: a resize
// of a slanted board rebuilds both from the slant, which need not give back what the slant command or
// an earlier step left there. Empty for a board without a slant.
struct SlantedShape
{
    struct Point
    {
        double x = 0.0, y = 0.0;
        double tangent1[2] = {0.0, 0.0};
        double tangent2[2] = {0.0, 0.0};
        bool hasTangent1 = false, hasTangent2 = false;
    };
    bool held = false;
    std::vector<Point> outline;    // the board's points in outline order
    std::vector<Point> nonslanted; // the slanting record's points in key order
    double referenceDimensions[3] = {0.0, 0.0, 0.0};
    unsigned modeFlags = 0;
    double parameterA = 0.0, parameterB = 0.0;
    double boxMinimum[3] = {0.0, 0.0, 0.0};
    double boxMaximum[3] = {0.0, 0.0, 0.0};

    static SlantedShape of(const CBoard& board);
    // Puts the shape back on a board that still has a slant with as many points; else changes nothing.
    void restoreOn(CBoard& board) const;
};

struct BoardValues
{
    double location[3] = {0.0, 0.0, 0.0};
    double dimensions[3] = {0.0, 0.0, 0.0};
    double rotationPivot[3] = {0.0, 0.0, 0.0};
    double rotationHandle[3] = {0.0, 0.0, 0.0};
    bool fractionMode = false;
    bool fractionModeSet = false;
    double rotationAngle = 0.0;
    // Empty: the board keeps its name.
    std::string name;
    std::string notes;
    bool hidden = false;
    int rotationDirection = 0;
    bool costFlag = false;
    bool displayFlag = false;
    int materialId = 0;
    // Invalid: the board keeps its colour.
    QColor colour;
    int thicknessDirection = 0;
    int grainDirection = 0;
    // Set by the board panel for a slanted board: the first execute converts the requested box.
    bool slantAdjustmentPending = false;
    float slantValue = 0.0f;
    // The slanted shape the last run replaced; the next run (its undo or redo) puts it back over the
    // rebuilt one.
    SlantedShape replacedShape;

    // Every value as the board holds it now; no slant adjustment, the slant value when the board has
    // a non-zero slant.
    void copyFrom(const CBoard& board);
};

// Exchanges the values with the board; undone is false for an execute. Returns whether a compared
// value differed (name and notes are not compared).
bool applyBoardValues(IModel* model, CBoard& board, BoardValues& values, bool undone);
