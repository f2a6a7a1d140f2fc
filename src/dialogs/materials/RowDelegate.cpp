// Editors and painting of the material table's cells.
#include "RowDelegate.h"

#include "DecimalNumberInputs.h"

#include "MaterialTableWidget.h"
#include "TextureIconCache.h"
#include "materialtables/EnumerationTexts.h"
#include "materialtables/TextureSwatch.h"

#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CMaterial.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
using Col = MaterialTableWidget;

enum class EditorKind
{
    Text,
    Choice,
    Texture,
    Date,
    Number,
    None
};

EditorKind kindOf(int column)
{
    switch (column)
    {
    case Col::ColName:
    case Col::ColSupplier:
    case Col::ColNotes:
        return EditorKind::Text;
    case Col::ColGroup:
    case Col::ColType:
    case Col::ColGrain:
    case Col::ColSystem:
    case Col::ColSaleUnit:
    case Col::ColCurrency:
        return EditorKind::Choice;
    case Col::ColTexture:
        return EditorKind::Texture;
    case Col::ColCostDate:
        return EditorKind::Date;
    case Col::ColTransparency:
    case Col::ColThickness:
    case Col::ColWidth:
    case Col::ColLength:
    case Col::ColCost:
    case Col::ColOnHand:
        return EditorKind::Number;
    default:
        return EditorKind::None;
    }
}

QWidget* inContainer(QWidget* parent, QWidget* editor)
{
    auto* container = new QWidget(parent);
    container->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    editor->setParent(container);
    layout->addWidget(editor);
    container->setFocusProxy(editor);
    return container;
}

template <class T> T* editorIn(QWidget* widget)
{
    if (auto* direct = qobject_cast<T*>(widget))
        return direct;
    if (widget->layout() && widget->layout()->count() > 0)
        return qobject_cast<T*>(widget->layout()->itemAt(0)->widget());
    return nullptr;
}

void selectData(QComboBox* combo, const QVariant& value)
{
    combo->setCurrentIndex(-1);
    for (int i = 0; i < combo->count(); ++i)
    {
        if (combo->itemData(i) == value)
        {
            combo->setCurrentIndex(i);
            return;
        }
    }
}
} // namespace

RowDelegate::RowDelegate(MaterialTableWidget* table) : QItemDelegate(table), m_table(table) {}

QWidget* RowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                   const QModelIndex& index) const
{
    // The edited row keeps its place until the next selection change or header click.
    m_table->setSortingEnabled(false);
    const int column = index.column();
    switch (kindOf(column))
    {
    case EditorKind::Text:
    {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    case EditorKind::Choice:
    {
        auto* combo = new QComboBox;
        switch (column)
        {
        case Col::ColGroup:
            fillMaterialGroupCombo(combo);
            break;
        case Col::ColType:
            fillMaterialTypeCombo(combo);
            break;
        case Col::ColGrain:
            fillGrainDirectionCombo(combo);
            break;
        case Col::ColSystem:
            fillUnitsCombo(combo);
            break;
        case Col::ColSaleUnit:
            fillSaleUnitCombo(combo);
            break;
        default:
            fillCurrencyCombo(combo);
            break;
        }
        return inContainer(parent, combo);
    }
    case EditorKind::Texture:
    {
        auto* combo = new QComboBox;
        combo->setMaxVisibleItems(4);
        fillTextureCombo(combo, TextureSwatch::width(), TextureSwatch::height());
        // A material needs a stored texture: the command entry that adds a colour has no record yet.
        const int addColor = combo->findData(TextureIconCache::AddColorId);
        if (addColor >= 0)
            combo->removeItem(addColor);
        return inContainer(parent, combo);
    }
    case EditorKind::Date:
    {
        auto* edit = new QDateEdit;
        edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        return inContainer(parent, edit);
    }
    case EditorKind::Number:
    {
        auto* spin = new MaterialNumberSpinBox(parent);
        spin->setFrame(false);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        spin->setMaximum(100000);
        spin->setKeyboardTracking(true);
        return spin;
    }
    case EditorKind::None:
        break;
    }
    return nullptr;
}

void RowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(MaterialTableWidget::SortRole);
    switch (kindOf(index.column()))
    {
    case EditorKind::Text:
        if (auto* edit = editorIn<QLineEdit>(editor))
            edit->setText(index.data(Qt::DisplayRole).toString());
        break;
    case EditorKind::Choice:
    case EditorKind::Texture:
        if (auto* combo = editorIn<QComboBox>(editor))
            selectData(combo, value);
        break;
    case EditorKind::Date:
        if (auto* edit = editorIn<QDateEdit>(editor))
            edit->setDate(value.toDate());
        break;
    case EditorKind::Number:
        if (auto* spin = editorIn<FractionSpinBox>(editor))
        {
            CMaterial record;
            m_table->readRowRecord(index.row(), record);
            // A value off the 64ths grid (a 10 mil veneer) is edited as a decimal, so that it is not
            // shown, and stored back, as a rounded fraction.
            const int column = index.column();
            const bool length = column == MaterialTableWidget::ColThickness ||
                                column == MaterialTableWidget::ColWidth || column == MaterialTableWidget::ColLength;
            const bool fractions = length && units::isImperial(record.unitSystem()) &&
                                   MaterialTableWidget::isWholeSixtyFourths(value.toDouble());
            spin->lockFractionMode(fractions);
            spin->setFractionMode(fractions);
            spin->setExactValue(value.toDouble());
        }
        break;
    case EditorKind::None:
        break;
    }
}

void RowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const int column = index.column();
    switch (kindOf(column))
    {
    case EditorKind::Text:
        if (auto* edit = editorIn<QLineEdit>(editor))
        {
            // Read once: each write makes the view reload the still open editor from the cell.
            const QString text = edit->text();
            model->setData(index, text, Qt::DisplayRole);
            model->setData(index, text.toLower(), MaterialTableWidget::SortRole);
        }
        break;
    case EditorKind::Choice:
    case EditorKind::Texture:
        if (auto* combo = editorIn<QComboBox>(editor))
        {
            const QVariant data = combo->currentData();
            const QString text = combo->currentText();
            model->setData(index, data, MaterialTableWidget::SortRole);
            model->setData(index, text, Qt::DisplayRole);
            if (column == MaterialTableWidget::ColSystem)
            {
                CMaterial record;
                m_table->readRowRecord(index.row(), record);
                m_table->writeRowRecord(index.row(), record);
            }
        }
        break;
    case EditorKind::Date:
        if (auto* edit = editorIn<QDateEdit>(editor))
        {
            const QDate date = edit->date();
            const QString text = edit->text();
            model->setData(index, date, MaterialTableWidget::SortRole);
            model->setData(index, text, Qt::DisplayRole);
        }
        break;
    case EditorKind::Number:
        if (auto* spin = editorIn<FractionSpinBox>(editor))
        {
            if (decimalsign::refuseOnCommit(spin, m_table))
                break;
            const double value = spin->value();
            const QVariant previous = index.data(MaterialTableWidget::SortRole);
            model->setData(index, value, MaterialTableWidget::SortRole);
            QString text = spin->textFromValue(value);
            if (column == MaterialTableWidget::ColThickness || column == MaterialTableWidget::ColWidth ||
                column == MaterialTableWidget::ColLength)
            {
                CMaterial record;
                m_table->readRowRecord(index.row(), record);
                text = MaterialTableWidget::lengthText(value, units::isImperial(record.unitSystem()));
            }
            if (column == MaterialTableWidget::ColCost)
                text = QString::number(value, 'f', 2);
            model->setData(index, text, Qt::DisplayRole);
            // A new cost dates itself.
            if (column == MaterialTableWidget::ColCost && (!previous.isValid() || previous.toDouble() != value))
            {
                const QModelIndex dateCell = index.sibling(index.row(), MaterialTableWidget::ColCostDate);
                const QDate today = QDate::currentDate();
                model->setData(dateCell, today, MaterialTableWidget::SortRole);
                model->setData(dateCell, today.toString(QStringLiteral("MM/dd/yyyy")), Qt::DisplayRole);
            }
        }
        break;
    case EditorKind::None:
        break;
    }
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == MaterialTableWidget::ColUsed)
    {
        drawBackground(painter, option, index);
        // A check box of the style's size in the middle of the tall row, not one as big as the cell.
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const QSize box(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                        style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
        drawCheck(painter, option, QStyle::alignedRect(option.direction, Qt::AlignCenter, box, option.rect),
                  index.data(MaterialTableWidget::SortRole).toBool() ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (index.column() == MaterialTableWidget::ColTexture)
    {
        painter->save();
        const QIcon icon =
            TextureIconCache::instance().getIcon(index.data(MaterialTableWidget::SortRole).toInt());
        const QSize swatch(TextureSwatch::width(), TextureSwatch::height());
        const QSize size = icon.actualSize(swatch, QIcon::Normal, QIcon::Off);
        const QPixmap pixmap = icon.pixmap(size);
        drawBackground(painter, option, index);
        painter->drawPixmap(option.rect.topLeft(), pixmap);
        painter->restore();
        return;
    }
    QItemDelegate::paint(painter, option, index);
}
