// The "Customize Template" dialog: the six header and footer texts of every report, edited with a
// live preview of one page's bands.
#pragma once

#include "help/CHelpDialog.h"

#include <QStringList>

class QComboBox;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace reporting
{
class report_customization_dialog : public CHelpDialog
{
    Q_OBJECT

  public:
    explicit report_customization_dialog(QWidget* parent = nullptr);
    ~report_customization_dialog() override;

    // The eight template entries every box offers.
    static QStringList templateEntries();
    // Warns on a box whose text holds a placeholder that only picture reports fill.
    static void markTemplateBox(QComboBox* box);

    // Any close other than Apply puts the texts back as they were at opening.
    void done(int result) override;

  public slots:
    void on_refresh();
    void on_ok();
    void on_close();
    void print(QPrinter* printer);

  private:
    QComboBox* m_headerBoxes[3];
    QComboBox* m_footerBoxes[3];
    QPushButton* m_applyButton;
    QPushButton* m_cancelButton;
    QPushButton* m_zoomInButton;
    QPushButton* m_zoomOutButton;
    QPrintPreviewWidget* m_preview;
    QPrinter* m_printer;
    QStringList m_savedHeader;
    QStringList m_savedFooter;
    bool m_applied = false;

    void applyTemplateTexts();
    void restoreTexts();
};
} // namespace reporting
