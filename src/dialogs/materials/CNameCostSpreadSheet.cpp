#include "CNameCostSpreadSheet.h"

#include "NameCostRowDelegate.h"
#include "materialtables/TableItems.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "platform/UserMessages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>

#include <set>

CNameCostSpreadSheet::CNameCostSpreadSheet(QWidget* parent, const char* formName, const char* title,
                                           const char* tableName)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(QString::fromLatin1(title));
    resize(401, 170);
    setMinimumWidth(401);
    auto* outer = new QGridLayout(this);
    auto* inner = new QGridLayout;
    outer->addLayout(inner, 0, 0);
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QString::fromLatin1(tableName));
    m_table->setFrameShadow(QFrame::Sunken);
    inner->addWidget(m_table, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    inner->addLayout(buttons, 1, 0);
    auto makeButton = [this, buttons](const char* name, const char* text)
    {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(button);
        return button;
    };
    m_pushButtonNew = makeButton("pushButtonNew", "New");
    m_pushButtonDelete = makeButton("pushButtonDelete", "Delete");
    m_pushButtonDelete->setShortcut(QKeySequence(QStringLiteral("Del")));
    buttons->addStretch();
    m_okButton = makeButton("okButton", "OK");
    m_cancelButton = makeButton("cancelButton", "Cancel");
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTableHeader(m_table, 0, 150, QStringLiteral("Name"));
    setTableHeader(m_table, 1, 225, QStringLiteral("Hourly Cost"));
    m_table->setItemDelegate(new NameCostRowDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_pushButtonNew, &QPushButton::pressed, this, &CNameCostSpreadSheet::AddNewItem);
    connect(m_pushButtonDelete, &QPushButton::pressed, this, &CNameCostSpreadSheet::DeleteItem);
    connect(m_okButton, &QPushButton::clicked, this, &CNameCostSpreadSheet::onOK);
}

void CNameCostSpreadSheet::loadRows(const std::vector<Row>& rows)
{
    m_table->clearContents();
    m_table->setRowCount(0);
    for (const Row& row : rows)
    {
        const int index = m_table->rowCount();
        m_table->insertRow(index);
        const QString name = QString::fromStdString(row.name);
        createTableItem(m_table, index, 0, name, row.id, name);
        // Money with its two decimals.
        createTableItem(m_table, index, 1, QString::number(row.hourlyCost, 'f', 2), row.id, row.hourlyCost);
    }
}

void CNameCostSpreadSheet::AddNewItem()
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->selectRow(row);
}

void CNameCostSpreadSheet::DeleteItem()
{
    std::set<int> rows;
    for (QTableWidgetItem* item : m_table->selectedItems())
    {
        const int id = item->data(Qt::UserRole).toInt();
        if (id != 0)
            m_idsToDelete[id] = id;
        rows.insert(item->row());
    }
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_table->removeRow(*row);
}

bool CNameCostSpreadSheet::onOK()
{
    commitOpenEditor(m_table);
    if (!saveRows())
    {
        platform::critical(
            this, QStringLiteral("Error"),
            QStringLiteral("The changes could not be saved. Nothing was changed in the database."));
        return false;
    }
    accept();
    return true;
}

bool CNameCostSpreadSheet::saveRows()
{
    IDatabase* database = currentDatabase();
    if (!database || !database->open())
        return false;
    if (!database->transaction())
    {
        database->close();
        return false;
    }
    auto fail = [database]
    {
        database->rollback();
        database->close();
        return false;
    };
    for (const auto& entry : m_idsToDelete)
    {
        if (!deleteRecord(database, entry.first))
            return fail();
    }
    for (int index = 0; index < m_table->rowCount(); ++index)
    {
        QTableWidgetItem* nameItem = m_table->item(index, 0);
        QTableWidgetItem* costItem = m_table->item(index, 1);
        Row row;
        row.id = nameItem ? nameItem->data(Qt::UserRole).toInt() : 0;
        const QString name = nameItem ? nameItem->data(Qt::UserRole + 1).toString() : QString();
        row.name = name.toStdString();
        row.hourlyCost = costItem ? costItem->data(Qt::UserRole + 1).toDouble() : 0.0;
        // A new row whose name was never entered is no record.
        if (row.id == 0 && name.trimmed().isEmpty())
            continue;
        if (!saveRecord(database, row))
            return fail();
    }
    if (!database->commit())
        return fail();
    database->close();
    return true;
}
