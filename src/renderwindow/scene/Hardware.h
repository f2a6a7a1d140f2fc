// The scene node of a hardware item: an assembly node picked as kind 32 and selected like an assembly.
#pragma once

#include "renderwindow/scene/Assembly.h"

class Hardware : public Assembly
{
    Q_OBJECT

  public:
    explicit Hardware(Object* parent) : Assembly(parent) {}
    Hardware(int id, Object* parent) : Assembly(id, parent) {}

    const std::string& getTypeName() const override;
    ObjectKind getObjectKind() const override { return ObjectKind::Hardware; }
    ObjectKind getSelectionKind() const override { return ObjectKind::Assembly; }
};
