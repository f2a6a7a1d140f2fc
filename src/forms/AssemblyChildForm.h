// The panel of a container held directly by the current assembly (a door or a drawer): its name,
// location, size and notes applied as one update command; Make Standard, Delete, Clone, Clone and
// Space, Switch Units. Each class describes what differs: its names, change sources and commands.
#pragma once

#include "forms/ContainerForm.h"

class AssemblyChildForm : public ContainerForm
{
  public:
    struct Description
    {
        QString formClassName;
        QString title;
        ItemKind itemKind;
        // The container's own change source and those of the boards and hardware in it.
        eElementChangeSource source;
        eElementChangeSource boardSource;
        eElementChangeSource hardwareSource;
        IEntity* (*currentItem)(IModel* model, ItemIdentifier& identifier);
        ICommand* (*newUpdateCommand)(const ItemIdentifier& identifier, ContainerValues*& values);
        bool (*saveStandard)(QWidget* parent, const IEntity& item, const ItemIdentifier& identifier);
    };

    IEntity* findItem(IModel* model, ItemIdentifier& identifier) const override;
    ItemKind itemKind() const override { return m_description.itemKind; }
    bool isRelevantChange(eElementChangeSource source) override;

  protected:
    AssemblyChildForm(QWidget* parent, Description description);

    ICommand* newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values) override;
    std::optional<EditingLevel> targetLevel() const override { return EditingLevel::Assembly; }
    bool saveStandard(const IEntity& item, const ItemIdentifier& identifier) override;

  private:
    const Description m_description;
};
