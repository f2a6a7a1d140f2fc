// Turns the nested lists of a help contents file into one text line per entry: a line break, one
// blank per list level below the outermost, the title, a tab and the page name.
#pragma once

#include "help/QHHCHandler.h"

class QDefaultHHCHandler : public QHHCHandler
{
  public:
    void startElement(const QString& name, const QMap<QString, QString>& attributes) override;
    void endElement(const QString& name) override;
    QString contents() override { return m_text; }

  private:
    QString m_text;
    int m_depth = 0;
};
