// The property panel of the current assembly (a cabinet): name, location, size and notes applied as
// one update command; Make Standard, Delete, Clone, Clone and Space, Clone and Mirror, Switch Units and
// the shrink/stretch and batch-move tools, which show the assembly's hidden boards again first.
#pragma once

#include "forms/ContainerForm.h"

class CProject;
namespace panelhooks
{
class ShrinkStretchPanel;
}

class AssemblyForm : public ContainerForm
{
    Q_OBJECT

  public:
    explicit AssemblyForm(QWidget* parent = nullptr);

    IEntity* findItem(IModel* model, ItemIdentifier& identifier) const override;
    ItemKind itemKind() const override { return ItemKind::Assembly; }
    bool isRelevantChange(eElementChangeSource source) override;
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    void deleteCurrentItem() override;

  public slots:
    void btnCloneAndMirror_Click();
    void btnShrinkStretch_Click();
    void btnBatchMove_Click();
    void btnCloneAndSpace_Click();

  protected:
    ICommand* newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values) override;
    std::optional<EditingLevel> targetLevel() const override { return EditingLevel::Project; }
    const CDimensionDrawingMixinCollection* watchedDrawings(IModel* model) const override;
    bool isCurrentElementOfKind(IModel* model) const override;
    bool saveStandard(const IEntity& item, const ItemIdentifier& identifier) override;
    void showNoItem() override;

  private:
    void startShrinkStretch(bool batchMove);
    // Shows the shrink and stretch panel (made on first use) in place of the size block while the
    // project is in that mode, bound to the current assembly; hides and unbinds it otherwise.
    void updateShrinkStretchPanel(IModel* model, CProject& project, IEntity* assembly);

    panelhooks::ShrinkStretchPanel* m_shrinkStretchPanel = nullptr;
};
