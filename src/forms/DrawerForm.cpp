// The drawer panel.
#include "forms/DrawerForm.h"

#include "commands/CUpdateDrawerCommand.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDrawerCustomService.h"
#include "forms/MakeStandard.h"
#include "model/CAssembly.h"
#include "model/CDrawer.h"
#include "model/CProject.h"
#include "model/IModel.h"

DrawerForm::DrawerForm(QWidget* parent)
    : ContainerForm(parent, QStringLiteral("DrawerFormClass"), QStringLiteral("DimLocWidget"),
                    QStringLiteral("RotationWidget"), false)
{
    setWindowTitle(QStringLiteral("Drawer"));
    finishConstruction();
}

IEntity* DrawerForm::findItem(IModel* model, ItemIdentifier& identifier) const
{
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return nullptr;
    int assemblyKey = -1;
    CAssembly* assembly = project->CAssemblyMixinCollection::getCurrent(assemblyKey);
    if (!assembly)
        return nullptr;
    int key = -1;
    CDrawer* item = assembly->CDrawerMixinCollection::getCurrent(key);
    if (!item)
        return nullptr;
    identifier = ItemIdentifier::makeTwoLevels(assemblyKey, key, ItemKind::DrawerInAssembly);
    return item;
}

bool DrawerForm::isRelevantChange(eElementChangeSource source)
{
    return source == eElementChangeSource::ecsDrawer || source == eElementChangeSource::ecsBoardInDrawer ||
           source == eElementChangeSource::ecsHardwareInDrawer ||
           source == eElementChangeSource::ecsInsertMaterialsMode ||
           source == eElementChangeSource::ecsDimInsertMode;
}

ICommand* DrawerForm::newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values)
{
    auto* command = new CUpdateDrawerCommand;
    command->setAssemblyId(identifier.path[0]);
    command->setItemId(identifier.path[1]);
    command->setChangeSource(eElementChangeSource::ecsDrawer);
    values = &command->values();
    return command;
}

bool DrawerForm::saveStandard(const IEntity& item, const ItemIdentifier& identifier)
{
    const makestandard::Texts texts{
        QStringLiteral("Please, provide the name for the selected standard drawer."),
        QStringLiteral("Name already in use. Please provide a different name."),
        QStringLiteral("This Drawer is successfully saved as Standard and has a name ")};
    return makestandard::save<IDrawer>(this, static_cast<const CDrawer&>(item), identifier,
                                       *CDatabaseServiceManager::DrawerCustomService(), texts);
}
