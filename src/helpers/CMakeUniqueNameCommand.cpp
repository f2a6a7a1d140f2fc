// The name check command and its verifiers, one per collection of siblings. Each verifier level
// derives from the level above and finds its parent through the helpers of the levels on the way.
#include "helpers/CMakeUniqueNameCommand.h"

#include "dataaccess/ItemIdentifier.h"
#include "helpers/createModelHelper.h"
#include "model/IModel.h"
#include "model/ModelHooks.h"
#include "platform/UserMessages.h"

#include <QString>

namespace helpers
{
int itemKeyLevel(ItemKind kind)
{
    return itemLevelCountOf(kind) - 1;
}

namespace
{
IModel* modelOrCurrent(IModel* model)
{
    return model ? model : modelhooks::currentModel();
}

CProject* projectOf(IModel* model)
{
    IModel* used = modelOrCurrent(model);
    return used ? used->getProject() : nullptr;
}

// The key at a level of the path; -1 when the path does not reach it.
int keyAt(const ItemIdentifier& identifier, int level)
{
    return level < static_cast<int>(identifier.path.size()) ? identifier.path[level] : -1;
}

// The assemblies of the project.
template <class A, ItemKind K> class CMakeUniqueNameVerifierBase : public VerifierBase
{
    static_assert(K == ItemKind::Assembly, "the first level of the chain is the assemblies of the project");

  public:
    CMakeUniqueNameVerifierBase(const std::string& proposedName, const ItemIdentifier& identifier)
        : m_proposedName(proposedName), m_identifier(identifier),
          m_assemblyHelper(createModelHelper<CProject, A, K>())
    {
    }

    const NamePair* verify(IModel* model) override
    {
        if (CProject* project = projectOf(model))
            m_pair =
                makeRenameProposal(m_proposedName, keyAt(m_identifier, 0), m_assemblyHelper.get(), project);
        return m_pair.get();
    }

  protected:
    A* findAssembly(IModel* model) const
    {
        CProject* project = projectOf(model);
        return project ? m_assemblyHelper->getChildById(project, keyAt(m_identifier, 0)) : nullptr;
    }

    template <class P, class C, ItemKind N>
    const NamePair* propose(CModelHelper<P, C, N>* helper, P* parent, int level)
    {
        if (parent)
            m_pair = makeRenameProposal(m_proposedName, keyAt(m_identifier, level), helper, parent);
        return m_pair.get();
    }

    const ItemIdentifier& identifier() const { return m_identifier; }

  private:
    std::string m_proposedName;
    ItemIdentifier m_identifier;
    std::unique_ptr<NamePair> m_pair;
    std::unique_ptr<CModelHelper<CProject, A, K>> m_assemblyHelper;
};

// The boards, hardware items, doors or drawers of the assembly at level 0.
template <class A, class C, ItemKind K>
class CMakeUniqueNameVerifier1stLevel : public CMakeUniqueNameVerifierBase<A, ItemKind::Assembly>
{
  public:
    CMakeUniqueNameVerifier1stLevel(const std::string& proposedName, const ItemIdentifier& identifier)
        : CMakeUniqueNameVerifierBase<A, ItemKind::Assembly>(proposedName, identifier),
          m_helper(createModelHelper<A, C, K>())
    {
    }

    const NamePair* verify(IModel* model) override
    {
        return this->propose(m_helper.get(), this->findAssembly(model), 1);
    }

  protected:
    // The child of the assembly at level 1.
    C* findFirstLevel(IModel* model) const
    {
        A* assembly = this->findAssembly(model);
        return assembly ? m_helper->getChildById(assembly, keyAt(this->identifier(), 1)) : nullptr;
    }

  private:
    std::unique_ptr<CModelHelper<A, C, K>> m_helper;
};

// The boards or hardware items of the door, drawer or hardware item P at level 1.
template <class A, class P, class C, ItemKind K, ItemKind PK>
class CMakeUniqueNameVerifier2stLevel : public CMakeUniqueNameVerifier1stLevel<A, P, PK>
{
  public:
    CMakeUniqueNameVerifier2stLevel(const std::string& proposedName, const ItemIdentifier& identifier)
        : CMakeUniqueNameVerifier1stLevel<A, P, PK>(proposedName, identifier),
          m_helper(createModelHelper<P, C, K>())
    {
    }

    const NamePair* verify(IModel* model) override
    {
        return this->propose(m_helper.get(), this->findFirstLevel(model), 2);
    }

  protected:
    // The child of the level-1 container at level 2.
    C* findSecondLevel(IModel* model) const
    {
        P* parent = this->findFirstLevel(model);
        return parent ? m_helper->getChildById(parent, keyAt(this->identifier(), 2)) : nullptr;
    }

  private:
    std::unique_ptr<CModelHelper<P, C, K>> m_helper;
};

// The boards of the hardware item H at level 2 inside the door or drawer D at level 1.
template <class A, class D, class H, class C, ItemKind K, ItemKind HK, ItemKind DK>
class CMakeUniqueNameVerifier3stLevel : public CMakeUniqueNameVerifier2stLevel<A, D, H, HK, DK>
{
  public:
    CMakeUniqueNameVerifier3stLevel(const std::string& proposedName, const ItemIdentifier& identifier)
        : CMakeUniqueNameVerifier2stLevel<A, D, H, HK, DK>(proposedName, identifier),
          m_helper(createModelHelper<H, C, K>())
    {
    }

    const NamePair* verify(IModel* model) override
    {
        return this->propose(m_helper.get(), this->findSecondLevel(model), 3);
    }

  private:
    std::unique_ptr<CModelHelper<H, C, K>> m_helper;
};

using AssemblyVerifier = CMakeUniqueNameVerifierBase<CAssembly, ItemKind::Assembly>;
using BoardVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CBoard, ItemKind::BoardInAssembly>;
using HardwareVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CHardware, ItemKind::HardwareInAssembly>;
using DoorVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CDoor, ItemKind::DoorInAssembly>;
using DrawerVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CDrawer, ItemKind::DrawerInAssembly>;
using DoorBoardVerifier = CMakeUniqueNameVerifier2stLevel<CAssembly, CDoor, CBoard, ItemKind::BoardInDoor,
                                                          ItemKind::DoorInAssembly>;
using DrawerBoardVerifier =
    CMakeUniqueNameVerifier2stLevel<CAssembly, CDrawer, CBoard, ItemKind::BoardInDrawer,
                                    ItemKind::DrawerInAssembly>;
using DoorHardwareVerifier =
    CMakeUniqueNameVerifier2stLevel<CAssembly, CDoor, CHardware, ItemKind::HardwareInDoor,
                                    ItemKind::DoorInAssembly>;
using DrawerHardwareVerifier =
    CMakeUniqueNameVerifier2stLevel<CAssembly, CDrawer, CHardware, ItemKind::HardwareInDrawer,
                                    ItemKind::DrawerInAssembly>;
using HardwareBoardVerifier =
    CMakeUniqueNameVerifier2stLevel<CAssembly, CHardware, CBoard, ItemKind::BoardInHardware,
                                    ItemKind::HardwareInAssembly>;
using DoorHardwareBoardVerifier =
    CMakeUniqueNameVerifier3stLevel<CAssembly, CDoor, CHardware, CBoard, ItemKind::BoardInHardwareInDoor,
                                    ItemKind::HardwareInDoor, ItemKind::DoorInAssembly>;
using DrawerHardwareBoardVerifier =
    CMakeUniqueNameVerifier3stLevel<CAssembly, CDrawer, CHardware, CBoard, ItemKind::BoardInHardwareInDrawer,
                                    ItemKind::HardwareInDrawer, ItemKind::DrawerInAssembly>;

// The item's stored name; false when the item is not in the project.
bool findStoredName(CProject* project, const ItemIdentifier& identifier, std::string& name)
{
    const int level = itemKeyLevel(identifier.itemKind);
    if (!project || level < 0 || static_cast<int>(identifier.path.size()) <= level)
        return false;
    const std::vector<int>& path = identifier.path;

    CAssemblyHelper assemblies;
    CAssembly* assembly = assemblies.getChildById(project, path[0]);
    if (!assembly)
        return false;

    auto read = [&name](auto* item)
    {
        if (item)
            name = item->getName();
        return item != nullptr;
    };
    switch (identifier.itemKind)
    {
    case ItemKind::Assembly:
        return read(assembly);
    case ItemKind::BoardInAssembly:
        return read(CBoardInAssemblyHelper().getChildById(assembly, path[1]));
    case ItemKind::HardwareInAssembly:
        return read(CHardwareInAssemblyHelper().getChildById(assembly, path[1]));
    case ItemKind::DoorInAssembly:
        return read(CDoorHelper().getChildById(assembly, path[1]));
    case ItemKind::DrawerInAssembly:
        return read(CDrawerHelper().getChildById(assembly, path[1]));
    case ItemKind::BoardInDoor:
        return read(
            CBoardInDoorHelper().getChildById(CDoorHelper().getChildById(assembly, path[1]), path[2]));
    case ItemKind::BoardInDrawer:
        return read(
            CBoardInDrawerHelper().getChildById(CDrawerHelper().getChildById(assembly, path[1]), path[2]));
    case ItemKind::HardwareInDoor:
        return read(
            CHardwareInDoorHelper().getChildById(CDoorHelper().getChildById(assembly, path[1]), path[2]));
    case ItemKind::HardwareInDrawer:
        return read(
            CHardwareInDrawerHelper().getChildById(CDrawerHelper().getChildById(assembly, path[1]), path[2]));
    case ItemKind::BoardInHardware:
        return read(CBoardInHardwareHelper<ItemKind::BoardInHardware>().getChildById(
            CHardwareInAssemblyHelper().getChildById(assembly, path[1]), path[2]));
    case ItemKind::BoardInHardwareInDoor:
    {
        CDoor* door = CDoorHelper().getChildById(assembly, path[1]);
        CHardware* hardware = CHardwareInDoorHelper().getChildById(door, path[2]);
        return read(
            CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>().getChildById(hardware, path[3]));
    }
    case ItemKind::BoardInHardwareInDrawer:
    {
        CDrawer* drawer = CDrawerHelper().getChildById(assembly, path[1]);
        CHardware* hardware = CHardwareInDrawerHelper().getChildById(drawer, path[2]);
        return read(
            CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>().getChildById(hardware, path[3]));
    }
    default:
        return false;
    }
}

template <class V>
std::unique_ptr<VerifierBase> make(const std::string& name, const ItemIdentifier& identifier)
{
    return std::make_unique<V>(name, identifier);
}
} // namespace

CMakeUniqueNameCommand::CMakeUniqueNameCommand(const std::string& storedName) : storedName(storedName) {}

CMakeUniqueNameCommand::~CMakeUniqueNameCommand() = default;

void CMakeUniqueNameCommand::addVerifier(std::unique_ptr<VerifierBase> verifier)
{
    if (verifier)
        verifiers.push_back(std::move(verifier));
}

ActionDetails* CMakeUniqueNameCommand::execute(IModel* model)
{
    const NamePair* last = nullptr;
    for (const auto& verifier : verifiers)
    {
        last = verifier->verify(model);
        if (!last || last->first == last->second)
            continue;
        // Taken in this collection: the offered name is free here; the later collections are not asked.
        const QString text =
            QStringLiteral("There is already an object with the same name. Do you want to rename ") +
            QString::fromStdString(last->first) + QStringLiteral(" to ") +
            QString::fromStdString(last->second) + QStringLiteral("?");
        const platform::MessageButton answer =
            platform::question(nullptr, QStringLiteral("Apply changes"), text, platform::No | platform::Yes);
        if (answer == platform::Yes)
        {
            resultName = last->second;
            accepted = true;
        }
        else
        {
            resultName = storedName;
            accepted = false;
        }
        return nullptr;
    }
    if (last)
    {
        resultName = last->second;
        accepted = true;
    }
    return nullptr;
}

ActionDetails* CMakeUniqueNameCommand::undo(IModel*)
{
    return nullptr;
}

int CMakeUniqueNameCommand::getChangeSource()
{
    return -1;
}

std::unique_ptr<CMakeUniqueNameCommand>
createMakeUniqueNameCommand(const std::string& proposedName, const ItemIdentifier& identifier, IModel* model)
{
    // Faces and holes carry their board's item kind; they have no names to check.
    if (identifier.getIdentifierClass() != ItemIdentifier::ItemClass)
        return nullptr;
    const ItemKind kind = identifier.itemKind;
    const int level = itemKeyLevel(kind);
    if (level < 0)
        return nullptr;
    std::string storedName;
    if (!findStoredName(projectOf(model), identifier, storedName))
        return nullptr;

    auto command = std::make_unique<CMakeUniqueNameCommand>(storedName);
    // The other collections exclude no child: the key at the item's own level becomes -1.
    ItemIdentifier others = identifier;
    if (level < static_cast<int>(others.path.size()))
        others.path[level] = -1;
    const std::string& name = proposedName;
    switch (kind)
    {
    case ItemKind::Assembly:
        command->addVerifier(make<AssemblyVerifier>(name, identifier));
        break;
    case ItemKind::BoardInAssembly:
        command->addVerifier(make<BoardVerifier>(name, identifier));
        command->addVerifier(make<DoorVerifier>(name, others));
        command->addVerifier(make<DrawerVerifier>(name, others));
        command->addVerifier(make<HardwareVerifier>(name, others));
        break;
    case ItemKind::HardwareInAssembly:
        command->addVerifier(make<HardwareVerifier>(name, identifier));
        command->addVerifier(make<BoardVerifier>(name, others));
        command->addVerifier(make<DoorVerifier>(name, others));
        command->addVerifier(make<DrawerVerifier>(name, others));
        break;
    case ItemKind::DoorInAssembly:
        command->addVerifier(make<DoorVerifier>(name, identifier));
        command->addVerifier(make<BoardVerifier>(name, others));
        command->addVerifier(make<DrawerVerifier>(name, others));
        command->addVerifier(make<HardwareVerifier>(name, others));
        break;
    case ItemKind::DrawerInAssembly:
        command->addVerifier(make<DrawerVerifier>(name, identifier));
        command->addVerifier(make<BoardVerifier>(name, others));
        command->addVerifier(make<DoorVerifier>(name, others));
        command->addVerifier(make<HardwareVerifier>(name, others));
        break;
    case ItemKind::BoardInDoor:
        command->addVerifier(make<DoorBoardVerifier>(name, identifier));
        command->addVerifier(make<DoorHardwareVerifier>(name, others));
        break;
    case ItemKind::BoardInDrawer:
        command->addVerifier(make<DrawerBoardVerifier>(name, identifier));
        command->addVerifier(make<DrawerHardwareVerifier>(name, others));
        break;
    case ItemKind::HardwareInDoor:
        command->addVerifier(make<DoorHardwareVerifier>(name, identifier));
        command->addVerifier(make<DoorBoardVerifier>(name, others));
        break;
    case ItemKind::HardwareInDrawer:
        command->addVerifier(make<DrawerHardwareVerifier>(name, identifier));
        command->addVerifier(make<DrawerBoardVerifier>(name, others));
        break;
    case ItemKind::BoardInHardware:
        command->addVerifier(make<HardwareBoardVerifier>(name, identifier));
        break;
    case ItemKind::BoardInHardwareInDoor:
        command->addVerifier(make<DoorHardwareBoardVerifier>(name, identifier));
        break;
    case ItemKind::BoardInHardwareInDrawer:
        command->addVerifier(make<DrawerHardwareBoardVerifier>(name, identifier));
        break;
    default:
        return nullptr;
    }
    return command;
}
} // namespace helpers
