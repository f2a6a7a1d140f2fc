// The base of the program's wizards: it carries one help page, which F1 or the title bar's
// What's-This button opens in the help viewer.
#pragma once

#include <QString>
#include <QWizard>

class CHelpWizard : public QWizard
{
    Q_OBJECT

  public:
    CHelpWizard(const QString& helpPage, QWidget* parent = nullptr,
                Qt::WindowFlags flags = Qt::WindowFlags());

    QString helpPage() const { return m_helpPage; }

  protected:
    bool event(QEvent* event) override;

  private:
    const QString m_helpPage;
};
