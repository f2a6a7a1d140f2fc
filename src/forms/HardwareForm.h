// The property panel of a hardware item: the current hardware item of the current assembly (level 7),
// of its current door (12) or of its current drawer (13). One panel serves the three in turn.
#pragma once

#include "forms/ContainerForm.h"

class CHardware;

class HardwareForm : public ContainerForm
{
    Q_OBJECT

  public:
    HardwareForm(ItemKind level, QWidget* parent = nullptr);

    // The item kind of the hardware shown: 7, 12 or 13; any other value shows nothing.
    void setLevel(ItemKind level) { m_nLevel = level; }
    ItemKind level() const { return m_nLevel; }
    // The hardware item the panel shows (null when none); its identifier is written in every case.
    CHardware* getCurrentHardware(IModel* model, ItemIdentifier& identifier) const;

    IEntity* findItem(IModel* model, ItemIdentifier& identifier) const override;
    ItemKind itemKind() const override;
    bool isRelevantChange(eElementChangeSource source) override;

  protected:
    ICommand* newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values) override;
    std::optional<EditingLevel> targetLevel() const override;
    bool isCurrentElementOfKind(IModel* model) const override;
    bool saveStandard(const IEntity& item, const ItemIdentifier& identifier) override;

  private:
    ItemKind m_nLevel;
};
