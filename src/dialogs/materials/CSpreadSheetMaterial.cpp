#include "CSpreadSheetMaterial.h"

#include "MaterialTableWidget.h"

#include "help/CHelpFilter.h"
#include "platform/UserMessages.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

CSpreadSheetMaterial::CSpreadSheetMaterial(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogMaterial"));
    setWindowTitle(QStringLiteral("Material Database"));
    installEventFilter(new CHelpFilter(QStringLiteral("materialdatabase.html"), this));
    resize(1270, 350);
    auto* grid = new QGridLayout(this);
    auto* column = new QVBoxLayout;
    grid->addLayout(column, 0, 0);
    m_table = new MaterialTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidgetMaterial"));
    m_table->setFrameShadow(QFrame::Sunken);
    column->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    auto makeButton = [this, buttons](const char* name, const char* text)
    {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(button);
        return button;
    };
    m_pushButtonNew = makeButton("pushButtonNew", "New");
    m_pushButtonDublicate = makeButton("pushButtonDublicate", "Duplicate");
    m_pushButtonDelete = makeButton("pushButtonDelete", "Delete");
    m_pushButtonDelete->setShortcut(QKeySequence(QStringLiteral("Del")));
    buttons->addStretch();
    m_okButton = makeButton("okButton", "OK");
    m_cancelButton = makeButton("cancelButton", "Cancel");
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_table->loadMaterials();
    selectionChanged();
    fitToScreen();
    connect(m_pushButtonNew, &QPushButton::clicked, this, &CSpreadSheetMaterial::AddNewItem);
    connect(m_pushButtonDublicate, &QPushButton::clicked, this, &CSpreadSheetMaterial::DublicateItem);
    connect(m_pushButtonDelete, &QPushButton::clicked, this, &CSpreadSheetMaterial::DeleteItem);
    connect(m_okButton, &QPushButton::clicked, this, &CSpreadSheetMaterial::onOK);
    connect(m_table, &MaterialTableWidget::itemSelectionChanged, this,
            &CSpreadSheetMaterial::selectionChanged);
}

void CSpreadSheetMaterial::fitToScreen()
{
    // The form's 350 pixels show three of the 80-pixel rows: open tall enough for eight where the
    // screen has room, and never wider or taller than the screen.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    constexpr int rows = 8;
    const int wanted = height() + (rows - 3) * m_table->verticalHeader()->defaultSectionSize();
    resize(std::min(width(), area.width() - 40),
           std::max(std::min(wanted, area.height() * 9 / 10), std::min(height(), area.height())));
}

void CSpreadSheetMaterial::AddNewItem()
{
    m_table->addNewRow();
}

void CSpreadSheetMaterial::DublicateItem()
{
    m_table->duplicateSelectedRow();
}

void CSpreadSheetMaterial::DeleteItem()
{
    if (m_table->isSelectedMaterialUsed())
    {
        platform::information(
            nullptr, QStringLiteral("Delete Material"),
            QStringLiteral("Selected material cannot be deleted because it is used in a project."));
        return;
    }
    m_table->deleteSelectedRows();
}

void CSpreadSheetMaterial::onOK()
{
    if (m_table->saveChanges())
        accept();
}

void CSpreadSheetMaterial::selectionChanged()
{
    const bool selected = !m_table->getSelectedIndexes().isEmpty();
    m_pushButtonDelete->setEnabled(selected);
    m_pushButtonDublicate->setEnabled(selected);
}
