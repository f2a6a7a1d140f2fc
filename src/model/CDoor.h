// A door of an assembly: a positioned box holding boards, hardware items and dimension drawings.
#pragma once

#include "dataaccess/IDoor.h"
#include "model/CDoorDrawerBase.h"

// Everything but the construction and the verification is shared with the other kind (CDoorDrawerBase);
// its children by identifier: board 10, hardware 12.
class CDoor : public CDoorDrawerBase<IDoor, CDoor>
{
  public:
    CDoor();
    // Every property of the source, its key and parent; no children and none of the panel flags.
    CDoor(const CDoor& other);
    CDoor& operator=(const CDoor&) = delete;
    ~CDoor() override;

    // IVerifiable: inside the parent assembly and enclosing its contents (ContainerVerification.cpp).
    bool verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages) override;
};
