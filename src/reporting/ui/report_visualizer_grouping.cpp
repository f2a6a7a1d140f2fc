// The preview's shrink and expand step: the rows grouped by assembly, sub-assembly and sub-detail in
// a tree, and the table rebuilt from the rows the user left visible.
#include "reporting/data/ReportColumns.h"
#include "reporting/ui/ReportingTreeWidget.h"
#include "reporting/ui/report_visualizer.h"
#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/table_print_view.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace reporting
{
namespace
{
// The item's own state does not count: a collapsed group head is still shown, while the rows below
// it are not, however deep they lie.
bool hasCollapsedAncestor(const QTreeWidgetItem* item)
{
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        if (!up->isExpanded())
            return true;
    return false;
}

// Detaches the item, with its children, without deleting it. The caller then owns it and has to
// insert it again; insertChildren passes over an item that still sits somewhere else.
void takeOut(ReportingTreeWidget* tree, QTreeWidgetItem* item)
{
    if (QTreeWidgetItem* parent = item->parent())
        parent->removeChild(item);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
}
} // namespace

void report_visualizer::buildTree()
{
    m_tree = new ReportingTreeWidget();
    m_tree->fillFromTable(m_table);
    // The tree column of a level is its caption's place among the group captions plus one: the
    // captions leave out "#", the table's first column.
    int levelColumns[3] = {0, 0, 0};
    const int levelIds[3] = {kAssemblyColumn, kSubAssemblyColumn, kSubDetailColumn};
    // A caption missing from the group captions gives -1 from indexOf and so column 0, which the
    // loops below skip. A caption at place 2 gives column 3.
    for (int level = 0; level < 3; ++level)
        levelColumns[level] = int(m_groupCaptions.indexOf(reportColumnText(levelIds[level], true))) + 1;
    // The outermost level is sorted last and keeps the earlier order among equal texts. Equal
    // texts must end up side by side, because the grouping compares neighbours.
    for (int level = 2; level >= 0; --level)
        if (levelColumns[level] > 0)
            m_tree->sortItems(levelColumns[level], Qt::AscendingOrder);
    const QList<QTreeWidgetItem*> items = m_tree->allItems();
    for (int level = 0; level < 3; ++level)
    {
        const int column = levelColumns[level];
        if (column <= 0)
            continue;
        int head = 0;
        while (head < items.size())
        {
            int next = head + 1;
            // The run also ends where the parent changes, so a sub-assembly never reaches across
            // two assemblies. With A/S, A/S, A/S, B/S the first level puts rows 1 and 2 under row
            // 0; the second finds rows 1 and 2 under one parent and puts row 2 under row 1.
            while (next < items.size() && items.at(next)->text(column) == items.at(head)->text(column) &&
                   items.at(next)->parent() == items.at(head)->parent())
                ++next;
            QTreeWidgetItem* headItem = items.at(head);
            if (next - head > 1 && !headItem->text(column).trimmed().isEmpty())
            {
                QList<QTreeWidgetItem*> members;
                for (int k = head + 1; k < next; ++k)
                {
                    takeOut(m_tree, items.at(k));
                    members << items.at(k);
                }
                headItem->insertChildren(0, members);
            }
            head = next;
        }
    }
    m_tree->expandAll();
    m_tree->renumberRows();
    for (int column = 0; column < m_tree->columnCount(); ++column)
        m_tree->resizeColumnToContents(column);
}

// The tree is built on the first call and kept, so a later call starts from the branches as the
// user left them, in the table's current style.
void report_visualizer::on_hierarchical_view()
{
    m_cancelled = false;
    if (m_groupCaptions.isEmpty())
        return;
    QDialog step(nullptr);
    step.setWindowTitle(tr("Shrink/expand rows before generating a preview"));
    auto* layout = new QVBoxLayout(&step);
    if (m_tree)
    {
        const QModelIndexList selection = m_printView->selectedIndexes();
        m_tree->applyStyle(m_table->dominantFont(selection), m_table->dominantTextColor(selection),
                           Qt::white);
    }
    else
        buildTree();
    layout->addWidget(m_tree);
    auto* buttons = new QHBoxLayout;
    auto* expand = new QPushButton(QStringLiteral("Expand all"), &step);
    auto* collapse = new QPushButton(QStringLiteral("Collapse all"), &step);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &step);
    connect(expand, &QPushButton::clicked, m_tree, &QTreeView::expandAll);
    connect(collapse, &QPushButton::clicked, m_tree, &QTreeView::collapseAll);
    connect(ok, &QPushButton::clicked, &step, &QDialog::accept);
    buttons->addWidget(expand, 0, Qt::AlignLeft);
    buttons->addWidget(collapse, 0, Qt::AlignLeft);
    buttons->addStretch();
    buttons->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(buttons);
    step.resize(800, 600);
    if (step.exec() != QDialog::Accepted)
        m_cancelled = true;
    // The layout made the dialog the tree's parent. Without this the dialog would delete the tree
    // on return and m_tree would dangle.
    m_tree->setParent(nullptr);

    QList<QTreeWidgetItem*> shown;
    for (QTreeWidgetItem* item : m_tree->allItems())
        if (!hasCollapsedAncestor(item))
            shown << item;
    // The rebuild removes the columns and their widths with them, so the widths are saved before
    // it and put back after it.
    m_printView->saveColumnWidths();
    m_table->rebuildFromTree(shown, m_tree->headerItem());
    // The numbers follow the rows that are left: 10 rows with 4 hidden read 1 to 6.
    m_table->renumberRows();
    m_printView->restoreColumnWidths();
    // A kept width never cuts the rebuilt texts short (row numbers of a long list read "1...").
    m_printView->widenColumnsToContents();
    m_printView->setMarkedIndexes(m_table->markedIndexes());
    m_printView->resizeRowsToContents();
}
} // namespace reporting
