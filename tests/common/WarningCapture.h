// Collects the warnings Qt's message handler receives while it lives, then puts the previous
// handler back.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport
{
class WarningCapture
{
  public:
    WarningCapture();
    ~WarningCapture();
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    const QStringList& warnings() const { return m_warnings; }
    // How many warnings start with prefix.
    int count(const QString& prefix) const;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous;
    QStringList m_warnings;
};
} // namespace testsupport
