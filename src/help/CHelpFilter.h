// Help for windows that are neither a CHelpDialog nor a CHelpWizard: the owner makes the filter its
// child and installs it on itself; F1 or What's-This in the visible window opens the help page.
#pragma once

#include <QObject>
#include <QString>

class CHelpFilter : public QObject
{
  public:
    CHelpFilter(const QString& helpPage, QObject* parent);

    QString helpPage() const { return m_helpPage; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const QString m_helpPage;
};
