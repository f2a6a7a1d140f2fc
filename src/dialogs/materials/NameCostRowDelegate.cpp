#include "NameCostRowDelegate.h"

#include "DecimalNumberInputs.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

#include <cmath>

namespace
{
constexpr int ValueRole = Qt::UserRole + 1;
const char* const LoadedValue = "loadedValue";
} // namespace

QWidget* NameCostRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const
{
    if (index.column() == 0)
    {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    auto* spin = new CostInputSpinBox(parent);
    spin->setFrame(false);
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spin->setDecimals(2);
    spin->setRange(0, 1e9);
    return spin;
}

void NameCostRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(ValueRole);
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(value.toString());
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
    {
        spin->setValue(value.toDouble());
        spin->setProperty(LoadedValue, value.toDouble());
    }
}

void NameCostRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        // Read once: the first write makes the view reload the still open editor from the cell.
        const QString text = edit->text();
        model->setData(index, text, Qt::DisplayRole);
        model->setData(index, text, ValueRole);
    }
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
    {
        if (decimalsign::refuseOnCommit(spin, qobject_cast<QWidget*>(parent())))
            return;
        // The spin box rounds to its decimals; an untouched cost keeps its stored value exactly.
        const double loaded = spin->property(LoadedValue).toDouble();
        double value = spin->value();
        if (std::abs(value - loaded) < 0.005)
            value = loaded;
        model->setData(index, QString::number(value, 'f', 2), Qt::DisplayRole);
        model->setData(index, value, ValueRole);
    }
}
