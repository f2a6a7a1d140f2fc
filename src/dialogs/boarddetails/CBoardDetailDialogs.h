// The board detail dialogs as the panels and the main window reach them: the edging dialogs of the
// board details panel, the surfacing choice, the hole set-up for a face or a hole, and the hole and
// shape tables of the panel's own dialogs. install() puts them into the panels' hooks at start-up.
#pragma once

#include "dataaccess/AttributeIdentifier.h"
#include "forms/BoardDetailDialogs.h"

class CBoardDetailDialogs : public IBoardDetailDialogs
{
  public:
    void runJoinery(BoardDetailsForm& panel, bool imperial) override;
    void runContour(BoardDetailsForm& panel, bool imperial, double thickness) override;
    bool runSurfacing(QWidget* parent, int& materialId, int& orientation) override;
    bool runHoleSetup(QWidget* parent, const FaceIdentifier& face, bool isEdge, bool round) override;
    QWidget* createHoleTable(QWidget* parent, ItemKind boardKind) override;
    QWidget* createShapeTable(QWidget* parent) override;
    void setHoleTableKind(QWidget* table, ItemKind boardKind) override;
    void refillHoleTable(QWidget* table, bool force) override;
};

namespace boarddetails
{
// Installs the dialogs into the board details panel's hooks and the board orientation and material
// dialog into the board panel's; the program does it once at start-up.
void install();

// The hole set-up for a hole of the model: edited, or cloned in a row (cloneAndSpace). True when
// accepted.
bool runHoleEdit(QWidget* parent, const AttributeIdentifier& hole, bool cloneAndSpace);
} // namespace boarddetails
