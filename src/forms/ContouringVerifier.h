// What an edging dialog reads back from the panel that opened it after an apply: whether the apply
// was accepted, the messages of a refusal, and the working copy of the edge's contouring.
#pragma once

#include <list>
#include <memory>
#include <string>

class IContouring;

class ContouringVerifier
{
  public:
    ContouringVerifier();
    virtual ~ContouringVerifier();

    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    std::list<std::string>& getMessages() { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    // The owned contouring (null for none); with take the caller owns it and none is held.
    IContouring* getOwnedObject(bool take = false);
    // Takes ownership; the previous contouring is deleted.
    void setOwnedObject(IContouring* contouring);

  private:
    bool m_valid = true;
    std::list<std::string> m_messages;
    std::unique_ptr<IContouring> m_owned;
};
