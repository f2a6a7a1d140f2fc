// Cell editors.
#include "spreadsheets/SHEditDelegate.h"

#include "codes/Units.h"
#include "commands/IController.h"
#include "lengthinputs/CalculatorSpinBox.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "spreadsheets/SHCell.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SHModel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

SHEditDelegate::SHEditDelegate(QObject* parent) : QItemDelegate(parent) {}

QSize SHEditDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    const auto* model = qobject_cast<const SHModel*>(index.model());
    ISHItem* item = model ? model->itemAt(index) : nullptr;
    if (item && !item->isPassingFilter())
        size.setHeight(-1);
    return size;
}

QModelIndex SHEditDelegate::editedCell(const QWidget* editor)
{
    const QVariant cell = editor ? editor->property(EditedCellProperty) : QVariant();
    return cell.isValid() ? QModelIndex(cell.value<QPersistentModelIndex>()) : QModelIndex();
}

QWidget* SHEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* editor = makeEditor(parent, option, index);
    if (editor)
        editor->setProperty(EditedCellProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
}

QWidget* SHEditDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                    const QModelIndex& index) const
{
    if (index.column() == shcolumn::Name)
        return new QLineEdit(parent);
    if (index.column() == shcolumn::Notes)
    {
        auto* edit = new QTextEdit(parent);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return edit;
    }
    auto* spin = new CalculatorSpinBox(parent);
    spin->setKeyboardTracking(true);
    spin->setDecimals(6);
    spin->setMaximum(MaximumValue);
    // Locations may lie left of, below or in front of the parent's origin; sizes may not be negative.
    const int type = index.column() + 99;
    spin->setMinimum(SHCell::isLocationType(type) ? -MaximumValue : 0.0);
    CProject* project = getController()->getModel() ? getController()->getModel()->getProject() : nullptr;
    spin->lockFractionMode(project && units::isImperial(project->unitSystem()));
    return spin;
}

void SHEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
    {
        line->setText(index.data(Qt::EditRole).toString());
        editor->setProperty(LoadedTextProperty, line->text());
        return;
    }
    if (auto* text = qobject_cast<QTextEdit*>(editor))
    {
        text->setPlainText(index.data(Qt::EditRole).toString());
        editor->setProperty(LoadedTextProperty, text->toPlainText());
        return;
    }
    auto* spin = qobject_cast<FractionSpinBox*>(editor);
    const auto* model = qobject_cast<const SHModel*>(index.model());
    auto* cell = model ? dynamic_cast<SHCell*>(model->itemAt(index)) : nullptr;
    if (!spin || !cell)
        return;
    spin->setFractionMode(cell->isFraction());
    spin->setExactValue(cell->getAbsoluteValue());
    editor->setProperty(LoadedTextProperty, spin->text());
}

void SHEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
}

bool SHEditDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* notes = qobject_cast<QTextEdit*>(object);
    if (notes && event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & Qt::ShiftModifier))
        {
            emit commitData(notes);
            emit closeEditor(notes, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QItemDelegate::eventFilter(object, event);
}
