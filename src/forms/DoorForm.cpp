// The door panel.
#include "forms/DoorForm.h"

#include "commands/CUpdateDoorCommand.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDoorCustomService.h"
#include "forms/MakeStandard.h"
#include "model/CAssembly.h"
#include "model/CDoor.h"
#include "model/CProject.h"
#include "model/IModel.h"

DoorForm::DoorForm(QWidget* parent)
    : ContainerForm(parent, QStringLiteral("DoorFormClass"), QStringLiteral("DimLocWidget"),
                    QStringLiteral("RotationWidget"), false)
{
    setWindowTitle(QStringLiteral("Door"));
    finishConstruction();
}

IEntity* DoorForm::findItem(IModel* model, ItemIdentifier& identifier) const
{
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return nullptr;
    int assemblyKey = -1;
    CAssembly* assembly = project->CAssemblyMixinCollection::getCurrent(assemblyKey);
    if (!assembly)
        return nullptr;
    int key = -1;
    CDoor* item = assembly->CDoorMixinCollection::getCurrent(key);
    if (!item)
        return nullptr;
    identifier = ItemIdentifier::makeTwoLevels(assemblyKey, key, ItemKind::DoorInAssembly);
    return item;
}

bool DoorForm::isRelevantChange(eElementChangeSource source)
{
    return source == eElementChangeSource::ecsDoor || source == eElementChangeSource::ecsBoardInDoor ||
           source == eElementChangeSource::ecsHardwareInDoor ||
           source == eElementChangeSource::ecsInsertMaterialsMode ||
           source == eElementChangeSource::ecsDimInsertMode;
}

ICommand* DoorForm::newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values)
{
    auto* command = new CUpdateDoorCommand;
    command->setAssemblyId(identifier.path[0]);
    command->setItemId(identifier.path[1]);
    command->setChangeSource(eElementChangeSource::ecsDoor);
    values = &command->values();
    return command;
}

bool DoorForm::saveStandard(const IEntity& item, const ItemIdentifier& identifier)
{
    const makestandard::Texts texts{
        QStringLiteral("Please, provide the name for the selected standard door."),
        QStringLiteral("Name already in use. Please provide a different name."),
        QStringLiteral("This Door is successfully saved as Standard and has a name ")};
    return makestandard::save<IDoor>(this, static_cast<const CDoor&>(item), identifier,
                                     *CDatabaseServiceManager::DoorCustomService(), texts);
}
