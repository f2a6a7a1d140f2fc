// The material table of one group with its texture picture.
#include "dialogs/boarddetails/CSelectMaterialWidget.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialCustomService.h"
#include "dialogs/materials/MaterialTableWidget.h"
#include "materialtables/TableItems.h"
#include "model/CTexture.h"
#include "model/IModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Shows the materials of one group as table rows next to an 80 by 80 picture of the selected one's
// texture. The constructor only builds the empty table and label, so fillTable has to run before a
// material can be selected or read back. fillTable reads the group from the current database,
// sorts it into m_rows and writes one table row per entry, which makes the table row number the
// index into m_rows. Selecting a row, by the user or through selectMaterial, triggers
// onSelectionChanged, which looks the material up by that index and fetches its texture from the
// open model.
CSelectMaterialWidget::CSelectMaterialWidget(QWidget* parent)
    : QWidget(parent), m_table(new QTableWidget(this)), m_preview(new QLabel(this))
{
    setObjectName(QStringLiteral("CSelectMaterialWidgetClass"));
    setWindowTitle(QStringLiteral("Standard Materials"));
    resize(600, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    outer->addLayout(row);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With whole rows and single selection there is at most one selected row, which
    // getSelectedMaterial relies on when it takes just the first range.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    row->addWidget(m_table);
    auto* pictureColumn = new QVBoxLayout;
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    m_preview->setFixedSize(80, 80);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setAlignment(Qt::AlignCenter);
    pictureColumn->addWidget(m_preview);
    pictureColumn->addStretch();
    row->addLayout(pictureColumn);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CSelectMaterialWidget::onSelectionChanged);
}

CSelectMaterialWidget::~CSelectMaterialWidget() = default;

void CSelectMaterialWidget::fillTable(int materialGroup, int columns)
{
    struct ColumnSpec
    {
        int flag;
        int width;
        const char* caption;
    };
    // The order here fixes the column order on screen; the bits of the mask only decide which
    // entries appear.
    static const ColumnSpec columnSet[] = {{ColumnName, 80, "Name"},
                                           {ColumnThickness, 80, "Thickness"},
                                           {ColumnWidth, 80, "Width"},
                                           {ColumnLength, 80, "Length"},
                                           {ColumnNotes, 150, "Notes"}};
    // Keeps the entries whose bit is set in the mask. For ColumnName | ColumnNotes, 1 + 16 = 17,
    // the test 17 & 2 gives 0 and drops the thickness, so the name becomes column 0 and the notes
    // column 1.
    std::vector<ColumnSpec> shown;
    for (const ColumnSpec& column : columnSet)
        if (columns & column.flag)
            shown.push_back(column);
    // Clearing removes the items and headers but keeps the table's dimensions, so the column and
    // row counts are set anew for each fill.
    m_table->clear();
    m_table->setColumnCount(int(shown.size()));
    for (std::size_t c = 0; c < shown.size(); ++c)
        setTableHeader(m_table, int(c), shown[c].width, QString::fromLatin1(shown[c].caption));

    m_materials.clear();
    // Without a current database the list stays empty, and the table ends up with its headers and
    // no rows.
    if (IDatabase* database = currentDatabase())
    {
        database->open();
        CDatabaseServiceManager::MaterialCustomService()->getByMaterialGroup(
            database, eMaterialGroup(materialGroup), m_materials);
        database->close();
    }
    // A separate pointer list is sorted, leaving the order of m_materials alone. The stable sort
    // keeps materials that compare equal in the order they were read. The pointers come from
    // m_materials, so both have to be refilled together.
    m_rows = m_materials.toVector();
    // The order of the other material lists, so that a material is found where it was seen before.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const IMaterial* a, const IMaterial* b)
                     { return MaterialTableWidget::listsBefore(*a, *b); });
    // The row count has to equal the size of m_rows, because a selected row is used directly as an
    // index into it.
    m_table->setRowCount(0);
    m_table->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r)
    {
        const IMaterial* material = m_rows[std::size_t(r)];
        // The size array holds thickness, width and length at indexes 0, 1 and 2.
        const double* size = material->getSize();
        for (std::size_t c = 0; c < shown.size(); ++c)
        {
            QString text;
            switch (shown[c].flag)
            {
            case ColumnName:
                text = QString::fromStdString(material->getName());
                break;
            case ColumnThickness:
                // Six significant digits without trailing zeros: 18.0 shows as "18" and 18.25 as
                // "18.25".
                text = QString::number(size[0], 'g', 6);
                break;
            case ColumnWidth:
                text = QString::number(size[1], 'g', 6);
                break;
            case ColumnLength:
                text = QString::number(size[2], 'g', 6);
                break;
            // Only flags from columnSet get this far, so the default case is the notes column.
            default:
                text = QString::fromStdString(material->getNotes());
                break;
            }
            setReadOnlyTableItem(m_table, r, int(c), text, material->getDatabaseId());
        }
    }
}

// Maps the selected table row back to its material through m_rows. This holds only while the table
// shows the rows in m_rows order; letting the view sort itself would return the wrong material.
IMaterial* CSelectMaterialWidget::getSelectedMaterial() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    if (ranges.isEmpty())
        return nullptr;
    const int row = ranges.first().topRow();
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)] : nullptr;
}

int CSelectMaterialWidget::getSelectedMaterialId() const
{
    const IMaterial* material = getSelectedMaterial();
    return material ? material->getDatabaseId() : 0;
}

// Searches m_rows, so it finds nothing before fillTable. An unknown id leaves the present
// selection as it is.
void CSelectMaterialWidget::selectMaterial(int databaseId)
{
    for (int r = 0; r < int(m_rows.size()); ++r)
        if (m_rows[std::size_t(r)]->getDatabaseId() == databaseId)
        {
            // Making one cell current selects its whole row under the row selection behavior, and
            // the resulting selection signal also updates the picture.
            m_table->setCurrentCell(r, 0);
            return;
        }
}

void CSelectMaterialWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A row selected before the table had its size: show it once laid out.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // The current item can exist without being selected, so both are
                           // checked before scrolling. Passing this widget as the timer's context
                           // drops the call if the widget is destroyed first.
                           if (QTableWidgetItem* current = m_table->currentItem(); current && current->isSelected())
                               m_table->scrollToItem(current, QAbstractItemView::EnsureVisible);
                       });
}

// Runs on each selection change. If the material, model, texture or image is missing, the label is
// left untouched.
void CSelectMaterialWidget::onSelectionChanged()
{
    const IMaterial* material = getSelectedMaterial();
    if (!material)
        return;
    IModel* model = getController()->getModel();
    const CTexture* texture = model ? model->getTextureById(material->getTextureId()) : nullptr;
    if (!texture)
        return;
    // The local shared pointer keeps the image alive while the label takes its copy. The picture
    // is not scaled, so one larger than the label is cut off at its edges.
    if (const std::shared_ptr<QPixmap> picture = texture->getImage(); picture && !picture->isNull())
        m_preview->setPixmap(*picture);
}
