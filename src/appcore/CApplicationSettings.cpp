#include "appcore/CApplicationSettings.h"

#include "appcore/PrivateFiles.h"
#include "appcore/StaticData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

namespace
{
const char* const kBuildNumber = "3304";
const char* const kBuildDateTime = "2014/10/22 01:45:51";

bool readOption(const QDomElement& root, const char* name)
{
    const QDomElement element = root.firstChildElement(QString::fromLatin1(name));
    return element.attribute(statics::kAttrShowAtStartup).toLower() == statics::kValueTrue;
}
} // namespace

CApplicationSettings& CApplicationSettings::instance()
{
    static CApplicationSettings settings(getDataFolder(), getConfigurationFilePath());
    return settings;
}

CApplicationSettings::CApplicationSettings(const QString& userDataFolder, const QString& configurationFile)
    : m_userDataFolder(userDataFolder),
      m_databaseFile(joinPath(userDataFolder, "woodworking.local.db3")),
      m_configurationFile(configurationFile),
      m_logFile(joinPath(userDataFolder, "Log.txt")),
      m_backupsFolder(joinPath(userDataFolder, "DBBackups")),
      m_texturesFolder(joinPath(getProgramFolder(), "Textures")),
      m_version(QString("3.0.%1").arg(kBuildNumber)),
      m_reportSettingsFile(joinPath(userDataFolder, "reporting_settings.xml"))
{
    readConfiguration();
}

CApplicationSettings::~CApplicationSettings()
{
    if (!writeConfiguration())
        qWarning().noquote() << "The configuration file" << m_configurationFile << "could not be written.";
}

void CApplicationSettings::setConfigurationWizard(bool on)
{
    if (m_configurationWizard == on)
        return;
    m_configurationWizard = on;
    if (!writeConfiguration())
        qWarning().noquote() << "The configuration file" << m_configurationFile << "could not be written.";
}

void CApplicationSettings::setShowAutoupdater(bool on)
{
    if (m_showAutoupdater == on)
        return;
    m_showAutoupdater = on;
    if (!writeConfiguration())
        qWarning().noquote() << "The configuration file" << m_configurationFile << "could not be written.";
}

void CApplicationSettings::readConfiguration()
{
    QFile file(m_configurationFile);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qWarning().noquote() << "Cannot read the configuration file" << m_configurationFile << "-"
                             << file.errorString() << "- the defaults stand.";
        return;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(&file, &error, &line))
    {
        qWarning().noquote() << "The configuration file" << m_configurationFile << "is malformed (line"
                             << line << ":" << error << ") - the defaults stand.";
        return;
    }
    // The document element's own name is not checked.
    const QDomElement root = document.documentElement();
    m_databaseFile = root.firstChildElement(statics::kElemDatabase).attribute(statics::kAttrPath);
    m_configurationWizard = readOption(root, statics::kElemConfigurationWizard);
    m_showTimer = readOption(root, statics::kElemShowTimer);
    m_showAutoupdater = readOption(root, statics::kElemShowAutoupdater);
}

bool CApplicationSettings::writeConfiguration() const
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
    QDomElement root = document.createElement(statics::kElemRoot);
    document.appendChild(root);
    auto add = [&](const char* name, const char* attribute, const QString& value) {
        QDomElement element = document.createElement(QString::fromLatin1(name));
        element.setAttribute(QString::fromLatin1(attribute), value);
        root.appendChild(element);
    };
    auto flag = [](bool on) { return QString::fromLatin1(on ? statics::kValueTrue : statics::kValueFalse); };
    add(statics::kElemDatabase, statics::kAttrPath, m_databaseFile);
    add(statics::kElemConfigurationWizard, statics::kAttrShowAtStartup, flag(m_configurationWizard));
    add(statics::kElemShowTimer, statics::kAttrShowAtStartup, flag(m_showTimer));
    add(statics::kElemShowAutoupdater, statics::kAttrShowAtStartup, flag(m_showAutoupdater));

    if (!privatefiles::makeFolder(QFileInfo(m_configurationFile).absolutePath()))
        return false;
    // Written whole through a temporary file, so a failed write never leaves half a file.
    QSaveFile file(m_configurationFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    document.save(stream, 4);
    stream.flush();
    // A new file gets the umask's permissions; an existing one keeps its own.
    return file.commit() && privatefiles::restrictFile(m_configurationFile);
}

bool CApplicationSettings::showWizardAtStartup()
{
    return instance().m_configurationWizard;
}

QString getDataFolder()
{
    return joinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), "Tarnwick 3D");
}

QString getConfigurationFilePath()
{
    const QString folder =
        joinPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), "Tarnwick 3D");
    return joinPath(folder, "TW_V21.config");
}

QString joinPath(const QString& folder, const QString& name)
{
    return QDir(folder).absoluteFilePath(name);
}

QString getProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString getUserDataFolder() { return CApplicationSettings::instance().userDataFolder(); }
QString getDatabaseFilePath() { return CApplicationSettings::instance().databaseFile(); }
QString getLogFilePath() { return CApplicationSettings::instance().logFile(); }
QString getBackupsFolder() { return CApplicationSettings::instance().backupsFolder(); }
QString getTexturesFolder() { return CApplicationSettings::instance().texturesFolder(); }
QString getApplicationVersion() { return CApplicationSettings::instance().version(); }
QString getBuildNumber() { return QString::fromLatin1(kBuildNumber); }
QString getBuildDateTime() { return QString::fromLatin1(kBuildDateTime); }
QString getReportSettingsFilePath() { return CApplicationSettings::instance().reportSettingsFile(); }
bool isTimerShown() { return CApplicationSettings::instance().showTimer(); }
bool isAutoUpdateEnabled() { return CApplicationSettings::instance().showAutoupdater(); }
void setShowWizardAtStartup(bool on) { CApplicationSettings::instance().setConfigurationWizard(on); }
void setAutoUpdateEnabled(bool on) { CApplicationSettings::instance().setShowAutoupdater(on); }

namespace
{
QSettings programSettings()
{
    return QSettings(QStringLiteral("Tarnwick Inc."), QStringLiteral("Tarnwick 3D Pro"));
}
} // namespace

QString getGlobalDatabaseUserName()
{
    return programSettings().value(QStringLiteral("GlobalDatabase/userName"), QStringLiteral("tw")).toString();
}

QString getGlobalDatabasePassword()
{
    return programSettings().value(QStringLiteral("GlobalDatabase/password"), QString()).toString();
}

QString getOrganisationDomain() { return QStringLiteral("tarnwick.com"); }
QString getSupportEMail() { return QStringLiteral("support@tarnwick.com"); }
QString getSupportUrl() { return QStringLiteral("https://www.tarnwick.com/support"); }
