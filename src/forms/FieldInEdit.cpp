// Applying the field being edited before a save, a close or an undo.
#include "forms/FieldInEdit.h"

#include "forms/CAbstractForm.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace fieldinedit
{
namespace
{
template <typename T> T* ancestorOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return nullptr;
}

// A field whose typed value is applied when it loses the focus.
bool isTextField(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return !line->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return false;
}

// The focus can rest on the viewport of a text edit or the line edit of a spin box or combo box.
QWidget* fieldOf(QWidget* focused)
{
    for (QWidget* w = focused; w; w = w->parentWidget())
    {
        if (isTextField(w))
        {
            // The line edit inside a spin box is applied by the spin box.
            if (QWidget* parent = w->parentWidget(); parent && qobject_cast<QAbstractSpinBox*>(parent))
                return parent;
            return w;
        }
        if (w->isWindow() || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w))
            break;
        // Only the text edits' viewports stand between the focus and the field.
        if (!qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
            break;
    }
    return nullptr;
}
} // namespace

Outcome applyFocusedField()
{
    Outcome outcome;
    QWidget* focused = QApplication::focusWidget();
    QWidget* field = focused ? fieldOf(focused) : nullptr;
    if (!field)
        return outcome;
    // Only the panels and sheets: a dialog's own fields are the dialog's business.
    CAbstractForm* form = ancestorOf<CAbstractForm>(field);
    if (!form)
        return outcome;
    QPointer<CAbstractForm> guardedForm(form);
    QPointer<QWidget> guardedField(field);
    QPointer<QAbstractItemView> sheet(ancestorOf<QAbstractItemView>(field));
    form->beginWatchingApply();
    // Leaving the field applies it: line edits and spin boxes finish editing, the notes are taken by
    // their panel and an open cell editor commits its value to the sheet.
    focused->clearFocus();
    outcome.applied = true;
    if (guardedForm)
        outcome.refused = guardedForm->endWatchingApply();
    if (guardedField && guardedField->isVisible() && guardedField->isEnabled())
        guardedField->setFocus(Qt::OtherFocusReason);
    else if (sheet && sheet->isVisible())
        sheet->setFocus(Qt::OtherFocusReason);
    return outcome;
}

QString refusedText(const QString& step)
{
    return QObject::tr("The value being edited was not accepted, so nothing was %1.\n"
                       "It is still shown in its field: correct it and try again.")
        .arg(step);
}
} // namespace fieldinedit
