// "Autoupdates Properties": switches the check for updates at start-up on or off.
#pragma once

#include <QDialog>

class QCheckBox;

class AutoUpdatesOptionsDialog : public QDialog
{
    Q_OBJECT

  public:
    AutoUpdatesOptionsDialog();

    QCheckBox* checkBox() const { return m_check; }
    // Shows the dialog; Save stores the option (it takes effect at the next start).
    static void run();

  private:
    QCheckBox* m_check;
};
