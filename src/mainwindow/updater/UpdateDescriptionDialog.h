// The question shown when the server has a newer build: what is new, where to download it, whether
// to launch the installer afterwards and whether to ask again at later starts.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class UpdateDescriptionDialog : public QDialog
{
    Q_OBJECT

  public:
    UpdateDescriptionDialog(const QString& description, const QString& downloadFolder,
                            bool launchAfterDownload);

    QLineEdit* folderEdit() const { return m_folder; }
    QPushButton* browseButton() const { return m_browse; }
    QCheckBox* launchBox() const { return m_launch; }
    QCheckBox* doNotShowBox() const { return m_doNotShow; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

  private:
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QCheckBox* m_launch;
    QCheckBox* m_doNotShow;
    QPushButton* m_yes;
    QPushButton* m_no;
};
