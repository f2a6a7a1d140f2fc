// How the contour edging dialog sees a hole set-up form: no edge length limits the profile, no
// height is offered, and the profile is not placed along an edge.
#pragma once

#include "forms/IParentAdaptor.h"

class HoleSetupForm;

template <> class ParentAdaptor<HoleSetupForm> : public IParentAdaptor
{
  public:
    explicit ParentAdaptor(HoleSetupForm* form) : m_form(form) {}

    double getEdgeLength() override { return 65535.0; }
    void applyParent() override;
    void notifyParentVerified() override;
    bool hasParent() override { return false; }

  private:
    HoleSetupForm* m_form;
};
