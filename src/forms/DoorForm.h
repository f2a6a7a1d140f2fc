// The property panel of the current door of the current assembly: its name, location, size and
// notes, applied as one update command; Make Standard, Delete, Clone, Clone and Space, Switch Units.
#pragma once

#include "forms/ContainerForm.h"

class DoorForm : public ContainerForm
{
    Q_OBJECT

  public:
    explicit DoorForm(QWidget* parent = nullptr);

    IEntity* findItem(IModel* model, ItemIdentifier& identifier) const override;
    ItemKind itemKind() const override { return ItemKind::DoorInAssembly; }
    bool isRelevantChange(eElementChangeSource source) override;

  protected:
    ICommand* newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values) override;
    std::optional<EditingLevel> targetLevel() const override { return EditingLevel::Assembly; }
    bool saveStandard(const IEntity& item, const ItemIdentifier& identifier) override;
};
