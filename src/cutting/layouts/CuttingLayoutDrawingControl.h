// Draws one stock sheet of a cutting layout: the sheet filled with its material's texture, every piece
// as a numbered rectangle (placed parts selectable), and with dimensions on the sheet's axes and each
// part's position along both sheet edges. Selection by mouse or hover is reported by piece index.
#pragma once

#include "cutting/run/LayoutParts.h"

#include <QBrush>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <vector>

class BoardGraphicsItem;
class CuttingLayoutView;
class ITexture;
class QGraphicsScene;
class QGraphicsView;

class CuttingLayoutDrawingControl : public QWidget
{
    Q_OBJECT

  public:
    // Room for the sheet, in scene units.
    static constexpr int kAreaWidth = 580;
    static constexpr int kAreaHeight = 335;

    explicit CuttingLayoutDrawingControl(QWidget* parent = nullptr);
    ~CuttingLayoutDrawingControl() override;

    // Sets the scale so that the sheet fits the area and draws it; a sheet without a texture is drawn
    // plain. A sheet with no extent is not drawn and its pieces get no size.
    void drawSheet(int length, int width, const ITexture* texture);
    // Draws one piece of the current sheet; returns its index (waste pieces count too).
    int addPiece(const CuttingLayoutPiece& piece);
    void clear();
    void restoreSceneRect();
    // Shows the drawn sheet whole in the view; the view also fits it when it is shown or resized.
    void fitToView();
    // Takes effect from the next drawing.
    void setShowDimensions(bool show) { m_showDimensions = show; }
    bool showDimensions() const { return m_showDimensions; }
    // Printing colours: white fills and black outlines, the sheet without texture.
    void setWireframe(bool on);
    // The scene's items on a white background, as large as their bounding rectangle.
    QPixmap renderToPixmap();

    QGraphicsScene* scene() const { return m_scene; }
    CuttingLayoutView* view() const { return m_view; }
    double scale() const { return m_scale; }
    int selected() const { return m_selected; }
    int pieceCount() const { return int(m_items.size()); }
    BoardGraphicsItem* pieceItem(int index) const { return m_items.at(std::size_t(index)); }

  public slots:
    void SelectPiece(int p_nNum);
    void onSelectionChanged();

  signals:
    void selectedPieceChanged(int p_nNum);

  private:
    void addDimensions(BoardGraphicsItem* rect, const CuttingLayoutPiece& piece, const QRectF& area);

    CuttingLayoutView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    int m_counter = 0;
    QPen m_outlinePen;
    QPen m_labelPen;
    QPen m_extensionPen;
    QPen m_axisPen;
    QBrush m_partBrush;
    QBrush m_highlightBrush;
    QBrush m_wasteBrush;
    QRectF m_savedSceneRect;
    double m_scale = 0.0;
    std::vector<BoardGraphicsItem*> m_items;
    int m_selected = -1;
    bool m_showDimensions = false;
    double m_sheetRight = 0.0;
    double m_sheetBottom = 0.0;
    bool m_wireframe = false;
};
