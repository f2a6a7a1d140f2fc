// Process-wide file locations, version texts and start-up options, read from and written back to
// the XML configuration file TW_V21.config.
#pragma once

#include <QString>

class CApplicationSettings
{
public:
    static CApplicationSettings& instance();

    // Builds the settings for the given per-user data folder and configuration file, and reads the
    // file over the defaults. The process-wide instance uses the per-user folders of the platform.
    CApplicationSettings(const QString& userDataFolder, const QString& configurationFile);
    // Writes the configuration file.
    ~CApplicationSettings();
    CApplicationSettings(const CApplicationSettings&) = delete;
    CApplicationSettings& operator=(const CApplicationSettings&) = delete;

    QString userDataFolder() const { return m_userDataFolder; }
    QString databaseFile() const { return m_databaseFile; }
    QString configurationFile() const { return m_configurationFile; }
    QString logFile() const { return m_logFile; }
    QString backupsFolder() const { return m_backupsFolder; }
    QString texturesFolder() const { return m_texturesFolder; }
    QString version() const { return m_version; }
    QString reportSettingsFile() const { return m_reportSettingsFile; }

    static bool showWizardAtStartup();
    bool configurationWizard() const { return m_configurationWizard; }
    bool showTimer() const { return m_showTimer; }
    bool showAutoupdater() const { return m_showAutoupdater; }
    // A changed option is written to the configuration file at once, so that no later end of the
    // process, clean or not, loses it.
    void setConfigurationWizard(bool on);
    void setShowAutoupdater(bool on);

    // Writes the configuration file now; returns false when it cannot be written.
    bool writeConfiguration() const;

private:
    void readConfiguration();

    QString m_userDataFolder;
    QString m_databaseFile;
    QString m_configurationFile;
    QString m_logFile;
    QString m_backupsFolder;
    QString m_texturesFolder;
    QString m_version;
    QString m_reportSettingsFile;
    bool m_configurationWizard = true;
    bool m_showTimer = true;
    bool m_showAutoupdater = true;
};

// The per-user data folder: the platform's generic data location joined with "Tarnwick 3D".
QString getDataFolder();
// The configuration file in the per-user configuration folder.
QString getConfigurationFilePath();
// The absolute path of name inside folder; an absolute name is returned unchanged.
QString joinPath(const QString& folder, const QString& name);
// The folder of the executable.
QString getProgramFolder();

QString getUserDataFolder();
QString getDatabaseFilePath();
QString getLogFilePath();
QString getBackupsFolder();
QString getTexturesFolder();
QString getApplicationVersion();
QString getBuildNumber();
QString getBuildDateTime();
QString getReportSettingsFilePath();
bool isTimerShown();
bool isAutoUpdateEnabled();
void setShowWizardAtStartup(bool on);
void setAutoUpdateEnabled(bool on);

// Account of the "GLOBAL" server connection, from the Qt settings store ("GlobalDatabase/userName",
// "GlobalDatabase/password"). No password is built into the program: its default is empty.
QString getGlobalDatabaseUserName();
QString getGlobalDatabasePassword();

// Values of the maker that the program hands to others.
QString getOrganisationDomain();
QString getSupportEMail();
QString getSupportUrl();
