// The "Insert Walls" dialog: the walls of the project's room in a table (name, start point, end
// point, notes), added, edited and deleted there and drawn on a small plan of the project's floor.
// It only edits its own list; the caller reads it back after OK.
#pragma once

#include "help/CHelpDialog.h"

#include <list>
#include <vector>

class IWall;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;
class QPushButton;
class QTableWidget;

// One wall of the dialog: a straight line in plan from a start to an end point, each given along the
// project's width and depth in project units (fractions kept).
struct WallEntry
{
    QString name;
    double startWidth = 0.0;
    double startDepth = 0.0;
    double endWidth = 0.0;
    double endDepth = 0.0;
    QString notes;
    QGraphicsLineItem* lineItem = nullptr;
    int key = 0;
};

class CInsertWallsDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    // The project's size scales the plan and limits the point editors; width and depth at least 1.
    CInsertWallsDialog(double width, double depth, double height, QWidget* parent = nullptr);
    ~CInsertWallsDialog() override;

    void loadWalls(const std::vector<const IWall*>& walls);
    void addWallRow(const QString& name, const QString& notes, double startWidth, double startDepth,
                    double endWidth, double endDepth);
    // The entries in table order; they stay with the dialog.
    const std::list<WallEntry*>& getWalls() const { return m_entries; }
    int getWallCount() const { return static_cast<int>(m_entries.size()); }
    // -1 (empty text) for an index outside the list.
    double getWallStartWidth(int index) const;
    double getWallStartDepth(int index) const;
    double getWallEndWidth(int index) const;
    double getWallEndDepth(int index) const;
    QString getWallName(int index) const;
    QString getWallNotes(int index) const;

    // The plan point of a project point (width along x, depth upwards).
    QPointF mapToPreview(double width, double depth) const;

  public slots:
    void onAddWallButtonClicked();
    void onWallsTableCellChanged(int row, int column);
    void onWallsTableItemSelectionChanged();
    void onDeleteWallButtonClicked();
    void accept() override;

  private:
    void setupUi();
    void setupPreview();
    void drawWall(WallEntry& entry);
    WallEntry* entryAt(int index) const;
    WallEntry* entryByKey(int key) const;
    // Adds the row and its entry; drawn unless it is the empty wall of Add Wall.
    void appendWall(const QString& name, const QString& notes, double sw, double sd, double ew, double ed,
                    bool draw);

    int m_nextKey = 0;
    double m_height;
    double m_width;
    double m_depth;
    std::list<WallEntry*> m_entries;

    QLineEdit* m_heightLineEdit = nullptr;
    QLineEdit* m_depthLineEdit = nullptr;
    QLineEdit* m_widthLineEdit = nullptr;
    QGraphicsView* m_graphicsView = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QPushButton* m_addWallButton = nullptr;
    QPushButton* m_deleteWallButton = nullptr;
    QTableWidget* m_table = nullptr;
};
