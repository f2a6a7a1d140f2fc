// The material stretch check dialog.
#include "dialogs/assemblytools/CheckMaterialStretchDialog.h"

#include "commands/IController.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// Free function with a fixed context name, because the strings are looked up under
// "CheckMaterialStretchDialog" rather than through the class's own tr().
QString translated(const char* text)
{
    return QCoreApplication::translate("CheckMaterialStretchDialog", text);
}

// Clears just the editable flag, so a cell can still be selected. The item is created without an
// owner; the table takes ownership when setItem places it.
QTableWidgetItem* readOnlyItem(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}
} // namespace

// The check runs here, not in exec(): once constructed, items has been reduced and isEmpty() tells
// the caller whether there is anything to show. The dialog itself never puts boards back, so a
// caller whose user presses Cancel has to drop items or restore it.
CheckMaterialStretchDialog::CheckMaterialStretchDialog(QWidget* parent, CollectedEntities& items,
                                                       const int* axis, const double* amount)
    : QDialog(parent)
{
    // Has to come first, since it creates m_table, which is filled below.
    setupUi();
    // A null axis is passed on as -1 and a null amount as 0.0, so neither pointer is dereferenced
    // unchecked. m_refused and m_rows are both filled by this one call.
    shrinkstretch::takeOutRefusedBoards(items, axis ? *axis : -1, amount ? *amount : 0.0,
                                        getController()->getModel(), m_refused, m_rows);
    // setItem ignores rows that don't exist, so the row count is set before the cells.
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
    {
        m_table->setItem(row, 0, readOnlyItem(m_rows[static_cast<size_t>(row)].first));
        m_table->setItem(row, 1, readOnlyItem(m_rows[static_cast<size_t>(row)].second));
    }
}

// Static, so one board can be tested without building a dialog; it needs just the controller's
// current model. On the way out, exceeded names the dimension.
bool CheckMaterialStretchDialog::checkBoard(const CBoard& board, int axis, double amount,
                                            std::string& exceeded)
{
    return shrinkstretch::checkBoard(board, axis, amount, getController()->getModel(), exceeded);
}

void CheckMaterialStretchDialog::setupUi()
{
    setObjectName(QStringLiteral("CheckMaterialStretchDialog"));
    setWindowTitle(translated("Stretching"));
    setWindowModality(Qt::ApplicationModal);
    resize(419, 411);
    setMinimumSize(300, 300);
    setFocusPolicy(Qt::StrongFocus);
    auto* main = new QVBoxLayout(this);
    auto* text =
        new QLabel(translated("These boards cannot be stretched due to material size limitations:"), this);
    text->setObjectName(QStringLiteral("lbl_text"));
    text->setWordWrap(true);
    text->setMargin(5);
    main->addWidget(text);

    // Starts with no rows; the constructor adds one for each refused board.
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("tbl_boards"));
    m_table->setMinimumWidth(282);
    m_table->setHorizontalHeaderLabels({translated("Name"), translated("Exceeded dimension")});
    QHeaderView* header = m_table->horizontalHeader();
    header->setDefaultSectionSize(240);
    header->setMinimumSectionSize(50);
    header->setStretchLastSection(true);
    header->setCascadingSectionResizes(true);
    header->setSortIndicatorShown(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setMinimumSectionSize(19);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(false);
    m_table->setWordWrap(true);
    m_table->setCornerButtonEnabled(true);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main->addWidget(m_table);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    auto* ok = new QPushButton(translated("Stretch"), this);
    ok->setObjectName(QStringLiteral("btn_ok"));
    ok->setMinimumWidth(100);
    auto* cancel = new QPushButton(translated("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    cancel->setMinimumWidth(100);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);
    // The buttons only set the result of exec(). The caller does the stretching, or drops it,
    // after reading that result.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
