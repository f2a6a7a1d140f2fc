// The drawer panel.
#include "forms/DrawerForm.h"

#include "commands/CUpdateDrawerCommand.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDrawerCustomService.h"
#include "forms/AssemblyItems.h"
#include "forms/MakeStandard.h"
#include "model/CDrawer.h"

namespace
{
AssemblyChildForm::Description drawerDescription()
{
    return {QStringLiteral("DrawerFormClass"),
            QStringLiteral("Drawer"),
            ItemKind::DrawerInAssembly,
            eElementChangeSource::ecsDrawer,
            eElementChangeSource::ecsBoardInDrawer,
            eElementChangeSource::ecsHardwareInDrawer,
            [](IModel* model, ItemIdentifier& identifier) -> IEntity* {
                return assemblyitems::currentItem<CDrawerMixinCollection>(model, identifier,
                                                                          ItemKind::DrawerInAssembly);
            },
            [](const ItemIdentifier& identifier, ContainerValues*& values)
            {
                return assemblyitems::newUpdateCommand<CUpdateDrawerCommand>(
                    identifier, eElementChangeSource::ecsDrawer, values);
            },
            [](QWidget* parent, const IEntity& item, const ItemIdentifier& identifier)
            {
                return makestandard::save<IDrawer>(parent, static_cast<const CDrawer&>(item), identifier,
                                                   *CDatabaseServiceManager::DrawerCustomService(),
                                                   makestandard::textsFor(QStringLiteral("drawer")));
            }};
}
} // namespace

DrawerForm::DrawerForm(QWidget* parent) : AssemblyChildForm(parent, drawerDescription()) {}
