// Typing into the length boxes as a user does: replace the text, type, confirm with Enter.
#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace typing
{
// Shows the box's window and gives the box the keyboard focus, as a click into it would.
inline bool focus(QWidget& widget)
{
    widget.window()->show();
    QApplication::setActiveWindow(widget.window());
    widget.setFocus();
    return QTest::qWaitFor([&] { return widget.hasFocus(); }, 1000);
}

// Selects everything and types the keys one by one (refused keys leave the text as it was).
inline void typeOver(QAbstractSpinBox& box, const QString& keys)
{
    if (!box.hasFocus())
        focus(box);
    box.findChild<QLineEdit*>()->selectAll();
    if (keys.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, keys);
}

inline void typeAndEnter(QAbstractSpinBox& box, const QString& keys)
{
    typeOver(box, keys);
    QTest::keyClick(&box, Qt::Key_Return);
}

inline QString shownText(const QAbstractSpinBox& box)
{
    return box.findChild<QLineEdit*>()->text();
}
} // namespace typing
