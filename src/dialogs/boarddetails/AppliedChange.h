// Watches the controller while an opener's verify-and-apply runs: whether a command was executed and
// announced. A panel that refuses its own input, or has nothing to apply, announces nothing.
#pragma once

#include <QMetaObject>

class AppliedChange
{
  public:
    AppliedChange();
    ~AppliedChange();
    AppliedChange(const AppliedChange&) = delete;
    AppliedChange& operator=(const AppliedChange&) = delete;

    bool seen() const { return m_seen; }

  private:
    bool m_seen = false;
    QMetaObject::Connection m_connection;
};
