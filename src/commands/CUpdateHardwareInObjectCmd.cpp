// Hardware-in-object update command and its door and drawer workers.
#include "commands/CUpdateHardwareInObjectCmd.h"

#include "commands/ActionDetails.h"
#include "model/CAssembly.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QtDebug>

// Finds assembly, container of type T and hardware item by the owner's keys and exchanges the
// owner's values with the item.
template <class T> class CUpdateHardwareInObjectCmd::UpdateHardwareProviderBase : public ICommand
{
  public:
    UpdateHardwareProviderBase(CUpdateHardwareInObjectCmd& owner, ItemKind kind)
        : m_owner(owner), m_kind(kind)
    {
    }

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_kind); }

    // The T under the key in the assembly.
    virtual T* findContainer(CAssembly& assembly, int key) = 0;

  private:
    ActionDetails* apply(IModel* model, bool undone)
    {
        CProject* project = model->getProject();
        CAssembly* assembly =
            project ? project->CAssemblyMixinCollection::getById(m_owner.m_assemblyId) : nullptr;
        T* container = assembly ? findContainer(*assembly, m_owner.m_containerId) : nullptr;
        CHardware* hardware =
            container ? container->CHardwareMixinCollection::getById(m_owner.m_hardwareId) : nullptr;
        return runContainerUpdate(hardware, m_owner.m_values, undone, m_details);
    }

    CUpdateHardwareInObjectCmd& m_owner;
    ItemKind m_kind;
    std::unique_ptr<ActionDetails> m_details;
};

class CUpdateHardwareInObjectCmd::UpdateHardwareInDoorProvider : public UpdateHardwareProviderBase<CDoor>
{
  public:
    explicit UpdateHardwareInDoorProvider(CUpdateHardwareInObjectCmd& owner)
        : UpdateHardwareProviderBase(owner, ItemKind::HardwareInDoor)
    {
    }
    CDoor* findContainer(CAssembly& assembly, int key) override
    {
        return assembly.CDoorMixinCollection::getById(key);
    }
};

class CUpdateHardwareInObjectCmd::UpdateHardwareInDrawerProvider : public UpdateHardwareProviderBase<CDrawer>
{
  public:
    explicit UpdateHardwareInDrawerProvider(CUpdateHardwareInObjectCmd& owner)
        : UpdateHardwareProviderBase(owner, ItemKind::HardwareInDrawer)
    {
    }
    CDrawer* findContainer(CAssembly& assembly, int key) override
    {
        return assembly.CDrawerMixinCollection::getById(key);
    }
};

CUpdateHardwareInObjectCmd::CUpdateHardwareInObjectCmd() = default;
CUpdateHardwareInObjectCmd::~CUpdateHardwareInObjectCmd() = default;

void CUpdateHardwareInObjectCmd::createProvider(ItemKind kind)
{
    if (kind == ItemKind::HardwareInDrawer)
        m_provider = std::make_unique<UpdateHardwareInDrawerProvider>(*this);
    else if (kind == ItemKind::HardwareInDoor)
        m_provider = std::make_unique<UpdateHardwareInDoorProvider>(*this);
    else
        qDebug("Fatal error! CUpdateHardwareInObjectCmd constructor: unknown element type in parameter");
}

ActionDetails* CUpdateHardwareInObjectCmd::execute(IModel* model)
{
    return m_provider ? m_provider->execute(model) : nullptr;
}

ActionDetails* CUpdateHardwareInObjectCmd::undo(IModel* model)
{
    return m_provider ? m_provider->undo(model) : nullptr;
}

eElementChangeSource CUpdateHardwareInObjectCmd::getChangeSource()
{
    return m_provider ? m_provider->getChangeSource() : eElementChangeSource::ecsNone;
}
