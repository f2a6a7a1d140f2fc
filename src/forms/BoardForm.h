// The property panel of one board at a board editing level (a board in an assembly, a door, a drawer
// or a hardware item): name, notes, location and size, the hidden state, orientation and material,
// applied as one update command; slanting, Make Standard, Delete, Clone, Clone&Space, Switch Units
// and the way into the board's details.
#pragma once

#include "forms/BoardFormClass.h"
#include "forms/CAbstractForm.h"
#include "model/EditingLevel.h"

#include <list>
#include <string>

class CBoard;
class ItemIdentifier;

class BoardForm : public CAbstractForm
{
    Q_OBJECT

  public:
    BoardForm(ItemKind itemKind, QWidget* parent = nullptr);

    Ui::BoardFormClass ui;

    void setItemKind(ItemKind kind) { m_nItemKind = kind; }
    ItemKind itemKind() const { return m_nItemKind; }
    // The model's current element when it is a board (null without a project); the identifier is
    // filled when the board has a parent.
    CBoard* getCurrentBoard(IModel* model, ItemIdentifier& identifier) const;
    int orientation() const { return m_nOrientation; }
    int grainDirection() const { return m_nGrainDirection; }
    int materialId() const { return m_nMaterialId; }
    bool isPlainBoard() const { return m_bPlainBoard; }

    void deleteCurrentItem() override;
    ICommand* createUpdateCommand() override;
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool verifyInput() override;
    bool isRelevantChange(eElementChangeSource source) override;
    void showErrors(std::list<std::string>& messages) override;
    void clearErrors() override;

  signals:
    void FocusForwardsToDimLocWidget();
    void FocusBackwardsToRotationalWidget();

  public slots:
    void setDefaults() override;
    void setSelectedOrientation();
    void makeStandard();
    void startOrientationMaterialDialog();
    void switchUnits();
    void onGoBoardDetails();
    void btnClone_Click();
    void btnDelete_Click();
    void btnCloneAndSpace_Click();
    void Focus_1stEnabledAfterRotationalWidget();
    void FocusLastEnabledBeforeDimLocWidget();
    void onSlantingToggled();
    void onHiddenToggled(bool hidden);
    void warningBoardWithAttributesChanges();
    void onDimLocWidgetVerified();
    void onBlinking(QColor* p_pColor) override;

  public:
    using CAbstractForm::onBlinking;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fullRefresh(IModel* model);
    void applyExplodeState(IModel* model);
    void updateMaterialLabel();
    void showSlantedSizeInfo(const CBoard& board);
    void updatePlainBoardState(const CBoard& board);
    void fillValues(class BoardValues& values, const CBoard& board);

    ItemKind m_nItemKind;
    int m_nOrientation = 3;
    int m_nGrainDirection = 3;
    int m_nMaterialId = 0;
    double m_dDimensions[3] = {1.0, 1.0, 1.0};
    bool m_bNoErrors = true;
    std::string m_strDialogName;
    bool m_bPlainBoard = true;
    std::list<std::string> m_lastErrors;
};
