// The second base of the dimension commands: the view the command belongs to, so that the dimensioning
// done in one view can be taken back on its own.
#pragma once

class IDimensionCommand
{
  public:
    virtual int getView() const { return m_view; }
    virtual void setView(int view) { m_view = view; }
    virtual ~IDimensionCommand() = default;

  private:
    int m_view = -1;
};
