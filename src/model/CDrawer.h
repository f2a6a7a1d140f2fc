// A drawer of an assembly: a positioned box holding boards, hardware items and dimension drawings.
#pragma once

#include "dataaccess/IDrawer.h"
#include "model/CDoorDrawerBase.h"

// Everything but the construction and the verification is shared with the other kind (CDoorDrawerBase);
// its children by identifier: board 11, hardware 13.
class CDrawer : public CDoorDrawerBase<IDrawer, CDrawer>
{
  public:
    CDrawer();
    // Every property of the source, its key and parent; no children and none of the panel flags.
    CDrawer(const CDrawer& other);
    CDrawer& operator=(const CDrawer&) = delete;
    ~CDrawer() override;

    // IVerifiable: inside the parent assembly and enclosing its contents (ContainerVerification.cpp).
    bool verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages) override;
};
