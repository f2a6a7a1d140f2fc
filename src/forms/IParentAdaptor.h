// How the contour-edging dialog reaches the panel or form that opened it: the edge length and board
// thickness it offers, the apply and the reset of the error state. ParentAdaptor<T> adapts one kind
// of opener; the dialog keeps and deletes the adaptor.
#pragma once

class IParentAdaptor
{
  public:
    // Deleted through this interface by the dialog that keeps it.
    virtual ~IParentAdaptor() = default;

    virtual double getEdgeLength() { return -1.0; }
    virtual double getThickness() { return -1.0; }
    virtual void applyParent() {}
    virtual void notifyParentVerified() {}
    // False hides the dialog's offset and length inputs.
    virtual bool hasParent() { return true; }
};

// The adaptor of a panel that offers its edge length and thickness and applies through its
// verify-and-apply cycle (the board details panel). Other openers specialise it.
template <class TPanel> class ParentAdaptor : public IParentAdaptor
{
  public:
    explicit ParentAdaptor(TPanel* panel) : m_panel(panel) {}

    double getEdgeLength() override { return m_panel->edgeLength(); }
    double getThickness() override { return m_panel->thickness(); }
    void applyParent() override { m_panel->VerifyAndApply(); }
    void notifyParentVerified() override { m_panel->NotifyVerified(); }
    bool hasParent() override { return true; }

  private:
    TPanel* m_panel;
};
