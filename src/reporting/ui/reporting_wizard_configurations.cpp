// The report wizard's named configurations: choosing, applying, saving and deleting them.
#include "reporting/data/CReportConfigurationEntry.h"
#include "reporting/data/CReportFieldList.h"
#include "reporting/data/CReportIcons.h"
#include "reporting/data/CReportOrderList.h"
#include "reporting/data/CReportSettings.h"
#include "reporting/data/CTableReportSettings.h"
#include "reporting/ui/reporting_wizard.h"

#include "appcore/CApplicationSettings.h"
#include "platform/UserMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace reporting
{
namespace
{
// Fills the configuration box from the settings section of one report kind, puts a stored entry
// back into the wizard's controls, and turns the controls into an entry again. The first item of
// the box is a marker text rather than an entry; choosing it makes the box editable so that a new
// name can be typed. Loading comes first, because choosing and saving return at once while
// m_configurations is null. Saving changes the section in memory before the settings file is
// written.
const QString kNewConfiguration = QStringLiteral("--new configuration--");
} // namespace

// Leaves m_configurations pointing either at the store's section for this kind or at an empty one
// owned by the wizard, so the names can be read without another null check.
void reporting_wizard::loadConfigurations(int kind)
{
    CReportSettings* settings = CReportSettings::getInstance();
    m_configurations =
        kind == PartsList ? settings->getPartsListSettings() : settings->getPurchaseListSettings();
    if (!m_configurations)
    {
        // m_configurations is a plain pointer, so m_ownSection has to keep the new section alive
        // until on_save hands it to the store.
        m_ownSection = std::make_unique<CTableReportSettings>();
        m_configurations = m_ownSection.get();
    }
    m_configurationBox->clear();
    m_configurationBox->addItem(kNewConfiguration);
    m_configurationBox->addItems(m_configurations->getEntryNames());
    // Adding the first item to an empty combo box selects it; this undoes that, so no
    // configuration counts as chosen before the user picks one.
    m_configurationBox->setCurrentIndex(-1);
}

void reporting_wizard::enterNewConfigurationMode()
{
    m_saveButton->setEnabled(true);
    m_newButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    // Must come before setEditText, which has no effect on a box that is not editable.
    m_configurationBox->setEditable(true);
    m_configurationBox->setCurrentIndex(-1);
    m_configurationBox->setEditText(QString());
}

void reporting_wizard::on_new_configuration()
{
    m_configurationBox->setEditText(QString());
    on_configuration_choose(kNewConfiguration);
}

void reporting_wizard::on_configuration_choose(const QString& name)
{
    if (!m_configurations)
        return;
    if (name == kNewConfiguration)
    {
        enterNewConfigurationMode();
        return;
    }
    m_saveButton->setEnabled(true);
    m_newButton->setEnabled(true);
    m_deleteButton->setEnabled(true);
    m_configurationBox->setEditable(false);
    // applyConfiguration looks captions up in the available list alone, so a column still selected
    // from the previous choice would not be found there.
    on_all_selected_columns_remove();
    if (const CReportConfigurationEntry* entry = m_configurations->findEntry(name))
        applyConfiguration(entry);
}

void reporting_wizard::applyConfiguration(const ::CReportConfigurationEntry* entry)
{
    if (const CReportFieldList* fields = entry->getFields())
    {
        for (const QString& caption : fields->getCaptions())
        {
            const QList<QListWidgetItem*> found = m_available->findItems(caption, Qt::MatchExactly);
            // A caption that the available list does not hold, such as one saved for a column the
            // report lacks, is passed over and the rest are still applied.
            if (found.isEmpty())
                continue;
            m_selected->addItem(caption);
            // takeItem gives up the list's ownership of the item, so it has to be deleted here.
            delete m_available->takeItem(m_available->row(found.front()));
        }
        refreshSortingBoxes();
    }
    if (const CReportOrderList* order = entry->getOrderBy())
    {
        const ReportOrderList fields = order->getFields();
        // Stops at the shorter of the saved fields and the sorting rows. A field whose caption is
        // not in its box leaves that row as it is, and later fields keep their own row numbers.
        for (int row = 0; row < fields.size() && row < m_sortingRows.size(); ++row)
        {
            const SortingRow& sorting = m_sortingRows.at(row);
            const int index = sorting.box->findText(fields.at(row).caption);
            if (index < 0)
                continue;
            sorting.box->setEnabled(true);
            sorting.button->setEnabled(true);
            sorting.box->setCurrentIndex(index);
            setRowDirection(row, fields.at(row).ascending);
        }
    }
    m_filterText->setPlainText(entry->getWhereClause());
}

void reporting_wizard::on_save()
{
    if (!m_configurations)
        return;
    // Copied before the box is changed: making the box non-editable discards the typed text.
    const QString name = m_configurationBox->currentText();
    if (name.isEmpty())
    {
        platform::warning(this, QStringLiteral("Configuration name is blank"),
                          QStringLiteral("Configuration name can not be blank"));
        return;
    }
    CReportConfigurationEntry* entry = m_configurations->findEntry(name);
    if (entry)
    {
        platform::MessageRequest request;
        request.kind = platform::MessageKind::Information;
        request.parent = this;
        request.title = QStringLiteral("Overwrite configuration?");
        request.text = QStringLiteral("Do you want to overwrite ") + name + QStringLiteral(" configuration?");
        request.buttons = platform::Yes | platform::No;
        if (platform::showMessage(request) != platform::Yes)
            return;
    }
    else
    {
        entry = new CReportConfigurationEntry();
        entry->setName(name);
        m_configurations->addEntry(entry);
        m_configurationBox->setEditable(false);
        m_configurationBox->addItem(name);
        m_configurationBox->setCurrentIndex(m_configurationBox->findText(name));
    }
    m_newButton->setEnabled(true);
    m_deleteButton->setEnabled(true);
    m_configurationBox->setEditable(false);
    entry->setWhereClause(filterText());
    auto* fields = new CReportFieldList();
    fields->setCaptions(selectedColumns(true));
    entry->setFields(fields);
    ReportOrderList order;
    // Disabled rows are left out. A row without a recorded direction is saved as ascending.
    for (int row = 0; row < m_sortingRows.size(); ++row)
        if (m_sortingRows.at(row).box->isEnabled())
            order.append(
                ReportOrderField{m_sortingRows.at(row).box->currentText(), m_ascending.value(row, true)});
    auto* orderList = new CReportOrderList();
    orderList->setFields(order);
    entry->setOrderBy(orderList);
    CReportSettings* settings = CReportSettings::getInstance();
    // A section of the wizard's own goes to the store; the store's own section is already there.
    if (m_ownSection)
    {
        // release() leaves m_ownSection null, so a later save does not hand the section over
        // twice; m_configurations still points to the same object.
        CTableReportSettings* section = m_ownSection.release();
        if (m_kind == PartsList)
            settings->setPartsListSettings(section);
        else
            settings->setPurchaseListSettings(section);
    }
    // By now the entry is already changed in memory, so a failed write does not undo the new
    // columns, filter and order there.
    if (!settings->save(getReportSettingsFilePath()))
    {
        platform::warning(
            this, QStringLiteral("Save failed"),
            QStringLiteral("Failed to save configuration ") + name +
                QStringLiteral("\nPlease make sure that the report settings file can be written."));
        return;
    }
    platform::information(this, QStringLiteral("Configuration saved"),
                          QStringLiteral("Configuration ") + name + QStringLiteral(" successfully saved"));
}

void reporting_wizard::on_delete()
{
    const QString name = m_configurationBox->currentText();
    if (name.isEmpty())
        return;
    CReportSettings* settings = CReportSettings::getInstance();
    const bool removed = m_kind == PartsList
                             ? settings->removePartsListConfiguration(name, getReportSettingsFilePath())
                             : settings->removePurchaseListConfiguration(name, getReportSettingsFilePath());
    // The store has told the user why a configuration it could not remove stays.
    if (!removed && m_configurations && m_configurations->findEntry(name))
        return;
    // findText gives -1 for a name the box does not list, and removeItem ignores such an index.
    m_configurationBox->removeItem(m_configurationBox->findText(name));
}
} // namespace reporting
