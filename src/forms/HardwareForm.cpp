// The hardware panel.
#include "forms/HardwareForm.h"

#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateHardwareInObjectCmd.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CHardwareCustomService.h"
#include "forms/AssemblyItems.h"
#include "forms/CloneAndSpace.h"
#include "forms/MakeStandard.h"
#include "model/CAssembly.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"

HardwareForm::HardwareForm(ItemKind level, QWidget* parent)
    : ContainerForm(parent, QStringLiteral("HardwareFormClass"), QStringLiteral("DimLocWidget"),
                    QStringLiteral("RotationWidget"), false),
      m_nLevel(level)
{
    setWindowTitle(QStringLiteral("Hardware"));
    finishConstruction();
}

CHardware* HardwareForm::getCurrentHardware(IModel* model, ItemIdentifier& identifier) const
{
    identifier = ItemIdentifier();
    identifier.itemKind = m_nLevel;
    int assemblyKey = -1;
    CAssembly* assembly = assemblyitems::currentAssembly(model, assemblyKey);
    if (!assembly)
        return nullptr;
    identifier.path.push_back(assemblyKey);
    identifier.itemLevelCount = 1;
    int key = -1;
    CHardware* hardware = nullptr;
    switch (m_nLevel)
    {
    case ItemKind::HardwareInAssembly:
        hardware = assembly->CHardwareMixinCollection::getCurrent(key);
        identifier.path.push_back(key);
        identifier.itemLevelCount = 2;
        break;
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
    {
        int containerKey = -1;
        CHardwareMixinCollection* container =
            m_nLevel == ItemKind::HardwareInDoor
                ? static_cast<CHardwareMixinCollection*>(
                      assembly->CDoorMixinCollection::getCurrent(containerKey))
                : static_cast<CHardwareMixinCollection*>(
                      assembly->CDrawerMixinCollection::getCurrent(containerKey));
        identifier.path.push_back(containerKey);
        if (!container)
            return nullptr;
        hardware = container->getCurrent(key);
        identifier.path.push_back(key);
        identifier.itemLevelCount = 3;
        break;
    }
    default:
        return nullptr;
    }
    return hardware;
}

IEntity* HardwareForm::findItem(IModel* model, ItemIdentifier& identifier) const
{
    return getCurrentHardware(model, identifier);
}

ItemKind HardwareForm::itemKind() const
{
    return m_nLevel == ItemKind::HardwareInDoor || m_nLevel == ItemKind::HardwareInDrawer
               ? m_nLevel
               : ItemKind::HardwareInAssembly;
}

bool HardwareForm::isRelevantChange(eElementChangeSource source)
{
    return assemblyitems::isContainerChange(source, eElementChangeSource::ecsHardwareInAssembly,
                                            eElementChangeSource::ecsHardwareInDoor,
                                            eElementChangeSource::ecsHardwareInDrawer);
}

bool HardwareForm::isCurrentElementOfKind(IModel*) const
{
    // The item found by the panel's level is the one checked.
    return true;
}

std::optional<EditingLevel> HardwareForm::targetLevel() const
{
    return cloneTargetLevel(itemKind());
}

ICommand* HardwareForm::newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values)
{
    switch (m_nLevel)
    {
    case ItemKind::HardwareInAssembly:
        return assemblyitems::newUpdateCommand<CUpdateHardwareCommand>(
            identifier, eElementChangeSource::ecsHardwareInAssembly, values);
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
    {
        auto* command = new CUpdateHardwareInObjectCmd;
        command->createProvider(m_nLevel);
        command->setAssemblyId(identifier.path[0]);
        command->setContainerId(identifier.path[1]);
        command->setHardwareId(identifier.path[2]);
        values = &command->values();
        return command;
    }
    default:
        return nullptr;
    }
}

bool HardwareForm::saveStandard(const IEntity& item, const ItemIdentifier& identifier)
{
    return makestandard::save<IHardware>(this, static_cast<const CHardware&>(item), identifier,
                                         *CDatabaseServiceManager::HardwareCustomService(),
                                         makestandard::textsFor(QStringLiteral("hardware")));
}
