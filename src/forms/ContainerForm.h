// What the assembly, door, drawer and hardware panels share: the location and size block with the
// hidden rotation block, one update command per valid edit with the item's rotation carried through,
// the unique-name check, Switch Units, Delete, Clone, Clone and Space and Make Standard. Each panel
// says which item it shows, how its command is made and at which editing level its composite
// operations run.
#pragma once

#include "forms/CAbstractForm.h"
#include "forms/ContainerFormClass.h"
#include "model/EditingLevel.h"

#include <optional>

class CDimensionDrawingMixinCollection;
class ContainerValues;
class IEntity;
class ItemIdentifier;

class ContainerForm : public CAbstractForm
{
    Q_OBJECT

  public:
    Ui::ContainerFormClass ui;

    // The item the panel shows and its identifier; null when there is none.
    virtual IEntity* findItem(IModel* model, ItemIdentifier& identifier) const = 0;
    // The item kind of the item shown (the change source of its update).
    virtual ItemKind itemKind() const = 0;

    ICommand* createUpdateCommand() override;
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool verifyInput() override;
    void showErrors(std::list<std::string>& messages) override;
    void clearErrors() override;
    void deleteCurrentItem() override;

  signals:
    void FocusBackwardsToRotationalWidget();

  public slots:
    void setDefaults() override;
    void makeStandard();
    void switchUnits();
    void btnClone_Click();
    void btnDelete_Click();
    void btnCloneAndSpace_Click();
    void Focus_1stEnabledAfterRotationalWidget();
    void onBlinking(QColor* p_pColor) override;

  public:
    using CAbstractForm::onBlinking;

  protected:
    ContainerForm(QWidget* parent, const QString& formClassName, const QString& dimLocName,
                  const QString& rotationName, bool withAssemblyTools);
    // The connections, the hidden rotation block and errors, and the first refresh; run by the final
    // class's constructor once it can answer findItem.
    void finishConstruction();

    // A new, empty update command for the item and the values it carries; null when there is none.
    virtual ICommand* newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values) = 0;
    // The editing level of Delete, Clone and Clone and Space.
    virtual std::optional<EditingLevel> targetLevel() const = 0;
    // The drawings whose display decides the enabling in dimension-insert mode.
    virtual const CDimensionDrawingMixinCollection* watchedDrawings(IModel* model) const;
    // The model's current element is of the panel's class (checked before a name is verified).
    virtual bool isCurrentElementOfKind(IModel* model) const;
    // Stores a copy of the item as a standard item; false when nothing was stored.
    virtual bool saveStandard(const IEntity& item, const ItemIdentifier& identifier) = 0;
    // Without an item: the panel is disabled; the assembly panel also empties its fields.
    virtual void showNoItem();
    // Refresh of a source that the mode handling did not take; the item is filled here.
    void fillFromItem(IModel* model, const IEntity& item);
};
