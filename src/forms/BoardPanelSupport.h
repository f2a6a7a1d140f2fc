// What the board panel and the board details panel show and check the same way: the material caption,
// the true size of a slanted board, the warning about resizing a board with attributes and the switch
// into or out of the slanting mode.
#pragma once

#include <QString>

#include <utility>

class CBoard;
class IController;
class IModel;
class ItemIdentifier;
class QLabel;
class QWidget;

namespace boardpanelsupport
{
// "<material> <T>Tx<W>Wx<L>L" for the board's material in the label; left as it is without a board
// or material.
void showMaterial(QLabel* label, const IModel* model, const CBoard* board);
// The length and width of a slanted board along its material's sheet (or its orientation without one).
std::pair<double, double> slantedExtents(const IModel* model, const CBoard& board);
// The board carries contouring, joinery, surfacing, holes, a shaped outline or a slant.
bool hasAttributes(const CBoard& board);
// The warning shown before a board with attributes is resized or reoriented.
void warnAboutAttributes(QWidget* parent);
// Switches the slanting mode, clearing the board's current faces in the same step. Entering is refused
// with a message while blocked (the board has attributes).
void toggleSlanting(QWidget* parent, IController& controller, const ItemIdentifier& board, bool blocked);
} // namespace boardpanelsupport
