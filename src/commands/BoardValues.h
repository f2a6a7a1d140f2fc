// The board values that the board update commands carry and exchange with a board, and the one
// exchange they all run (the board in an assembly, in a door, drawer or hardware item alike).
#pragma once

#include <QColor>

#include <string>

class CBoard;
class IModel;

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

    // Every value as the board holds it now; no slant adjustment, the slant value when the board has
    // a non-zero slant.
    void copyFrom(const CBoard& board);
};

// Exchanges the values with the board; undone is false for an execute. Returns whether a compared
// value differed (name and notes are not compared).
bool applyBoardValues(IModel* model, CBoard& board, BoardValues& values, bool undone);
