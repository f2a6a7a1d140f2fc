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
int itemKeyLevel(int kind)
{
    if (kind == 5)
        return 0;
    if (kind >= 6 && kind <= 9)
        return 1;
    if (kind >= 10 && kind <= 14)
        return 2;
    if (kind == 15 || kind == 16)
        return 3;
    return -1;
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
template <class A, int K> class CMakeUniqueNameVerifierBase : public VerifierBase
{
    static_assert(K == 5, "the first level of the chain is the assemblies of the project");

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

    template <class P, class C, int N>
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
template <class A, class C, int K>
class CMakeUniqueNameVerifier1stLevel : public CMakeUniqueNameVerifierBase<A, 5>
{
  public:
    CMakeUniqueNameVerifier1stLevel(const std::string& proposedName, const ItemIdentifier& identifier)
        : CMakeUniqueNameVerifierBase<A, 5>(proposedName, identifier), m_helper(createModelHelper<A, C, K>())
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
template <class A, class P, class C, int K, int PK>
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
template <class A, class D, class H, class C, int K, int HK, int DK>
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

using AssemblyVerifier = CMakeUniqueNameVerifierBase<CAssembly, 5>;
using BoardVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CBoard, 6>;
using HardwareVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CHardware, 7>;
using DoorVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CDoor, 8>;
using DrawerVerifier = CMakeUniqueNameVerifier1stLevel<CAssembly, CDrawer, 9>;
using DoorBoardVerifier = CMakeUniqueNameVerifier2stLevel<CAssembly, CDoor, CBoard, 10, 8>;
using DrawerBoardVerifier = CMakeUniqueNameVerifier2stLevel<CAssembly, CDrawer, CBoard, 11, 9>;
using DoorHardwareVerifier = CMakeUniqueNameVerifier2stLevel<CAssembly, CDoor, CHardware, 12, 8>;
using DrawerHardwareVerifier = CMakeUniqueNameVerifier2stLevel<CAssembly, CDrawer, CHardware, 13, 9>;
using HardwareBoardVerifier = CMakeUniqueNameVerifier2stLevel<CAssembly, CHardware, CBoard, 14, 7>;
using DoorHardwareBoardVerifier =
    CMakeUniqueNameVerifier3stLevel<CAssembly, CDoor, CHardware, CBoard, 15, 12, 8>;
using DrawerHardwareBoardVerifier =
    CMakeUniqueNameVerifier3stLevel<CAssembly, CDrawer, CHardware, CBoard, 16, 13, 9>;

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
    case 5:
        return read(assembly);
    case 6:
        return read(CBoardInAssemblyHelper().getChildById(assembly, path[1]));
    case 7:
        return read(CHardwareInAssemblyHelper().getChildById(assembly, path[1]));
    case 8:
        return read(CDoorHelper().getChildById(assembly, path[1]));
    case 9:
        return read(CDrawerHelper().getChildById(assembly, path[1]));
    case 10:
        return read(
            CBoardInDoorHelper().getChildById(CDoorHelper().getChildById(assembly, path[1]), path[2]));
    case 11:
        return read(
            CBoardInDrawerHelper().getChildById(CDrawerHelper().getChildById(assembly, path[1]), path[2]));
    case 12:
        return read(
            CHardwareInDoorHelper().getChildById(CDoorHelper().getChildById(assembly, path[1]), path[2]));
    case 13:
        return read(
            CHardwareInDrawerHelper().getChildById(CDrawerHelper().getChildById(assembly, path[1]), path[2]));
    case 14:
        return read(CBoardInHardwareHelper<14>().getChildById(
            CHardwareInAssemblyHelper().getChildById(assembly, path[1]), path[2]));
    case 15:
    {
        CDoor* door = CDoorHelper().getChildById(assembly, path[1]);
        CHardware* hardware = CHardwareInDoorHelper().getChildById(door, path[2]);
        return read(CBoardInHardwareHelper<15>().getChildById(hardware, path[3]));
    }
    case 16:
    {
        CDrawer* drawer = CDrawerHelper().getChildById(assembly, path[1]);
        CHardware* hardware = CHardwareInDrawerHelper().getChildById(drawer, path[2]);
        return read(CBoardInHardwareHelper<16>().getChildById(hardware, path[3]));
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
    if (identifier.getIdentifierClass() != 0)
        return nullptr;
    const int kind = identifier.itemKind;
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
    case 5:
        command->addVerifier(make<AssemblyVerifier>(name, identifier));
        break;
    case 6:
        command->addVerifier(make<BoardVerifier>(name, identifier));
        command->addVerifier(make<DoorVerifier>(name, others));
        command->addVerifier(make<DrawerVerifier>(name, others));
        command->addVerifier(make<HardwareVerifier>(name, others));
        break;
    case 7:
        command->addVerifier(make<HardwareVerifier>(name, identifier));
        command->addVerifier(make<BoardVerifier>(name, others));
        command->addVerifier(make<DoorVerifier>(name, others));
        command->addVerifier(make<DrawerVerifier>(name, others));
        break;
    case 8:
        command->addVerifier(make<DoorVerifier>(name, identifier));
        command->addVerifier(make<BoardVerifier>(name, others));
        command->addVerifier(make<DrawerVerifier>(name, others));
        command->addVerifier(make<HardwareVerifier>(name, others));
        break;
    case 9:
        command->addVerifier(make<DrawerVerifier>(name, identifier));
        command->addVerifier(make<BoardVerifier>(name, others));
        command->addVerifier(make<DoorVerifier>(name, others));
        command->addVerifier(make<HardwareVerifier>(name, others));
        break;
    case 10:
        command->addVerifier(make<DoorBoardVerifier>(name, identifier));
        command->addVerifier(make<DoorHardwareVerifier>(name, others));
        break;
    case 11:
        command->addVerifier(make<DrawerBoardVerifier>(name, identifier));
        command->addVerifier(make<DrawerHardwareVerifier>(name, others));
        break;
    case 12:
        command->addVerifier(make<DoorHardwareVerifier>(name, identifier));
        command->addVerifier(make<DoorBoardVerifier>(name, others));
        break;
    case 13:
        command->addVerifier(make<DrawerHardwareVerifier>(name, identifier));
        command->addVerifier(make<DrawerBoardVerifier>(name, others));
        break;
    case 14:
        command->addVerifier(make<HardwareBoardVerifier>(name, identifier));
        break;
    case 15:
        command->addVerifier(make<DoorHardwareBoardVerifier>(name, identifier));
        break;
    case 16:
        command->addVerifier(make<DrawerHardwareBoardVerifier>(name, identifier));
        break;
    default:
        return nullptr;
    }
    return command;
}
} // namespace helpers
