// The property panel of the current drawer of the current assembly: its name, location, size and
// notes, applied as one update command; Make Standard, Delete, Clone, Clone and Space, Switch Units.
#pragma once

#include "forms/ContainerForm.h"

class DrawerForm : public ContainerForm
{
    Q_OBJECT

  public:
    explicit DrawerForm(QWidget* parent = nullptr);

    IEntity* findItem(IModel* model, ItemIdentifier& identifier) const override;
    ItemKind itemKind() const override { return ItemKind::DrawerInAssembly; }
    bool isRelevantChange(eElementChangeSource source) override;

  protected:
    ICommand* newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values) override;
    std::optional<EditingLevel> targetLevel() const override { return EditingLevel::Assembly; }
    bool saveStandard(const IEntity& item, const ItemIdentifier& identifier) override;
};
