// Small steps that every element panel takes the same way: the project's units, running a command at
// the panel's target editing level with its refusals listed, the dimension-insert mode's enabling and
// the error text and blinking colours of a panel.
#pragma once

#include "codes/ItemKind.h"
#include "model/EditingLevel.h"

#include <QString>

#include <initializer_list>
#include <list>
#include <optional>
#include <string>

class ActionDetails;
class CDimensionDrawingMixinCollection;
class CProject;
class ICommand;
class IModel;
class ItemIdentifier;
class GeneralDimLocWidget;
class GeneralRotationWidget;
class QColor;
class QGroupBox;
class QLabel;
class QWidget;

namespace panelsupport
{
CProject* project(const IModel* model);
// The open project counts lengths in inches (units 1).
bool isImperial(const IModel* model);

// Hands the command to the controller; when the model's editing level differs from targetLevel, a
// change to that level comes first in one composite, so that one undo restores both. A refusal is
// listed with showErrorList over the parent. Without a target level the command runs alone. Returns
// the controller's answer.
bool executeAtLevel(ICommand* command, std::optional<EditingLevel> targetLevel, QWidget* parent);
// Delete and Clone of the identified item through executeAtLevel; a clone is one copy in place.
bool deleteAtLevel(const ItemIdentifier& item, std::optional<EditingLevel> targetLevel, QWidget* parent);
bool cloneAtLevel(const ItemIdentifier& item, std::optional<EditingLevel> targetLevel, QWidget* parent);

// The command that makes the board's edge or surface with the key current (-1: none).
ICommand* createFaceCommand(const ItemIdentifier& board, ItemKind faceKind, int key);
// One composite that first makes no edge and no surface of the board current, then runs the command,
// so that one undo restores the faces and what the command changed.
ICommand* withoutCurrentFaces(const ItemIdentifier& board, ICommand* command);

// The view's dimension-line action is possible: the level's drawing collection exists, the drawing
// key kept for the view is below 10 and no drawing of the collection bears it.
bool isDimensionLineActionEnabled(const IModel& model, int view);

// How a change of the dimension-insert mode enables a panel, given the drawings it watches: with a
// drawing shown in any view and an update record, disabled; with none shown and an update record,
// enabled exactly when the record's view allows a dimension-line action. No answer otherwise.
std::optional<bool> dimensionInsertEnabling(const IModel& model,
                                            const CDimensionDrawingMixinCollection* drawings,
                                            const ActionDetails* details);

// The messages as one text, "\r\n" between two.
QString joinMessages(const std::list<std::string>& messages);

// Sets the colour as the window-text (and button-text) colour of the widget's palette.
void setTextColour(QWidget* widget, const QColor& colour, bool buttonTextToo);
// One blink of a panel: the colour on its inputs (texts and buttons) and on its error list.
void blink(const QColor& colour, std::initializer_list<QWidget*> inputs, QLabel* errorList);

// The messages in the error list; its group shows when there is any text. Returns the text.
QString showErrorGroup(const std::list<std::string>& messages, QLabel* errorList, QGroupBox* group);
void clearErrorGroup(QLabel* errorList, QGroupBox* group);

// Switch Units: both blocks change between decimals and fractions. Returns whether the location and
// size block now holds valid values (then the panel applies them).
bool toggleFractions(GeneralDimLocWidget& dimLoc, GeneralRotationWidget& rotation);
} // namespace panelsupport
