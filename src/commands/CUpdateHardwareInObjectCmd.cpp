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

#include <type_traits>

// Finds assembly, container of type T and hardware item by the owner's keys and exchanges the
// owner's values with the item.
template <class T> class CUpdateHardwareInObjectCmd::UpdateHardwareProviderBase : public ICommand
{
  public:
    explicit UpdateHardwareProviderBase(CUpdateHardwareInObjectCmd& owner) : m_owner(owner) {}

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override
    {
        return changeSourceOf(std::is_same_v<T, CDoor> ? ItemKind::HardwareInDoor
                                                       : ItemKind::HardwareInDrawer);
    }

    // The T under the key in the assembly.
    virtual T* findContainer(CAssembly& assembly, int key)
    {
        if constexpr (std::is_same_v<T, CDoor>)
            return assembly.CDoorMixinCollection::getById(key);
        else
            return assembly.CDrawerMixinCollection::getById(key);
    }

  private:
    ActionDetails* apply(IModel* model, bool undone)
    {
        CProject* project = model->getProject();
        CAssembly* assembly =
            project ? project->CAssemblyMixinCollection::getById(m_owner.m_assemblyId) : nullptr;
        T* container = assembly ? findContainer(*assembly, m_owner.m_containerId) : nullptr;
        CHardware* hardware =
            container ? container->CHardwareMixinCollection::getById(m_owner.m_hardwareId) : nullptr;
        if (!undone)
            setMissed(!hardware);
        return runContainerUpdate(hardware, m_owner.m_values, undone, m_details);
    }

    CUpdateHardwareInObjectCmd& m_owner;
    std::unique_ptr<ActionDetails> m_details;
};

class CUpdateHardwareInObjectCmd::UpdateHardwareInDoorProvider : public UpdateHardwareProviderBase<CDoor>
{
    using UpdateHardwareProviderBase::UpdateHardwareProviderBase;
};

class CUpdateHardwareInObjectCmd::UpdateHardwareInDrawerProvider : public UpdateHardwareProviderBase<CDrawer>
{
    using UpdateHardwareProviderBase::UpdateHardwareProviderBase;
};

CUpdateHardwareInObjectCmd::CUpdateHardwareInObjectCmd() = default;
CUpdateHardwareInObjectCmd::~CUpdateHardwareInObjectCmd() = default;

void CUpdateHardwareInObjectCmd::createProvider(ItemKind kind)
{
    if (kind == ItemKind::HardwareInDrawer)
        installProvider(std::make_unique<UpdateHardwareInDrawerProvider>(*this));
    else if (kind == ItemKind::HardwareInDoor)
        installProvider(std::make_unique<UpdateHardwareInDoorProvider>(*this));
    else
        qDebug("Fatal error! CUpdateHardwareInObjectCmd constructor: unknown element type in parameter");
}
