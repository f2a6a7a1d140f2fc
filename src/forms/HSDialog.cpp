// The holes dialog.
#include "forms/HSDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

HSDialog::HSDialog(QWidget* parent) : CHelpDialog(QStringLiteral("holesspreadsheet.html"), parent) {}

bool HSDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
    {
        event->accept();
        hide();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    {
        event->accept();
        return true;
    }
    return CHelpDialog::event(event);
}
