// The report wizard: controls, the column lists, the order-by rows, the filter builder and Generate.
#include "reporting/ui/reporting_wizard.h"

#include "reporting/data/CReportIcons.h"
#include "reporting/data/CTableReportSettings.h"
#include "reporting/data/ReportFilter.h"
#include "reporting/data/reports_base.h"
#include "reporting/ui/ReportFilterColumn.h"
#include "reporting/ui/report_visualizer.h"

#include "help/CHelpFilter.h"
#include "platform/BusyStep.h"
#include "platform/UserMessages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace reporting
{
namespace
{
// The caption of the row number column, which loadReport adds itself. It is no field of the query
// and is therefore kept out of the filter fields, the order-by boxes and the columns given to
// createQuery; the preview gets it as a flag.
const QString kRowNumber = QStringLiteral("#");

QPushButton* sizedButton(const QString& text, int width, int height, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Fixed, but never lower than the style draws a button or narrower than its caption.
    button->setFixedSize(QSize(width, height).expandedTo(button->minimumSizeHint()));
    return button;
}

// The label is made without a parent; it gets one when the layout becomes part of the dialog's
// layout.
QVBoxLayout* labelled(const QString& text, QWidget* widget)
{
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(text));
    column->addWidget(widget);
    return column;
}
} // namespace

reporting_wizard::reporting_wizard(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createColumnArea());
    layout->addLayout(createFilterArea());
    layout->addLayout(createBottomBar());
    // The configuration controls stay off until setReport is called. This has to follow
    // createBottomBar, which makes them.
    m_configurationBox->setEnabled(false);
    m_saveButton->setEnabled(false);
    m_newButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
}

reporting_wizard::~reporting_wizard() = default;

QLayout* reporting_wizard::createColumnArea()
{
    m_available = new QListWidget(this);
    m_selected = new QListWidget(this);
    for (QListWidget* list : {m_available, m_selected})
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    // Dragging inside the list sets the order of the report's columns, since selectedColumns reads
    // the list from top to bottom.
    m_selected->setDragDropMode(QAbstractItemView::InternalMove);
    auto* moveAll = sizedButton(QStringLiteral(">>"), 30, 30, this);
    auto* move = sizedButton(QStringLiteral(">"), 30, 30, this);
    auto* remove = sizedButton(QStringLiteral("<"), 30, 30, this);
    auto* removeAll = sizedButton(QStringLiteral("<<"), 30, 30, this);
    connect(move, &QPushButton::clicked, this, &reporting_wizard::on_available_column_move);
    connect(moveAll, &QPushButton::clicked, this, &reporting_wizard::on_all_available_columns_move);
    connect(remove, &QPushButton::clicked, this, &reporting_wizard::on_selected_column_remove);
    connect(removeAll, &QPushButton::clicked, this, &reporting_wizard::on_all_selected_columns_remove);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {move, moveAll, remove, removeAll})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* sortGrid = new QGridLayout;
    const CReportIcons* icons = CReportIcons::getInstance();
    for (int row = 0; row < icons->getSortingRowCount(); ++row)
    {
        SortingRow sorting{new QComboBox(this), new QPushButton(this)};
        sorting.box->setFixedSize(100, 20);
        sorting.button->setFixedSize(30, 20);
        sorting.button->setIcon(icons->getAscendingIcon());
        sorting.button->setIconSize(QSize(30, 17));
        sorting.button->setToolTip(QStringLiteral("Ascending order"));
        // Only the first order-by row starts enabled. Each further row is enabled by
        // on_sorting_box_item_chosen once the row above it has a field.
        sorting.box->setEnabled(row == 0);
        sorting.button->setEnabled(row == 0);
        // textActivated comes from a choice of the user, not from setCurrentIndex, so the methods
        // that refill or reset the boxes do not call this handler again. The row number is
        // captured by value, as the loop variable is gone by then.
        connect(sorting.box, &QComboBox::textActivated, this,
                [this, row] { on_sorting_box_item_chosen(row); });
        connect(sorting.button, &QPushButton::clicked, this, [this, row] { on_sorting_button_clicked(row); });
        sortGrid->addWidget(sorting.box, row, 0);
        sortGrid->addWidget(sorting.button, row, 1);
        m_sortingRows << sorting;
        m_ascending[row] = true;
    }
    auto* sortColumn = new QVBoxLayout;
    sortColumn->addWidget(new QLabel(QStringLiteral("Order by fields")));
    sortColumn->addLayout(sortGrid);
    sortColumn->addStretch();

    auto* area = new QHBoxLayout;
    area->addLayout(labelled(QStringLiteral("Available Columns"), m_available));
    area->addLayout(buttons);
    area->addLayout(labelled(QStringLiteral("Selected Columns"), m_selected));
    area->addLayout(sortColumn);
    return area;
}

QLayout* reporting_wizard::createFilterArea()
{
    m_fieldBox = new QComboBox(this);
    m_fieldBox->setEditable(false);
    m_operatorBox = new QComboBox(this);
    m_operatorBox->setFixedSize(50, 20);
    m_valueBox = new QComboBox(this);
    // Editable, so a value that does not occur in the report's data can be typed in as well.
    m_valueBox->setEditable(true);
    m_addFilterButton = sizedButton(QStringLiteral("Add Filter"), 70, 20, this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Field")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Operator")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Value")), 0, 2);
    grid->addWidget(m_fieldBox, 1, 0);
    grid->addWidget(m_operatorBox, 1, 1);
    grid->addWidget(m_valueBox, 1, 2);
    grid->addWidget(m_addFilterButton, 1, 3);
    connect(m_fieldBox, &QComboBox::textActivated, this, &reporting_wizard::on_field_box_value_chosen);
    connect(m_addFilterButton, &QPushButton::clicked, this, &reporting_wizard::on_expression_add_click);

    m_filterText = new QTextEdit(this);
    // Pasted text loses its formatting; the filter is read back as plain text.
    m_filterText->setAcceptRichText(false);
    auto* open = sizedButton(QStringLiteral("("), 30, 20, this);
    auto* close = sizedButton(QStringLiteral(")"), 30, 20, this);
    auto* andButton = sizedButton(QStringLiteral("and"), 30, 20, this);
    auto* orButton = sizedButton(QStringLiteral("or"), 30, 20, this);
    m_clearButton = sizedButton(QString(), 30, 20, this);
    m_clearButton->setIcon(CReportIcons::getInstance()->getDeleteIcon());
    m_clearButton->setIconSize(QSize(20, 18));
    m_clearButton->setToolTip(QStringLiteral("Clear expression"));
    connect(open, &QPushButton::clicked, this, &reporting_wizard::on_open_bracket_click);
    connect(close, &QPushButton::clicked, this, &reporting_wizard::on_close_bracket_click);
    connect(andButton, &QPushButton::clicked, this, &reporting_wizard::on_logical_and_click);
    connect(orButton, &QPushButton::clicked, this, &reporting_wizard::on_logical_or_click);
    connect(m_clearButton, &QPushButton::clicked, m_filterText, &QTextEdit::clear);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {open, close, andButton, orButton, m_clearButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(m_filterText, 3);
    textRow->addLayout(buttons);

    auto* area = new QVBoxLayout;
    area->addLayout(grid);
    area->addLayout(textRow);
    return area;
}

QLayout* reporting_wizard::createBottomBar()
{
    m_configurationBox = new QComboBox(this);
    m_configurationBox->setFixedWidth(150);
    m_configurationBox->setEditable(false);
    m_saveButton = new QPushButton(QStringLiteral("Save"), this);
    m_newButton = new QPushButton(QStringLiteral("New"), this);
    m_deleteButton = new QPushButton(QStringLiteral("Delete"), this);
    m_generateButton = new QPushButton(QStringLiteral("Generate"), this);
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    connect(m_configurationBox, &QComboBox::textActivated, this, &reporting_wizard::on_configuration_choose);
    connect(m_saveButton, &QPushButton::clicked, this, &reporting_wizard::on_save);
    connect(m_newButton, &QPushButton::clicked, this, &reporting_wizard::on_new_configuration);
    connect(m_deleteButton, &QPushButton::clicked, this, &reporting_wizard::on_delete);
    connect(m_generateButton, &QPushButton::clicked, this, &reporting_wizard::on_generate_button_click);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(new QLabel(QStringLiteral("Configuration: ")));
    // The list type is spelled out because a combo box and push buttons give no common type to
    // deduce.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_configurationBox, m_saveButton, m_newButton, m_deleteButton})
        bar->addWidget(widget);
    bar->addStretch();
    bar->addWidget(m_generateButton);
    bar->addWidget(m_closeButton);
    return bar;
}

// Switches the wizard to a report and its kind; the kind decides the title, the help page and the
// configurations. A null report is accepted: loadReport then leaves the controls empty and
// Generate does nothing.
void reporting_wizard::setReport(reports_base* report, int kind)
{
    setWindowTitle(kind == PartsList ? QStringLiteral("Parts List Report")
                                     : QStringLiteral("Purchase List Report"));
    m_report = report;
    m_kind = kind;
    // The old help filter is taken off before the new one goes on. Otherwise a second call would
    // leave the wizard with two filters, each for a different help page.
    if (m_helpFilter)
    {
        removeEventFilter(m_helpFilter);
        delete m_helpFilter;
    }
    m_helpFilter = new CHelpFilter(kind == PartsList ? QStringLiteral("partslistreport.html")
                                                     : QStringLiteral("purchaselistreport.html"),
                                   this);
    installEventFilter(m_helpFilter);
    loadReport(report);
    // Save is still off after construction. In that state the configuration box and New become
    // usable, while Save and Delete stay off.
    if (!m_saveButton->isEnabled())
    {
        m_saveButton->setEnabled(false);
        m_deleteButton->setEnabled(false);
        m_configurationBox->setEnabled(true);
        m_newButton->setEnabled(true);
    }
    loadConfigurations(kind);
}

// Returns null for an unknown caption. The column belongs to m_filterColumns, so the pointer must
// not be kept past the next loadReport, which clears the map.
const ReportFilterColumn* reporting_wizard::filterColumn(const QString& caption) const
{
    const auto found = m_filterColumns.find(caption);
    return found == m_filterColumns.end() ? nullptr : found->second.get();
}

// Empties everything that depends on the report before it looks at the new one, so a null report
// or a failed query leaves empty lists and no remains of the previous report. Otherwise the
// default query supplies both the column captions with their types and, from its rows, the values
// offered in the filter.
void reporting_wizard::loadReport(reports_base* report)
{
    m_available->clear();
    m_selected->clear();
    m_filterText->clear();
    m_fieldBox->clear();
    m_valueBox->clear();
    m_filterColumns.clear();
    clearSortingRows();
    if (!report)
        return;
    QString error;
    QSqlQuery query = report->createDefaultQuery(error);
    if (!error.isEmpty())
    {
        platform::warning(this, QStringLiteral("Execution error"),
                          QStringLiteral("Couldn't initialize report: ") + report->getName() +
                              QStringLiteral("\n ") + error);
        return;
    }
    // The row number comes first in the available list and counts as an integer column.
    addColumn(kRowNumber, QVariant(0));
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        addColumn(record.fieldName(i), QVariant(record.field(i).metaType()));
    m_filterColumns.at(kRowNumber)->addValue(kRowNumber);
    // The whole default result is read once, and each text that is not blank goes to the column of
    // its field name. These are the values on_field_box_value_chosen offers later.
    while (query.next())
        for (int i = 0; i < record.count(); ++i)
        {
            const auto column = m_filterColumns.find(record.fieldName(i));
            const QString text = query.value(i).toString();
            if (column != m_filterColumns.end() && !text.trimmed().isEmpty())
                column->second->addValue(text);
        }
}

// An entry with the same caption is replaced in the map, and the old column object is deleted.
void reporting_wizard::addColumn(const QString& caption, const QVariant& type)
{
    m_filterColumns[caption] = std::make_unique<ReportFilterColumn>(caption, type);
    m_available->addItem(caption);
    if (caption.trimmed() != kRowNumber)
    {
        m_fieldBox->addItem(caption);
        m_fieldBox->model()->sort(0, Qt::AscendingOrder);
        // A combo box selects the first item added to it when it was empty. Going back to -1
        // leaves the choice of a field to the user.
        m_fieldBox->setCurrentIndex(-1);
    }
}

// Moves the selected or all captions to the end of the other list. Afterwards the order-by boxes
// gain the captions that are new among the selected columns; they lose none here, which is why the
// remove handlers also call pruneSortingBoxes.
void reporting_wizard::moveColumns(QListWidget* from, QListWidget* to, bool all)
{
    // The items are collected first, because taking one out shifts the rows of those after it.
    QList<QListWidgetItem*> items;
    if (all)
        for (int i = 0; i < from->count(); ++i)
            items << from->item(i);
    else
        items = from->selectedItems();
    if (items.isEmpty())
        return;
    for (QListWidgetItem* item : items)
    {
        to->addItem(item->text());
        // takeItem hands the item over to the caller, so it has to be deleted here. Its row is
        // looked up anew each time.
        delete from->takeItem(from->row(item));
    }
    refreshSortingBoxes();
}

void reporting_wizard::on_available_column_move()
{
    moveColumns(m_available, m_selected, false);
}

void reporting_wizard::on_all_available_columns_move()
{
    moveColumns(m_available, m_selected, true);
}

void reporting_wizard::on_selected_column_remove()
{
    moveColumns(m_selected, m_available, false);
    // This has to follow the move: the boxes are compared with what is left in the selected list.
    pruneSortingBoxes();
}

void reporting_wizard::on_all_selected_columns_remove()
{
    moveColumns(m_selected, m_available, true);
    pruneSortingBoxes();
}

// Brings each box up to date by adding what it lacks: one blank entry, with which the user can
// undo a choice, and each selected caption once. Nothing is removed or reordered.
void reporting_wizard::refreshSortingBoxes()
{
    for (const SortingRow& row : m_sortingRows)
    {
        const int current = row.box->currentIndex();
        if (row.box->findText(QString()) < 0)
            row.box->addItem(QString());
        for (int i = 0; i < m_selected->count(); ++i)
        {
            const QString caption = m_selected->item(i)->text();
            if (row.box->findText(caption) < 0 && caption.trimmed() != kRowNumber)
                row.box->addItem(caption);
        }
        // New entries go to the end, so the old index still means the same entry. For a box that
        // was empty this restores -1, since adding the blank entry had selected it.
        row.box->setCurrentIndex(current);
    }
}

void reporting_wizard::pruneSortingBoxes()
{
    if (m_sortingRows.isEmpty())
        return;
    QStringList gone;
    // refreshSortingBoxes gives all boxes the same captions, so the first one can stand for the
    // rest.
    const QComboBox* first = m_sortingRows.front().box;
    for (int i = 0; i < first->count(); ++i)
    {
        const QString text = first->itemText(i);
        if (!text.trimmed().isEmpty() && m_selected->findItems(text, Qt::MatchExactly).isEmpty())
            gone << text;
    }
    for (int row = 0; row < m_sortingRows.size(); ++row)
    {
        QComboBox* box = m_sortingRows.at(row).box;
        // This has to be known before the removal, because a combo box that loses its current
        // entry moves on to another one.
        const bool currentGone = gone.contains(box->currentText()) && !box->currentText().isEmpty();
        for (const QString& text : gone)
            box->removeItem(box->findText(text));
        // The rows below sort within this one, so they are cleared with it. With A, B and C in the
        // first three rows, removing B empties row 1, which stays enabled, and empties and
        // disables row 2; A in row 0 is kept.
        if (currentGone)
            resetSortingRows(row, false);
    }
}

// The flag and the icon are changed together here, so the button shows the direction that
// orderByFields will return.
void reporting_wizard::setRowDirection(int row, bool ascending)
{
    m_ascending[row] = ascending;
    const CReportIcons* icons = CReportIcons::getInstance();
    m_sortingRows.at(row).button->setIcon(ascending ? icons->getAscendingIcon() : icons->getDescendingIcon());
}

// Clears the rows from startRow to the end and sets them back to ascending, but keeps the entries
// of their boxes. The rows after startRow are disabled, startRow itself only if disableStart is
// set, and row 0 never, so there is always a row to begin with.
void reporting_wizard::resetSortingRows(int startRow, bool disableStart)
{
    for (int row = startRow; row < m_sortingRows.size(); ++row)
    {
        const SortingRow& sorting = m_sortingRows.at(row);
        if (row != 0 && (row > startRow || disableStart))
        {
            sorting.box->setEnabled(false);
            sorting.button->setEnabled(false);
        }
        setRowDirection(row, true);
        sorting.box->setCurrentIndex(-1);
    }
}

// For a change of report: the entries go too, unlike in resetSortingRows, and only row 0 is left
// enabled.
void reporting_wizard::clearSortingRows()
{
    for (int row = 0; row < m_sortingRows.size(); ++row)
    {
        m_sortingRows.at(row).box->clear();
        m_sortingRows.at(row).box->setEnabled(row == 0);
        m_sortingRows.at(row).button->setEnabled(row == 0);
        setRowDirection(row, true);
    }
}

void reporting_wizard::on_sorting_box_item_chosen(int row)
{
    refreshSortingBoxes();
    // The blank entry was chosen: this row and those below it are cleared, and all but row 0 are
    // disabled. Choosing a field in the row above enables the row again.
    if (m_sortingRows.at(row).box->currentText().isEmpty())
        resetSortingRows(row, true);
    else if (row + 1 < m_sortingRows.size())
    {
        m_sortingRows.at(row + 1).box->setEnabled(true);
        m_sortingRows.at(row + 1).button->setEnabled(true);
    }
}

void reporting_wizard::on_sorting_button_clicked(int row)
{
    setRowDirection(row, !m_ascending.value(row, true));
}

// The order of the rows is the order of precedence: the first field sorts the report, the second
// sorts within equal values of the first. Disabled and blank rows are passed over, so the list can
// be empty.
ReportOrderList reporting_wizard::orderByFields() const
{
    ReportOrderList fields;
    for (int row = 0; row < m_sortingRows.size(); ++row)
    {
        const SortingRow& sorting = m_sortingRows.at(row);
        if (sorting.box->isEnabled() && !sorting.box->currentText().isEmpty())
            fields.append(ReportOrderField{sorting.box->currentText(), m_ascending.value(row, true)});
    }
    return fields;
}

// Gives the captions in the order shown. Without the row number it is the list for the query; with
// it, the caller can test whether "#" was chosen.
QStringList reporting_wizard::selectedColumns(bool withRowNumber) const
{
    QStringList captions;
    for (int i = 0; i < m_selected->count(); ++i)
    {
        const QString text = m_selected->item(i)->text();
        if (withRowNumber || text.trimmed() != kRowNumber)
            captions << text;
    }
    return captions;
}

QString reporting_wizard::filterText() const
{
    return m_filterText->toPlainText();
}

// The text goes in at the cursor and replaces a selection, so an expression can also be extended
// in the middle.
void reporting_wizard::insertFilterText(const QString& text)
{
    m_filterText->insertPlainText(text);
}

void reporting_wizard::on_open_bracket_click()
{
    insertFilterText(QStringLiteral("("));
}

void reporting_wizard::on_close_bracket_click()
{
    insertFilterText(QStringLiteral(")"));
}

void reporting_wizard::on_logical_and_click()
{
    // The blanks keep the word apart from its neighbours, whatever was inserted before it.
    insertFilterText(QStringLiteral(" and "));
}

void reporting_wizard::on_logical_or_click()
{
    insertFilterText(QStringLiteral(" or "));
}

void reporting_wizard::on_field_box_value_chosen(const QString& caption)
{
    m_valueBox->clear();
    m_valueBox->setCurrentIndex(-1);
    const ReportFilterColumn* column = filterColumn(caption);
    if (!column)
        return;
    m_operatorBox->clear();
    // Text columns offer equality only; the comparisons by size are for numeric columns.
    if (column->isNumeric())
        m_operatorBox->addItems({"=", ">", ">=", "<", "<=", "<>"});
    else
        m_operatorBox->addItems({"=", "<>"});
    m_valueBox->addItems(column->valueList());
    // Filling the box selects its first value. Clearing both the index and the edit text makes the
    // user choose, and on_expression_add_click can then tell that no value was given.
    m_valueBox->setCurrentIndex(-1);
    m_valueBox->setEditText(QString());
}

// Checks field, operator and value in that order and stops at the first one missing, leaving the
// filter text unchanged. Whether the column is numeric decides how the value is written into the
// comparison.
void reporting_wizard::on_expression_add_click()
{
    const QString field = m_fieldBox->currentText();
    const QString op = m_operatorBox->currentText();
    const QString value = m_valueBox->currentText();
    const QString title = QStringLiteral("Missing field");
    if (field.isEmpty())
    {
        platform::information(this, title, QStringLiteral("Field name should be specified"));
        return;
    }
    if (op.isEmpty())
    {
        platform::information(this, title, QStringLiteral("Operator should be specified"));
        return;
    }
    if (value.isEmpty())
    {
        platform::information(this, title, QStringLiteral("Value should be chosen/specified"));
        return;
    }
    const ReportFilterColumn* column = filterColumn(field);
    if (!column)
        return;
    // Texts go in single quotes: a double-quoted text that names a column would compare with the column.
    insertFilterText(reporting::reportFilterComparison(field, op, value, column->isNumeric()));
}

void reporting_wizard::on_generate_button_click()
{
    // Both lists are empty when the report's default query has failed, so there is nothing to
    // choose from.
    if (!m_report || (m_available->count() == 0 && m_selected->count() == 0))
        return;
    const QStringList captions = selectedColumns(false);
    const ReportOrderList order = orderByFields();
    const QString where = filterText();
    // Choosing "#" alone also ends here, because the row number is not a column the query could
    // return.
    if (captions.isEmpty())
    {
        platform::information(this, QStringLiteral("Columns must be chosen"),
                              QStringLiteral("Please choose columns to show in report."));
        return;
    }
    QString error;
    // The query and the filling of the preview are the long part; the preview then waits for the user.
    auto busy = std::make_unique<platform::BusyStep>(QStringLiteral("Preparing the report preview..."));
    QSqlQuery query = m_report->createQuery(captions, order, where, error);
    // A failure can show in two ways: as a text from createQuery or as the query's own last error.
    // Both lead to the message at the end.
    if (error.isEmpty() && !query.lastError().isValid())
    {
        if (query.first())
        {
            // first() has moved to row 1 to see whether there is any result. Without going back, a
            // loop over next() would begin with row 2 and lose the first row.
            query.seek(QSql::BeforeFirstRow);
            // The grouping sorts the rows by its own levels and would undo an order chosen by the
            // user, so it is offered for a parts list without one. An empty list makes
            // on_hierarchical_view return at once. The captions leave out "#", as buildTree
            // expects.
            const QStringList groups = m_kind == PartsList && order.isEmpty() ? captions : QStringList();
            report_visualizer preview(m_kind, &query, selectedColumns(true).contains(kRowNumber),
                                      m_report->getTotalColumn(), m_report->getTotalLabel(), this, groups);
            // Ends the busy state before anything waits for the user; exec() returns only when the
            // preview is closed.
            busy.reset();
            if (!preview.isCancelled())
                preview.exec();
        }
        else
        {
            busy.reset();
            platform::information(this, QStringLiteral("Empty result"),
                                  QStringLiteral("No results are returned by the last query"));
        }
        return;
    }
    busy.reset();
    // The text from createQuery goes first; the query's own error is used when there is none.
    platform::information(this, QStringLiteral("Unable to generate report"),
                          QStringLiteral("Error occurred while trying to generate the report: ") +
                              (error.isEmpty() ? query.lastError().text() : error));
}
} // namespace reporting
