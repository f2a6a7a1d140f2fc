// The base of the picture reports: page format, orientation and the grid of cells per page, the
// container to picture, Save as PDF, Print and Preview, and the page loop that lays the cells out
// between the header and footer bands. The kinds choose the pictures and paint one cell.
#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QStringList>

class CImagesReportSettings;
class IEntity;
class Object;
class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace reporting
{
class images_report_dialog_base : public QDialog
{
    Q_OBJECT

  public:
    explicit images_report_dialog_base(QWidget* parent = nullptr);
    ~images_report_dialog_base() override;

    void setTakeUnitsFromView(bool take) { takeUnitsFromView = take; }
    QComboBox* containerBox() const { return m_containerBox; }

  public slots:
    void on_cancel();
    void on_print_click();
    void on_generate_click();
    void on_preview_click();
    void print(QPrinter* printer);

  protected:
    virtual void createWidgets();
    virtual void connectSignals();
    virtual void layoutWidgets() {}
    virtual void loadSettings();
    virtual void applyPageSetup(QPrinter* printer);
    virtual bool isContainerExcluded(IEntity*) const { return false; }
    virtual void fillContainerList();
    // The picture ids, their count and the columns and rows of a page (each pointer may be null).
    virtual void collectImages(QList<int>& images, int* count, int* columns, int* rows) = 0;
    virtual void paintCell(QPainter* painter, Object* object, const QList<int>& images, int index, int column,
                           int row, int cellWidth, int cellHeight, const QRectF& area) = 0;
    virtual void saveSettingsAndClose();
    // The stored picture reports' settings, made with their view selection where they are missing.
    static CImagesReportSettings* storedImagesSettings();
    void closeEvent(QCloseEvent* event) override;

    // The cell rectangle and caption band of a picture; the picture's top left and size.
    struct CellFrame
    {
        QRectF cell;
        QRectF picture;
    };
    CellFrame paintCellFrame(QPainter* painter, const QString& caption, int column, int row, int cellWidth,
                             int cellHeight, const QRectF& area, int bandExtra = 0);
    // Tells that there is nothing to picture; true when the list is empty.
    bool refuseEmpty(const QList<int>& images);
    // Called by a kind when the picture at the index could not be made; the name tells the user which.
    void notePictureMissing(int index, const QString& name);
    IEntity* currentEntity() const;

    QLabel* m_orientationLabel = nullptr;
    QLabel* m_formatLabel = nullptr;
    QLabel* m_rowsLabel = nullptr;
    QLabel* m_columnsLabel = nullptr;
    QComboBox* m_orientationBox = nullptr;
    QComboBox* m_formatBox = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_previewButton = nullptr;
    QCheckBox* m_wireFrameBox = nullptr;
    QLabel* m_containerLabel = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QSpinBox* m_columnsBox = nullptr;
    QSpinBox* m_rowsBox = nullptr;
    QComboBox* m_containerBox = nullptr;
    QMap<int, Object*> sceneObjects;
    QMap<int, IEntity*> entities;
    bool takeUnitsFromView = false;

  private:
    bool m_closing = false;
    // The pictures of the last page loop that could not be made, one line each.
    QStringList m_missingPictures;
    int orientationChoice() const;
    QString missingPicturesText() const;
};

void fillOrientationCombo(QComboBox* box);
void fillPageFormatCombo(QComboBox* box);
QSizeF pagePixelSize(int pageSizeCode, int orientation);
} // namespace reporting
