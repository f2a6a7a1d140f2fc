// The door panel.
#include "forms/DoorForm.h"

#include "commands/CUpdateDoorCommand.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDoorCustomService.h"
#include "forms/AssemblyItems.h"
#include "forms/MakeStandard.h"
#include "model/CDoor.h"

DoorForm::DoorForm(QWidget* parent)
    : ContainerForm(parent, QStringLiteral("DoorFormClass"), QStringLiteral("DimLocWidget"),
                    QStringLiteral("RotationWidget"), false)
{
    setWindowTitle(QStringLiteral("Door"));
    finishConstruction();
}

IEntity* DoorForm::findItem(IModel* model, ItemIdentifier& identifier) const
{
    return assemblyitems::currentItem<CDoorMixinCollection>(model, identifier, ItemKind::DoorInAssembly);
}

bool DoorForm::isRelevantChange(eElementChangeSource source)
{
    return assemblyitems::isContainerChange(source, eElementChangeSource::ecsDoor,
                                            eElementChangeSource::ecsBoardInDoor,
                                            eElementChangeSource::ecsHardwareInDoor);
}

ICommand* DoorForm::newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values)
{
    return assemblyitems::newUpdateCommand<CUpdateDoorCommand>(identifier, eElementChangeSource::ecsDoor,
                                                               values);
}

bool DoorForm::saveStandard(const IEntity& item, const ItemIdentifier& identifier)
{
    return makestandard::save<IDoor>(this, static_cast<const CDoor&>(item), identifier,
                                     *CDatabaseServiceManager::DoorCustomService(),
                                     makestandard::textsFor(QStringLiteral("door")));
}
