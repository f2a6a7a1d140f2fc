// The drawer panel.
#include "forms/DrawerForm.h"

#include "commands/CUpdateDrawerCommand.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDrawerCustomService.h"
#include "forms/AssemblyItems.h"
#include "forms/MakeStandard.h"
#include "model/CDrawer.h"

DrawerForm::DrawerForm(QWidget* parent)
    : ContainerForm(parent, QStringLiteral("DrawerFormClass"), QStringLiteral("DimLocWidget"),
                    QStringLiteral("RotationWidget"), false)
{
    setWindowTitle(QStringLiteral("Drawer"));
    finishConstruction();
}

IEntity* DrawerForm::findItem(IModel* model, ItemIdentifier& identifier) const
{
    return assemblyitems::currentItem<CDrawerMixinCollection>(model, identifier, ItemKind::DrawerInAssembly);
}

bool DrawerForm::isRelevantChange(eElementChangeSource source)
{
    return assemblyitems::isContainerChange(source, eElementChangeSource::ecsDrawer,
                                            eElementChangeSource::ecsBoardInDrawer,
                                            eElementChangeSource::ecsHardwareInDrawer);
}

ICommand* DrawerForm::newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values)
{
    return assemblyitems::newUpdateCommand<CUpdateDrawerCommand>(identifier, eElementChangeSource::ecsDrawer,
                                                                 values);
}

bool DrawerForm::saveStandard(const IEntity& item, const ItemIdentifier& identifier)
{
    return makestandard::save<IDrawer>(this, static_cast<const CDrawer&>(item), identifier,
                                       *CDatabaseServiceManager::DrawerCustomService(),
                                       makestandard::textsFor(QStringLiteral("drawer")));
}
