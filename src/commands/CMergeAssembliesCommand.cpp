// Merge assemblies command and its builder.
#include "commands/CMergeAssembliesCommand.h"

#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/ObjectCommandSupport.h"
#include "commands/ObjectGeometry.h"
#include "model/CAssembly.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <algorithm>
#include <vector>

using namespace objectcommands;

CMergeAssembliesCommand::CMergeAssembliesCommand(CAssembly* prepared) : m_prototype(prepared) {}

CMergeAssembliesCommand::~CMergeAssembliesCommand() = default;

std::unique_ptr<ActionDetails> CMergeAssembliesCommand::makeRecord(bool undone) const
{
    auto record = std::make_unique<ActionDetails>(ActionDetails::Inserted, &m_identifier, undone);
    record->source = kindValue(eElementChangeSource::ecsAssembly);
    record->needsRebuild = true;
    return record;
}

ActionDetails* CMergeAssembliesCommand::execute(IModel* model)
{
    setMissed(false);
    CProject* project = model->getProject();
    if (!project || !m_prototype || (m_key >= 0 && project->CAssemblyMixinCollection::getById(m_key)))
    {
        setMissed(true);
        return nullptr;
    }
    auto* merged = static_cast<CAssembly*>(m_prototype->clone(true, false));
    const int key = project->CAssemblyMixinCollection::add(merged, m_key);
    m_key = key;
    if (!merged->makeIdentifier(&m_identifier))
        m_identifier = ItemIdentifier::makeOneLevel(key, ItemKind::Assembly);
    // The merged assembly is what the user works on next: it becomes the pick.
    model->setCurrentItem(m_identifier);
    m_details = makeRecord(false);
    return m_details.get();
}

ActionDetails* CMergeAssembliesCommand::undo(IModel* model)
{
    removeFromParent(model, m_identifier);
    m_details = makeRecord(true);
    return m_details.get();
}

std::string CMergeAssembliesCommand::describe() const
{
    return stepName("Merge into", ItemKind::Assembly, m_prototype ? m_prototype->getName() : std::string());
}

namespace
{
void shift(IEntity* entity, const double by[3])
{
    double location[3];
    objectgeometry::getLocation(entity, location);
    for (int i = 0; i < 3; ++i)
        location[i] += by[i];
    objectgeometry::moveTo(entity, location);
}

bool isZero(const double values[3])
{
    return values[0] == 0.0 && values[1] == 0.0 && values[2] == 0.0;
}

template <class Mixin> std::vector<IEntity*> childrenOf(const Mixin& mixin)
{
    std::vector<IEntity*> result;
    for (const auto& entry : mixin.getCollection().items())
        result.push_back(entry.second);
    return result;
}

// Copies of the second assembly's children of one class into the prepared assembly, moved by the
// shift and named apart from the children of their kind already there.
template <class Mixin>
void copyChildren(const CAssembly& from, CAssembly& into, ItemKind kind, const double by[3])
{
    for (IEntity* child : childrenOf(static_cast<const Mixin&>(from)))
    {
        IEntity* copy = cloneAs(child, kind, true, false);
        if (!copy)
            continue;
        shift(copy, by);
        const int key = addToParent(&into, kind, copy, -1);
        if (key < 0)
        {
            delete copy;
            continue;
        }
        assignUniqueNameIn(&into, kind, key, std::string());
    }
}
} // namespace

CNestedCommands* createMergeAssembliesCommand(const ItemIdentifier& first, const ItemIdentifier& second)
{
    IModel* model = getController()->getModel();
    auto* a = dynamic_cast<CAssembly*>(model->getEntityFromId(&first));
    auto* b = dynamic_cast<CAssembly*>(model->getEntityFromId(&second));
    if (!a || !b || a == b || first.itemKind != ItemKind::Assembly || second.itemKind != ItemKind::Assembly)
        return nullptr;

    const double* la = a->getLocation();
    const double* pa = a->getDimensions();
    const double* lb = b->getLocation();
    const double* pb = b->getDimensions();
    double shiftA[3];
    double shiftB[3];
    double location[3];
    double dimensions[3];
    for (int i = 0; i < 3; ++i)
    {
        const double delta = lb[i] - la[i];
        shiftA[i] = delta < 0.0 ? -delta : 0.0;
        shiftB[i] = delta < 0.0 ? 0.0 : delta;
        location[i] = std::min(la[i], lb[i]);
        dimensions[i] = std::max(la[i] + pa[i], lb[i] + pb[i]) - location[i];
    }

    auto* prepared = static_cast<CAssembly*>(a->clone(true, false));
    prepared->setLocation(location);
    prepared->setDimensions(dimensions);
    if (!isZero(shiftA))
    {
        for (IEntity* child : childrenOf(static_cast<const CDoorMixinCollection&>(*prepared)))
            shift(child, shiftA);
        for (IEntity* child : childrenOf(static_cast<const CHardwareMixinCollection&>(*prepared)))
            shift(child, shiftA);
        for (IEntity* child : childrenOf(static_cast<const CDrawerMixinCollection&>(*prepared)))
            shift(child, shiftA);
        for (IEntity* child : childrenOf(static_cast<const CBoardMixinCollection&>(*prepared)))
            shift(child, shiftA);
    }
    copyChildren<CDoorMixinCollection>(*b, *prepared, ItemKind::DoorInAssembly, shiftB);
    copyChildren<CHardwareMixinCollection>(*b, *prepared, ItemKind::HardwareInAssembly, shiftB);
    copyChildren<CDrawerMixinCollection>(*b, *prepared, ItemKind::DrawerInAssembly, shiftB);
    copyChildren<CBoardMixinCollection>(*b, *prepared, ItemKind::BoardInAssembly, shiftB);

    auto* composite = new CNestedCommands;
    composite->addCommand(createDeleteObjectCommand(second));
    composite->addCommand(createDeleteObjectCommand(first));
    composite->addCommand(new CMergeAssembliesCommand(prepared));
    return composite;
}
