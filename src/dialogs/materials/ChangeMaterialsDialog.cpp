// Planning replacement materials for the open project.
#include "ChangeMaterialsDialog.h"

#include "ChangeMaterialsDelegate.h"
#include "TextureIconCache.h"
#include "materialtables/EnumerationTexts.h"

#include "commands/CInsertMaterialsModeCommand.h"
#include "commands/ChangeMaterialsCommand.h"
#include "commands/IController.h"
#include "dataaccess/ITexture.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CTexture.h"
#include "model/IModel.h"
#include "model/MaterialPreview.h"
#include "platform/UserMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <tuple>

#include <memory>

namespace
{
IModel* currentModel()
{
    IController* controller = getController();
    return controller ? controller->getModel() : nullptr;
}

QTableWidgetItem* fixedItem(const QString& text = QString())
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

ChangeMaterialsDialog::ChangeMaterialsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangeMaterialsDialogClass"));
    setWindowTitle(QStringLiteral("Change Materials "));
    resize(908, 484);
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    layout->addLayout(upper);
    auto* left = new QVBoxLayout;
    upper->addLayout(left);
    m_checkProject = new QCheckBox(QStringLiteral("Project Mode"), this);
    m_checkProject->setObjectName(QStringLiteral("checkProject"));
    left->addWidget(m_checkProject);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listAssemblies"));
    m_list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_list->setMaximumWidth(190);
    left->addWidget(m_list);
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblMaterials"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"),
                                        QStringLiteral("Boards"), QStringLiteral("Old Material"),
                                        QStringLiteral("New Material"), QStringLiteral("New Name"),
                                        QStringLiteral("Price")});
    const int widths[] = {120, 80, 80, 80, 110, 120, 50};
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setColumnWidth(column, widths[column]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(80);
    m_table->setIconSize(QSize(80, 80));
    upper->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    collectMaterials();
    m_table->setItemDelegate(new ChangeMaterialsDelegate(this));
    connect(ok, &QPushButton::clicked, this, &ChangeMaterialsDialog::OnApplyMaterialChanges);
    connect(m_checkProject, &QCheckBox::stateChanged, this, &ChangeMaterialsDialog::OnToggleProjectMode);
    connect(m_list, &QListWidget::itemClicked, this, &ChangeMaterialsDialog::OnChangeAssembly);
    m_checkProject->setChecked(true);
}

QComboBox* ChangeMaterialsDialog::textureBox(int row) const
{
    return qobject_cast<QComboBox*>(m_table->cellWidget(row, ColNewMaterial));
}

QString ChangeMaterialsDialog::bumpName(const QString& name)
{
    // A name that ends in a fraction ("Maple Ply 3/4") names a thickness: its digits are never counted up.
    int start = name.size();
    while (start > 0 && (name[start - 1].isDigit() || name[start - 1] == QLatin1Char('/')))
        --start;
    const bool fraction = name.mid(start).contains(QLatin1Char('/'));
    if (!fraction && !name.isEmpty() && name.back().isDigit() && name.back().digitValue() >= 0)
        return name.left(name.size() - 1) + QString::number(name.back().digitValue() + 1);
    return name + QStringLiteral("_1");
}

void ChangeMaterialsDialog::collectMaterials()
{
    IModel* model = currentModel();
    CProject* project = model ? model->getProject() : nullptr;
    if (project)
    {
        for (int a = 0; a < project->CAssemblyMixinCollection::getCount(); ++a)
        {
            int key = -1;
            CAssembly* assembly = project->CAssemblyMixinCollection::getAt(a, key);
            if (!assembly)
                continue;
            const std::string name = assembly->getName();
            addGroup(name, groupBoardsByMaterial(*assembly));
            collectHardwareGroups(name, *assembly);
            for (int d = 0; d < assembly->CDoorMixinCollection::getCount(); ++d)
            {
                CDoor* door = assembly->CDoorMixinCollection::getAt(d, key);
                const std::string doorName = name + "::" + door->getName();
                addGroup(doorName, groupBoardsByMaterial(*door));
                collectHardwareGroups(doorName, *door);
            }
            for (int d = 0; d < assembly->CDrawerMixinCollection::getCount(); ++d)
            {
                CDrawer* drawer = assembly->CDrawerMixinCollection::getAt(d, key);
                const std::string drawerName = name + "::" + drawer->getName();
                addGroup(drawerName, groupBoardsByMaterial(*drawer));
                collectHardwareGroups(drawerName, *drawer);
            }
        }
    }
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
}

void ChangeMaterialsDialog::collectHardwareGroups(const std::string& prefix,
                                                  CHardwareMixinCollection& hardware)
{
    for (int h = 0; h < hardware.getCount(); ++h)
    {
        int key = -1;
        CHardware* item = hardware.getAt(h, key);
        if (item)
            addGroup(prefix + "::" + item->getName(), groupBoardsByMaterial(*item));
    }
}

void ChangeMaterialsDialog::addGroup(const std::string& name, BoardGroupMap group)
{
    if (group.empty())
        return;
    m_groups.emplace(name, std::move(group));
    auto* item = new QListWidgetItem(QString::fromStdString(name), m_list);
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
}

ChangeMaterialsDialog::BoardGroupMap
ChangeMaterialsDialog::groupBoardsByMaterial(CBoardMixinCollection& boards) const
{
    BoardGroupMap group;
    IModel* model = currentModel();
    for (IBoard* board : boards.getCollection().toVector())
    {
        // A board whose material the model does not know has nothing to replace.
        IMaterial* material = model ? model->getMaterialById(board->getMaterialId()) : nullptr;
        if (!material)
            continue;
        auto entry = std::find_if(group.begin(), group.end(),
                                  [material](const auto& e) { return e.first == material; });
        if (entry == group.end())
            group.push_back({material, {board}});
        else
            entry->second.push_back(board);
    }
    return group;
}

void ChangeMaterialsDialog::fillAllGroups()
{
    fillMaterialsTable(std::string(), true);
    for (const auto& group : m_groups)
        fillMaterialsTable(group.first, false);
}

QComboBox* ChangeMaterialsDialog::makeTextureBox(bool bulk, int row)
{
    auto* box = new QComboBox;
    box->setMaxVisibleItems(4);
    fillTextureCombo(box, 80, 80);
    // Colours are added where textures are managed; a plan needs a stored texture.
    const int addColor = box->findData(TextureIconCache::AddColorId);
    if (addColor >= 0)
        box->removeItem(addColor);
    box->setProperty("is_bulk", bulk);
    box->setProperty("index", row);
    return box;
}

void ChangeMaterialsDialog::AddBulkRow()
{
    m_table->insertRow(0);
    m_table->setRowHeight(0, 80);
    m_table->setItem(0, ColName, new QTableWidgetItem(QStringLiteral("All Materials")));
    for (int column : {ColType, ColBoards, ColOldMaterial})
        m_table->setItem(0, column, fixedItem());
    QComboBox* box = makeTextureBox(true, 0);
    m_table->setCellWidget(0, ColNewMaterial, box);
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ChangeMaterialsDialog::OnBulkTextureChanged);
    m_table->setItem(0, ColNewName, new QTableWidgetItem(QString()));
    m_table->setItem(0, ColPrice, new QTableWidgetItem(QStringLiteral("0")));
}

void ChangeMaterialsDialog::fillMaterialsTable(const std::string& name, bool clear)
{
    disconnect(m_table, &QTableWidget::cellChanged, this, &ChangeMaterialsDialog::OnCellChanged);
    if (clear)
    {
        m_shownGroups.clear();
        m_table->setRowCount(0);
    }
    auto group = m_groups.find(name);
    if (!name.empty() && group != m_groups.end())
    {
        if (m_table->rowCount() == 0)
            AddBulkRow();
        std::vector<const MaterialReplacement*> planned;
        IModel* model = currentModel();
        CProject* project = model ? model->getProject() : nullptr;
        if (project && project->isInsertMaterialsMode())
        {
            for (const auto& entry : project->getMaterialReplacements())
                if (entry.first.groupName == name)
                    planned.push_back(&entry.first);
        }
        m_shownGroups.push_back(name);
        int row = m_table->rowCount();
        m_table->setRowCount(row + static_cast<int>(group->second.size()));
        int k = 0;
        for (const auto& [material, boards] : group->second)
        {
            m_table->setRowHeight(row, 80);
            m_table->setItem(row, ColName,
                             fixedItem(QString::fromStdString(name + "::" + material->getName())));
            m_table->setItem(row, ColType,
                             fixedItem(codeTextOrNotice(materialTypeText, material->getMaterialType())));
            auto* button = new QPushButton(QStringLiteral("Show\nBoards"));
            button->setProperty("row", k);
            button->setProperty("assembly", QByteArray::fromStdString(name));
            connect(button, &QPushButton::clicked, this, &ChangeMaterialsDialog::OnShowBoards);
            m_table->setCellWidget(row, ColBoards, button);
            QTableWidgetItem* old = fixedItem();
            old->setIcon(TextureIconCache::instance().getIcon(material->getTextureId()));
            m_table->setItem(row, ColOldMaterial, old);
            QComboBox* box = makeTextureBox(false, row);
            int textureId = material->getTextureId();
            for (const MaterialReplacement* entry : planned)
            {
                if (entry->newMaterial && entry->newMaterial->getDatabaseId() == material->getDatabaseId() &&
                    entry->texture)
                {
                    textureId = entry->texture->getDatabaseId();
                    break;
                }
            }
            const int position = box->findData(textureId);
            box->setCurrentIndex(position >= 0 ? position : 0);
            connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                    &ChangeMaterialsDialog::OnBulkTextureChanged);
            m_table->setCellWidget(row, ColNewMaterial, box);
            m_table->setItem(row, ColNewName, new QTableWidgetItem(QString()));
            m_table->setItem(row, ColPrice, new QTableWidgetItem(QStringLiteral("0")));
            ++row;
            ++k;
        }
    }
    connect(m_table, &QTableWidget::cellChanged, this, &ChangeMaterialsDialog::OnCellChanged);
}

void ChangeMaterialsDialog::OnToggleProjectMode(int state)
{
    if (state == Qt::Checked)
    {
        fillAllGroups();
        m_list->clearSelection();
        m_list->setEnabled(false);
    }
    else
    {
        OnChangeAssembly(nullptr);
    }
}

void ChangeMaterialsDialog::OnChangeAssembly(QListWidgetItem*)
{
    m_list->setEnabled(true);
    fillMaterialsTable(std::string(), true);
    for (QListWidgetItem* item : m_list->selectedItems())
        fillMaterialsTable(item->data(Qt::UserRole).toByteArray().toStdString(), false);
}

void ChangeMaterialsDialog::OnCellChanged(int row, int column)
{
    if (row != 0)
        return;
    QTableWidgetItem* edited = m_table->item(row, column);
    const QString text = edited ? edited->text() : QString();
    disconnect(m_table, &QTableWidget::cellChanged, this, &ChangeMaterialsDialog::OnCellChanged);
    // A name typed here is the name typed into every row: rows that replace the same material then
    // share one new material, as when the name is typed row by row.
    for (int i = 1; i < m_table->rowCount(); ++i)
    {
        if (QTableWidgetItem* item = m_table->item(i, column))
            item->setText(text);
        else
            m_table->setItem(i, column, new QTableWidgetItem(text));
    }
    connect(m_table, &QTableWidget::cellChanged, this, &ChangeMaterialsDialog::OnCellChanged);
}

void ChangeMaterialsDialog::OnBulkTextureChanged(int index)
{
    auto* sender = qobject_cast<QComboBox*>(this->sender());
    if (!sender || index == 0 || !sender->property("is_bulk").toBool())
        return;
    for (int row = 1; row < m_table->rowCount(); ++row)
    {
        if (QComboBox* box = textureBox(row))
        {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(index);
        }
    }
}

void ChangeMaterialsDialog::OnShowBoards()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const auto group = m_groups.find(button->property("assembly").toByteArray().toStdString());
    const int k = button->property("row").toInt();
    if (group == m_groups.end() || k < 0 || k >= static_cast<int>(group->second.size()))
        return;
    QDialog dialog;
    dialog.setMinimumSize(256, 256);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    layout->addWidget(list);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    for (IBoard* board : group->second[static_cast<size_t>(k)].second)
        list->insertItem(std::max(0, list->currentRow()), QString::fromStdString(board->getName()));
    dialog.exec();
}

void ChangeMaterialsDialog::OnApplyMaterialChanges()
{
    IModel* model = currentModel();
    CProject* project = model ? model->getProject() : nullptr;
    MaterialReplacementList plan;
    QSet<QString> usedInRun;
    // Rows given the same new name for the same old material, texture and price share one new material.
    std::map<std::tuple<QString, int, int, double>, std::shared_ptr<CMaterial>> shared;
    QSet<QString> existing;
    if (model)
    {
        for (IMaterial* material : model->getMaterials().toVector())
            existing.insert(QString::fromStdString(material->getName()));
    }
    int row = 1;
    for (const std::string& name : m_shownGroups)
    {
        const BoardGroupMap& group = m_groups.at(name);
        for (const auto& [material, boards] : group)
        {
            const int thisRow = row++;
            QComboBox* box = textureBox(thisRow);
            if (!box)
                continue;
            if (box->currentIndex() <= 0)
            {
                platform::warning(
                    this, QStringLiteral("Textures set to \"None\""),
                    QStringLiteral("Some of the Textures are set to \"None\". Please review your textures"));
                return;
            }
            const int textureId = box->currentData().toInt();
            if (textureId == material->getTextureId())
                continue;
            const QString priceText =
                m_table->item(thisRow, ColPrice) ? m_table->item(thisRow, ColPrice)->text() : QString();
            bool isNumber = false;
            const double price = priceText.trimmed().toDouble(&isNumber);
            if (!isNumber)
            {
                platform::warning(
                    this, QStringLiteral("Price"),
                    QStringLiteral("Row %1: the price '%2' is not a number.").arg(thisRow).arg(priceText));
                return;
            }
            CTexture* texture = model->getTextureById(textureId);
            if (!texture)
            {
                platform::warning(this, QStringLiteral("Texture"),
                                  QStringLiteral("Row %1: the chosen texture is not loaded.").arg(thisRow));
                return;
            }
            QString newName =
                m_table->item(thisRow, ColNewName) ? m_table->item(thisRow, ColNewName)->text() : QString();
            if (newName.isEmpty())
                newName = QString::fromStdString(material->getName()) + QStringLiteral("::") +
                          QString::fromStdString(materialpreview::engineTextureName(*texture));
            const auto sharing = std::make_tuple(newName, material->getDatabaseId(), textureId, price);
            std::shared_ptr<CMaterial>& newMaterial = shared[sharing];
            if (!newMaterial)
            {
                // Unique among all materials and among the other new materials of this run.
                while (existing.contains(newName) || usedInRun.contains(newName))
                    newName = bumpName(newName);
                usedInRun.insert(newName);
                auto* source = dynamic_cast<CMaterial*>(material);
                newMaterial = source ? std::make_shared<CMaterial>(*source) : std::make_shared<CMaterial>();
                newMaterial->setTextureId(textureId);
                newMaterial->setName(newName.toStdString());
                newMaterial->setCostPerUnits(price);
                newMaterial->setCostUpdateDate(QDate::currentDate());
            }
            MaterialReplacement key;
            key.serial = MaterialReplacement::nextSerial();
            key.groupName = name;
            key.texture = texture;
            key.newMaterial = newMaterial;
            auto [entry, inserted] = plan.emplace(key, boards);
            if (!inserted)
                entry->second.insert(entry->second.end(), boards.begin(), boards.end());
        }
    }
    m_lastPlan = plan;
    if (IController* controller = getController(); controller && project)
    {
        if (project->isInsertMaterialsMode())
            controller->executeCommand(new ChangeMaterialsCommand(plan), nullptr);
        else
            controller->executeCommand(new CInsertMaterialsModeCommand(plan), nullptr);
    }
    accept();
}
