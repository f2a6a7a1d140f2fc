#include "CSelectStandardDialog.h"

#include "materialtables/TableItems.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "dataaccess/IEntity.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TW_DEFINE_HOOK(standardNamePrompt, "The standard items' name prompt", "standard items are not named",
               bool(const QString&, const QString&, QString&));

namespace
{
const QString Title = QStringLiteral("Tarnwick");

bool askName(const QString& label, QString& name)
{
    return standardNamePrompt().callOr(false, Title, label, name);
}

QString helpPageOf(int kind)
{
    const std::unique_ptr<IStandardDataProvider> provider = createStandardDataProvider(kind);
    return provider ? provider->getHelpPage() : QString();
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// The open project's units; 2 without a project (or without a controller).
int projectUnits()
{
    IController* controller = getController();
    IModel* model = controller ? controller->getModel() : nullptr;
    return model ? model->getUnits() : 2;
}
} // namespace

CSelectStandardDialog::CSelectStandardDialog(int kind, const QString& title, QWidget* parent)
    : CHelpDialog(helpPageOf(kind), parent), m_provider(createStandardDataProvider(kind))
{
    setObjectName(QStringLiteral("CSelectStandardDialogClass"));
    resize(750, 309);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Standards") : title);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto* upper = new QHBoxLayout;
    upper->setSpacing(6);
    layout->addLayout(upper);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidgetStandards"));
    upper->addWidget(m_table);
    auto* side = new QVBoxLayout;
    side->setSpacing(0);
    side->setContentsMargins(0, 0, 0, 0);
    upper->addLayout(side);
    m_labelPreview = new QLabel(this);
    m_labelPreview->setObjectName(QStringLiteral("labelPreview"));
    m_labelPreview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_labelPreview->setMinimumSize(247, 247);
    m_labelPreview->setMaximumSize(247, 247);
    m_labelPreview->setFrameShape(QFrame::Box);
    side->addWidget(m_labelPreview);
    side->addStretch();
    auto* lower = new QHBoxLayout;
    lower->setSpacing(6);
    layout->addLayout(lower);
    lower->addStretch();
    auto makeButton = [this, lower](const char* name, const char* text)
    {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::fromLatin1(name));
        lower->addWidget(button);
        return button;
    };
    m_pushRenameButton = makeButton("pushRenameButton", "Rename");
    m_pushRenameButton->setAutoDefault(false);
    m_pushDeleteButton = makeButton("pushDeleteButton", "Delete");
    m_pushButtonOk = makeButton("pushButtonOk", "OK");
    m_pushButtonOk->setDefault(true);
    m_pushButtonCancel = makeButton("pushButtonCancel", "Cancel");

    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setColumnCount(8);
    const char* const headers[] = {"Name", "Bottom", "Left", "Front", "Height", "Width", "Depth", "Notes"};
    const int widths[] = {100, 70, 70, 70, 70, 70, 70, 150};
    for (int column = 0; column < 8; ++column)
        setTableHeader(m_table, column, widths[column], QString::fromLatin1(headers[column]));
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CSelectStandardDialog::onSelectionChanged);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &CSelectStandardDialog::onRename);
    connect(m_pushButtonOk, &QPushButton::clicked, this, &CSelectStandardDialog::onOk);
    connect(m_pushButtonCancel, &QPushButton::clicked, this, &CSelectStandardDialog::onCancel);
    connect(m_pushRenameButton, &QPushButton::clicked, this, &CSelectStandardDialog::onRename);
    connect(m_pushDeleteButton, &QPushButton::clicked, this, &CSelectStandardDialog::onDelete);
    updateButtons();
}

CSelectStandardDialog::~CSelectStandardDialog() = default;

bool CSelectStandardDialog::askNameInBox(const QString& title, const QString& label, QString& name)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(nullptr, title, label, QLineEdit::Normal, name, &ok, Qt::Dialog);
    if (ok)
        name = answer;
    return ok;
}

void CSelectStandardDialog::setNamePrompt(NamePrompt prompt)
{
    standardNamePrompt().install(prompt ? std::move(prompt) : NamePrompt(&askNameInBox));
}

void CSelectStandardDialog::setManageMode(bool manage)
{
    m_pushButtonCancel->setVisible(!manage);
}

void CSelectStandardDialog::fillTable(bool withPictures)
{
    if (m_provider)
    {
        m_provider->load(withPictures, false);
        // Items of the project's unit system first: the native sizes are the likely choice.
        m_provider->listFirst(projectUnits());
    }
    m_table->clearContents();
    m_table->setRowCount(0);
    for (int index = 0; m_provider && index < m_provider->getCount(); ++index)
    {
        int key = -1;
        IEntity* entity = m_provider->getAt(index, key);
        m_table->insertRow(index);
        fillRow(index, entity, key);
    }
    updateButtons();
}

void CSelectStandardDialog::fillRow(int row, IEntity* entity, int key)
{
    setReadOnlyTableItem(m_table, row, 0, m_provider->getName(entity), key);
    const double* location = m_provider->getLocation(entity);
    const double* dimensions = m_provider->getDimensions(entity);
    for (int i = 0; i < 3; ++i)
    {
        setReadOnlyTableItem(m_table, row, 1 + i, location ? numberText(location[i]) : QString(), key);
        setReadOnlyTableItem(m_table, row, 4 + i, dimensions ? numberText(dimensions[i]) : QString(), key);
    }
    setReadOnlyTableItem(m_table, row, 7, m_provider->getNotes(entity), key);
}

int CSelectStandardDialog::getSelectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

IEntity* CSelectStandardDialog::getSelectedEntity(bool loadChildren)
{
    const int row = getSelectedRow();
    if (!m_provider || row < 0 || row >= m_provider->getCount())
        return nullptr;
    int key = -1;
    IEntity* entity = m_provider->getAt(row, key);
    if (entity && loadChildren)
    {
        if (IDatabase* database = currentDatabase())
        {
            database->open();
            entity->loadChildren(database, false);
            database->close();
        }
    }
    return entity;
}

std::unique_ptr<IEntity> CSelectStandardDialog::copySelectedForInsert()
{
    IEntity* entity = getSelectedEntity(true);
    return entity ? m_provider->copyForInsert(entity, projectUnits()) : nullptr;
}

void CSelectStandardDialog::updateButtons()
{
    const bool rows = m_table->rowCount() > 0;
    m_pushRenameButton->setEnabled(rows);
    m_pushDeleteButton->setEnabled(rows);
}

void CSelectStandardDialog::onOk()
{
    accept();
}

void CSelectStandardDialog::onCancel()
{
    reject();
}

void CSelectStandardDialog::onSelectionChanged()
{
    IEntity* entity = getSelectedEntity(false);
    QPixmap* picture = entity ? m_provider->getPreviewImage(entity) : nullptr;
    if (!picture || picture->isNull())
    {
        m_labelPreview->clear();
        return;
    }
    m_labelPreview->setPixmap(picture->scaled(m_labelPreview->width(), m_labelPreview->height(),
                                              Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool CSelectStandardDialog::nameShown(const QString& name) const
{
    for (int row = 0; row < m_table->rowCount(); ++row)
    {
        if (m_table->item(row, 0) && m_table->item(row, 0)->text() == name)
            return true;
    }
    return false;
}

void CSelectStandardDialog::onRename()
{
    const int row = getSelectedRow();
    if (!m_provider || row < 0 || row >= m_provider->getCount())
        return;
    int key = -1;
    IEntity* entity = m_provider->getAt(row, key);
    const QString current = m_provider->getName(entity);
    QString name = current;
    bool confirmed = askName(QStringLiteral("Rename standard assembly."), name);
    while (confirmed && !name.isEmpty())
    {
        if (name == current)
            return;
        if (!nameShown(name))
        {
            m_provider->setName(entity, name);
            if (m_provider->save(entity))
            {
                m_table->item(row, 0)->setText(name);
            }
            else
            {
                // The item keeps its stored name, as the table shows.
                m_provider->setName(entity, current);
                platform::critical(nullptr, Title,
                                   QStringLiteral("Error while saving new name. Rename failed."));
            }
            return;
        }
        const QString label = QStringLiteral("Name '") + name +
                              QStringLiteral("' already in use. Please provide a different name.");
        name = current;
        confirmed = askName(label, name);
    }
}

void CSelectStandardDialog::onDelete()
{
    const int row = getSelectedRow();
    if (!m_provider || row < 0 || row >= m_provider->getCount())
        return;
    int key = -1;
    IEntity* entity = m_provider->getAt(row, key);
    const QString name = m_provider->getName(entity);
    const platform::MessageButton answer =
        platform::question(nullptr, Title,
                           QStringLiteral("Are you sure you want to permanently delete '") + name +
                               QStringLiteral("' from your database?"),
                           platform::Yes | platform::Cancel);
    if (answer != platform::Yes)
        return;
    if (!m_provider->remove(key, entity))
    {
        // The row stays: the item is still stored.
        platform::critical(nullptr, Title,
                           QStringLiteral("Error while deleting '") + name +
                               QStringLiteral("'. Delete failed."));
        return;
    }
    m_table->removeRow(row);
    updateButtons();
}
