// The property panel of the board-details editing levels: one board (the model's current board) with
// the attributes of its current edge and current surface. Size, name, notes, joinery and contouring
// are applied together as one board details update; surfacing, holes and the shape and slanting
// modes go through their own commands and dialogs. The edging dialogs talk back to it through its
// verifier, getJoinery/setJoinery and a ParentAdaptor.
#pragma once

#include "forms/BoardDetailsFormClass.h"
#include "forms/CAbstractForm.h"
#include "forms/ContouringVerifier.h"

#include <memory>

class CBoard;
class CHelpDialog;
class HSDialog;
class CSurfacing;
class IContouring;
class IJoinery;
class ItemIdentifier;

class BoardDetailsForm : public CAbstractForm, public ContouringVerifier
{
    Q_OBJECT

  public:
    BoardDetailsForm(ItemKind itemKind, QWidget* parent = nullptr);
    ~BoardDetailsForm() override;

    Ui::BoardDetailsFormClass ui;

    void setItemKind(ItemKind kind);
    ItemKind itemKind() const { return m_itemKind; }
    // The model's current board, its identifier filled in; null when none.
    CBoard* getCurrentBoard(IModel* model, ItemIdentifier& identifier) const;
    // The pending joinery; with take the caller owns it and the panel holds none.
    IJoinery* getJoinery(bool take = false);
    // Takes ownership; the previous pending joinery is deleted.
    void setJoinery(IJoinery* joinery);
    const CSurfacing* pendingSurfacing() const { return m_surfacing.get(); }
    double edgeLength() const { return m_edgeLength; }
    double thickness() const { return m_thickness; }
    bool hasNoAttributes() const { return m_noAttributes; }
    HSDialog* holesDialog() const { return m_holesDialog; }
    CHelpDialog* shapeDialog() const { return m_shapeDialog; }

    ICommand* createUpdateCommand() override;
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool verifyInput() override;
    bool isRelevantChange(eElementChangeSource source) override;
    void showErrors(std::list<std::string>& messages) override;
    void clearErrors() override;
    bool clearsStateOnUpdate(eElementChangeSource source, ActionDetails* details) override;

  signals:
    void FocusBackwardsToDimLocWidget();
    void updateBoard();

  public slots:
    void setDefaults() override;
    void makeStandard() {}
    void switchUnits() {}
    void onJoineryClick();
    void onSurfacingClick();
    void onContourEdge();
    void onFlipXClick(bool checked);
    void onFlipYClick(bool checked);
    void onHoleAttributeBtn();
    void onNonRoundHoleAttributeBtn();
    void onHolesSpreadsheet();
    void onShapeSpreadsheetClick();
    void Focus_1stEnabledAfterDimLocWidget();
    void deselectAllHoles();
    void setAdditionalAttributesFormShape();
    void onSlantingToggled();
    void onRemoveClicked();
    void warningBoardWithAttributesChanges();
    void onDimLocWidgetVerified();
    void onModelChanged(eElementChangeSource source);
    void onBlinking(QColor* p_pColor) override;

  public:
    using CAbstractForm::onBlinking;

  private:
    void applyShapeModeEnabling(bool shapeMode);
    void refreshBoard(IModel* model);
    void updateEdgeAttributes(const IJoinery* joinery, const IContouring* contouring, bool edgeHasHoles,
                              bool touchesNonRoundHole);
    void updateHoleButtons();
    void updateSlantedSizeLabel(const CBoard& board);
    void updateAttributeState(const CBoard& board);
    void updateMaterialLabel();
    void runHoleSetup(bool round);
    void resetSizeFromBoard(const CBoard& board);
    void createTableDialogs();

    double m_edgeLength = 0.0;
    // The hole and control point tables (from the installed detail dialogs) inside the panel's two
    // dialogs; null tables without them.
    QWidget* m_holeTable = nullptr;
    HSDialog* m_holesDialog = nullptr;
    QWidget* m_shapeTable = nullptr;
    CHelpDialog* m_shapeDialog = nullptr;
    ItemKind m_itemKind;
    std::unique_ptr<IJoinery> m_joinery;
    std::unique_ptr<CSurfacing> m_surfacing;
    double m_thickness = 0.0;
    bool m_noAttributes = true;
};
