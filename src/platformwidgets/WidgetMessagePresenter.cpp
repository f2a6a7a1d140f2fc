/*
 * Turns a message request into a modal QMessageBox and the button that closes it back into a
 * MessageButton. showMessageBox takes its parent from boxOwner, has fitBoxToTitle widen the box,
 * and blocks in exec until the user answers. installWidgetMessagePresenter registers it with the
 * message seam.
 */
#include "platformwidgets/WidgetMessagePresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace platform
{
void fitBoxToTitle(QMessageBox& box)
{
    // The title is measured in the bold application font, not in the title bar's own, so the width
    // is an estimate.
    QFont bold = QApplication::font();
    bold.setBold(true);
    // A title bar's icon, its three buttons and the padding between them.
    constexpr int decorations = 100;
    const int needed = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + decorations;
    // QMessageBox lays itself out in a grid. A spacer of no height in a new last row, across all
    // columns, sets the minimum width: a title 240 pixels wide asks for 340. With another layout
    // the box keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
}

QWidget* boxOwner(QWidget* widget)
{
    if (widget && widget->window()->isVisible())
        return widget->window();
    // With no active window either, the hidden widget itself is the parent, or null for a box
    // without one.
    return QApplication::activeWindow() ? QApplication::activeWindow() : widget;
}

MessageButton showMessageBox(const MessageRequest& request)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (request.kind)
    {
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Critical: icon = QMessageBox::Critical; break;
    case MessageKind::Question: icon = QMessageBox::Question; break;
    }
    QMessageBox::StandardButtons buttons;
    if (request.buttons & Ok) buttons |= QMessageBox::Ok;
    if (request.buttons & Yes) buttons |= QMessageBox::Yes;
    if (request.buttons & No) buttons |= QMessageBox::No;
    if (request.buttons & Cancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(icon, request.title, request.text, buttons,
                    boxOwner(qobject_cast<QWidget*>(request.parent)));
    fitBoxToTitle(box);
    // button() is null for a button the request did not ask for, so its text is then ignored.
    if (!request.yesText.isEmpty() && box.button(QMessageBox::Yes))
        box.button(QMessageBox::Yes)->setText(request.yesText);
    if (!request.noText.isEmpty() && box.button(QMessageBox::No))
        box.button(QMessageBox::No)->setText(request.noText);
    switch (request.defaultButton)
    {
    case Ok: box.setDefaultButton(QMessageBox::Ok); break;
    case Yes: box.setDefaultButton(QMessageBox::Yes); break;
    case No: box.setDefaultButton(QMessageBox::No); break;
    case Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
    default: break;
    }
    box.exec();
    // Esc or the close button counts as the box's escape button: Cancel where there is one, No in
    // a plain Yes/No box. Escape is returned when none of the four buttons matches.
    QAbstractButton* clicked = box.clickedButton();
    switch (box.standardButton(clicked))
    {
    case QMessageBox::Ok: return Ok;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    case QMessageBox::Cancel: return Cancel;
    default: return Escape;
    }
}

void installWidgetMessagePresenter()
{
    setMessagePresenter(&showMessageBox);
}
} // namespace platform
