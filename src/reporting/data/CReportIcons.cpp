// Icons from the embedded resource folder /TW_V21/Resources; a missing picture gives an empty icon.
#include "reporting/data/CReportIcons.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace
{
QMutex instanceMutex;

std::unique_ptr<QIcon> loadIcon(const char* fileName)
{
    const QString path = QStringLiteral(":TW_V21/Resources/") + QLatin1String(fileName);
    // QIcon of a missing file is not null; the buttons should show no picture then.
    if (!QFile::exists(path))
        return std::make_unique<QIcon>();
    return std::make_unique<QIcon>(path);
}
} // namespace

CReportIcons* CReportIcons::getInstance()
{
    QMutexLocker lock(&instanceMutex);
    static CReportIcons* instance = nullptr;
    if (!instance)
        instance = new CReportIcons;
    return instance;
}

CReportIcons::CReportIcons()
    : m_ascending(loadIcon("ascending.png")), m_descending(loadIcon("descending.png")),
      m_delete(loadIcon("delete.png")), m_checkmark(loadIcon("checkmark.png"))
{
}

void CReportIcons::getPageMargins(int& left, int& top, int& right, int& bottom) const
{
    const int margin = 20;
    left = margin;
    top = margin;
    right = margin;
    bottom = margin;
}
