// The picture of the hole set-up form: the board face the hole goes on, to scale, filled with the
// board's texture, with the face's other holes, the hole being set up and its clones, the dimension
// lines A and B of its position, D (or W and H) of its size, and the face's overall sizes.
#pragma once

#include <QBrush>
#include <QPointF>
#include <QSize>
#include <QWidget>

#include <utility>
#include <vector>

class CBoard;

namespace Widgets
{
class HolePreview : public QWidget
{
  public:
    struct PreviewHole
    {
        int round = 0;
        double fromBottom = 0.0;
        double fromLeft = 0.0;
        double width = 0.0;
        double height = 0.0;
    };

    explicit HolePreview(QWidget* parent = nullptr);

    QSize sizeHint() const override { return m_preferredSize; }
    void setPreferredSize(int width, int height);
    static int margin() { return 30; }

    // Not owned; chooses the face fill and marks the layout stale.
    void setBoard(CBoard* board);
    void setHoleKind(bool round, bool onEdge);
    // The edge's outline position, or the surface 0 / 1.
    void setFaceIndex(int index);
    void setHoleGeometry(double fromBottom, double fromLeft, double width, double height);
    // x from the left edge, y from the bottom edge.
    void setClonePositions(const std::vector<QPointF>& positions);
    void addOtherHole(bool round, double fromBottom, double fromLeft, double width, double height);

    // What the layout found (for the form and tests): face sizes in length units and pixels, the
    // outline in pixels from the face's lower left corner, the scale and the mirror flags.
    std::pair<double, double> faceSize() const { return m_faceSize; }
    std::pair<double, double> scaledFaceSize() const { return m_scaledFaceSize; }
    const std::vector<std::pair<double, double>>& outline() const { return m_outline; }
    double scale() const { return m_scale; }
    bool mirrorX() const { return m_mirrorX; }
    bool mirrorY() const { return m_mirrorY; }
    const QBrush& faceBrush() const { return m_faceBrush; }
    const std::vector<QPointF>& clonePositions() const { return m_clonePositions; }
    const std::vector<PreviewHole>& otherHoles() const { return m_otherHoles; }
    // Recomputes the layout now (paint does it lazily).
    void layoutPreview();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateMirroring();
    void computeScale(double faceWidth, double faceHeight);
    void paintPreview();

    CBoard* m_board = nullptr;
    std::pair<double, double> m_scaledFaceSize{0.0, 0.0};
    std::pair<double, double> m_faceSize{0.0, 0.0};
    std::vector<std::pair<double, double>> m_outline;
    double m_scale = 0.0;
    bool m_mirrorX = false;
    bool m_mirrorY = false;
    QBrush m_faceBrush;
    double m_holeFromBottom = 0.0;
    double m_holeFromLeft = 0.0;
    double m_holeWidth = 0.0;
    double m_holeHeight = 0.0;
    std::vector<QPointF> m_clonePositions;
    int m_faceIndex = 0;
    bool m_round = false;
    bool m_onEdge = false;
    bool m_layoutStale = false;
    QSize m_preferredSize{120, 120};
    std::vector<PreviewHole> m_otherHoles;
};
} // namespace Widgets
