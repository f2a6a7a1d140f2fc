#include "lengthinputs/FractionLineEdit.h"

#include <QMouseEvent>

FractionLineEdit::FractionLineEdit(QWidget* parent) : QLineEdit(parent) {}

void FractionLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bSelectOnPress)
    {
        selectAll();
        m_bSelectOnPress = false;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void FractionLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_bSelectOnPress = true;
    QLineEdit::focusOutEvent(event);
}
