// A small project with an item of every kind, built through the helpers themselves, held by a real
// model: two assemblies; the first with boards, a hardware item with a board, a door and a drawer
// that each hold a board and a hardware item with a board; the second with one board.
#pragma once

#include "helpers/createModelHelper.h"
#include "model/CModel.h"

#include <memory>
#include <string>

class FixtureProject
{
  public:
    FixtureProject();

    CModel& model() { return *m_model; }
    CProject* project() const { return m_model->getProject(); }

    // "Cabinet" under key 0 and "Wardrobe" under key 1.
    CAssembly* cabinet = nullptr;
    CAssembly* wardrobe = nullptr;
    // In the cabinet: boards "Side" and "Back", hardware "Hinge" holding board "Plate", door "Door"
    // holding board "Panel" and hardware "Knob" (board "Rose"), drawer "Drawer" holding board "Front"
    // and hardware "Runner" (board "Bracket"). In the wardrobe: board "Shelf".
    CBoard* side = nullptr;
    CBoard* back = nullptr;
    CHardware* hinge = nullptr;
    CBoard* plate = nullptr;
    CDoor* door = nullptr;
    CBoard* panel = nullptr;
    CHardware* knob = nullptr;
    CBoard* rose = nullptr;
    CDrawer* drawer = nullptr;
    CBoard* front = nullptr;
    CHardware* runner = nullptr;
    CBoard* bracket = nullptr;
    CBoard* shelf = nullptr;

    // The entity's own identifier (IEntity::makeIdentifier).
    static ItemIdentifier identifierOf(const IEntity* entity);

  private:
    std::unique_ptr<CModel> m_model;
};

// A new child made and inserted by the helper under the next free key, with a name.
template <class P, class C, ItemKind K>
C* addNamed(CModelHelper<P, C, K>&& helper, P* parent, const std::string& name)
{
    C* child = helper.createChild();
    helper.setChildName(child, name);
    helper.insertChild(parent, child, -1);
    return child;
}
