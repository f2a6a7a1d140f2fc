// The dialogs that the board details panel opens and that live with the board detail dialogs: the
// joinery and contour edging dialogs, the surfacing choice, the hole set-up, and the hole and control
// point tables shown in the panel's own dialogs. Their library installs them at start-up; without them the
// panel says the function is not available.
#pragma once

#include "codes/ItemKind.h"

class BoardDetailsForm;
class FaceIdentifier;
class QWidget;

class IBoardDetailDialogs
{
  public:
    virtual ~IBoardDetailDialogs() = default;

    // Modal; the dialog exchanges the joinery through BoardDetailsForm::getJoinery / setJoinery and
    // applies with the panel's VerifyAndApply, reading the panel's verifier afterwards.
    virtual void runJoinery(BoardDetailsForm& panel, bool imperial) = 0;
    // Modal; the same through the panel's verifier and a ParentAdaptor of the panel.
    virtual void runContour(BoardDetailsForm& panel, bool imperial, double thickness) = 0;
    // Modal; materialId and orientation (2 length, 1 width) preset and read back; true when accepted.
    virtual bool runSurfacing(QWidget* parent, int& materialId, int& orientation) = 0;
    // Modal; inserts a hole on the face when accepted; true then.
    virtual bool runHoleSetup(QWidget* parent, const FaceIdentifier& face, bool isEdge, bool round) = 0;
    // The hole table of a board kind and the control point table of the current board, made once
    // inside the panel's holes and shape dialogs (parent the dialog).
    virtual QWidget* createHoleTable(QWidget* parent, ItemKind boardKind) = 0;
    virtual QWidget* createShapeTable(QWidget* parent) = 0;
    // The hole table takes another board kind.
    virtual void setHoleTableKind(QWidget* table, ItemKind boardKind) = 0;
    // Refills the hole table from the current board (forced or only when the board changed) and
    // clears its selection.
    virtual void refillHoleTable(QWidget* table, bool force) = 0;
};

namespace boarddetaildialogs
{
// Not owned; null removes them.
void install(IBoardDetailDialogs* dialogs);
IBoardDetailDialogs* installed();
} // namespace boarddetaildialogs
