// The door panel.
#include "forms/DoorForm.h"

#include "commands/CUpdateDoorCommand.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDoorCustomService.h"
#include "forms/AssemblyItems.h"
#include "forms/MakeStandard.h"
#include "model/CDoor.h"

namespace
{
AssemblyChildForm::Description doorDescription()
{
    return {QStringLiteral("DoorFormClass"),
            QStringLiteral("Door"),
            ItemKind::DoorInAssembly,
            eElementChangeSource::ecsDoor,
            eElementChangeSource::ecsBoardInDoor,
            eElementChangeSource::ecsHardwareInDoor,
            [](IModel* model, ItemIdentifier& identifier) -> IEntity* {
                return assemblyitems::currentItem<CDoorMixinCollection>(model, identifier,
                                                                        ItemKind::DoorInAssembly);
            },
            [](const ItemIdentifier& identifier, ContainerValues*& values)
            {
                return assemblyitems::newUpdateCommand<CUpdateDoorCommand>(
                    identifier, eElementChangeSource::ecsDoor, values);
            },
            [](QWidget* parent, const IEntity& item, const ItemIdentifier& identifier)
            {
                return makestandard::save<IDoor>(parent, static_cast<const CDoor&>(item), identifier,
                                                 *CDatabaseServiceManager::DoorCustomService(),
                                                 makestandard::textsFor(QStringLiteral("door")));
            }};
}
} // namespace

DoorForm::DoorForm(QWidget* parent) : AssemblyChildForm(parent, doorDescription()) {}
