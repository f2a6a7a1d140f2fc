// The column filter pop-up.
#include "spreadsheets/SHFilterWidget.h"

#include "commands/CApplyFilterCommand.h"
#include "commands/IController.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHModel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SHFilterWidget::SHFilterWidget(SHFilter* filter, QWidget* parent, Qt::WindowFlags flags, SHModel* model)
    : QWidget(parent, flags), m_filter(filter), m_model(model)
{
    setFixedSize(230, 220);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* page = new QFrame(this);
    page->setFixedSize(220, 210);
    layout->addWidget(page);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(page);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    pageLayout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* apply = new QPushButton(tr("Apply"), page);
    auto* cancel = new QPushButton(tr("Cancel"), page);
    apply->setObjectName("applyButton");
    cancel->setObjectName("cancelButton");
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    pageLayout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, &SHFilterWidget::onApplyFilterClicked);
    connect(cancel, &QPushButton::clicked, this, &SHFilterWidget::onCancelFilterClicked);
    connect(m_list, &QListWidget::itemChanged, this, &SHFilterWidget::onItemChanged);
}

int SHFilterWidget::runPopup()
{
    m_result = Open;
    rebuildList();
    show();
    if (m_result == Open)
    {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
    }
    close();
    return m_result;
}

void SHFilterWidget::finish(int result)
{
    if (m_result != Open)
        return;
    m_result = result;
    if (m_loop)
        m_loop->quit();
}

void SHFilterWidget::rebuildList()
{
    if (!m_filter)
        return;
    m_rebuilding = true;
    m_list->clear();
    auto* all = new QListWidgetItem(tr("(Select All)"), m_list, SelectAllType);
    all->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    all->setCheckState(m_filter->isCurrentColumnClear() ? Qt::Checked : Qt::Unchecked);
    new QListWidgetItem(QStringLiteral("---  Values:"), m_list, LabelType);
    for (const QString& value : m_values)
    {
        auto* entry = new QListWidgetItem(value, m_list, ValueType);
        entry->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        entry->setCheckState(m_filter->isValueHidden(value) ? Qt::Unchecked : Qt::Checked);
    }
    m_rebuilding = false;
}

void SHFilterWidget::onItemChanged(QListWidgetItem* item)
{
    if (m_rebuilding || !item)
        return;
    const int current = m_list->currentRow();
    QSignalBlocker blocker(m_list);
    if (current == 0)
    {
        const Qt::CheckState state = m_list->item(0)->checkState();
        for (int i = 1; i < m_list->count(); ++i)
            if (m_list->item(i)->type() != LabelType)
                m_list->item(i)->setCheckState(state);
    }
    else if (current > 0)
    {
        bool allChecked = true;
        for (int i = 1; i < m_list->count(); ++i)
            if (m_list->item(i)->type() == ValueType && m_list->item(i)->checkState() != Qt::Checked)
                allChecked = false;
        m_list->item(0)->setCheckState(allChecked ? Qt::Checked : Qt::Unchecked);
    }
}

void SHFilterWidget::onApplyFilterClicked()
{
    QStringList hidden;
    for (int i = 0; i < m_list->count(); ++i)
    {
        QListWidgetItem* entry = m_list->item(i);
        if (entry->type() == ValueType && entry->checkState() != Qt::Checked)
            hidden << entry->text();
    }
    if (m_filter && m_model)
    {
        auto* command = new CApplyFilterCommand(m_filter->currentColumn(), hidden, m_model->getMode());
        command->setChangeSource(eElementChangeSource::ecsRowFilter);
        getController()->executeCommand(command, nullptr);
    }
    finish(Applied);
}

void SHFilterWidget::onCancelFilterClicked()
{
    finish(Cancelled);
}

bool SHFilterWidget::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowDeactivate:
        finish(Cancelled);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
