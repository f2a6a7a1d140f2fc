#include "common/WarningCapture.h"

namespace testsupport
{
namespace
{
WarningCapture* g_capture = nullptr;
}

WarningCapture::WarningCapture()
{
    g_capture = this;
    m_previous = qInstallMessageHandler(&WarningCapture::handle);
}

WarningCapture::~WarningCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

int WarningCapture::count(const QString& prefix) const
{
    int n = 0;
    for (const QString& warning : m_warnings)
        if (warning.startsWith(prefix))
            ++n;
    return n;
}

void WarningCapture::handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && g_capture)
        g_capture->m_warnings.append(message);
}
} // namespace testsupport
