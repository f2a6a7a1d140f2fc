// Opens a connection for the span of one service call when it is not open yet, and closes it again
// at the end only in that case; an open connection (and the caller's transaction) is left alone.
#pragma once

class IDatabase;

class CConnectionScope
{
  public:
    explicit CConnectionScope(IDatabase* database);
    ~CConnectionScope();
    CConnectionScope(const CConnectionScope&) = delete;
    CConnectionScope& operator=(const CConnectionScope&) = delete;

    // The connection, or null when there is none or it did not open.
    IDatabase* database() const { return m_open ? m_database : nullptr; }
    // True when this scope opened the connection (so no caller's transaction can be running on it).
    bool openedHere() const { return m_openedHere; }

  private:
    IDatabase* m_database;
    bool m_open = false;
    bool m_openedHere = false;
};
