// The hole preview drawn for the kitchen board: the face's layout (size, turn of the outline, mirror
// of the far surface, insets of a contoured neighbour) and the picture itself.
#include "BoardDetailsFixture.h"

#include "dialogs/boarddetails/HolePreview.h"
#include "dialogs/boarddetails/HoleSetupForm.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"

#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

// Lays out hole previews and checks both the computed geometry and the painted pixels. The first
// two tests drive a bare preview: board, hole kind and face index are set, then layoutPreview runs
// before its results are read. The last test takes the preview out of a set-up form, so the spin
// boxes feed it, and samples the grabbed image.
class HolePreviewTest : public BoardDetailsFixture
{
  protected:
    static QImage render(QWidget& widget)
    {
        widget.resize(widget.sizeHint());
        return widget.grab().toImage();
    }
};

TEST_F(HolePreviewTest, ASurfaceOfAnUprightBoardIsTurnedAndTheFarOneMirrored)
{
    Widgets::HolePreview preview;
    // 410 x 560 less 30 on each side leaves 350 x 500 for the face. The scales are 350/500 = 0.7
    // and 500/700 = 0.714, so the width decides and k is 0.7.
    preview.resize(410, 560);
    preview.setBoard(board);
    preview.setHoleKind(true, false);
    preview.setFaceIndex(0);
    preview.layoutPreview();
    EXPECT_EQ(preview.faceSize(), std::make_pair(500.0, 700.0));
    EXPECT_DOUBLE_EQ(preview.scale(), std::min(350.0 / 500.0, 500.0 / 700.0));
    ASSERT_EQ(preview.outline().size(), 4u);
    // The outline point (700, 0) lies at (face width - 0, 700).
    const double k = preview.scale();
    EXPECT_NEAR(preview.outline()[1].first, 500.0 * k, 1e-3);
    EXPECT_NEAR(preview.outline()[1].second, 700.0 * k, 1e-3);
    EXPECT_FALSE(preview.mirrorX());
    EXPECT_NE(preview.faceBrush().color(), QColor(Qt::red)) << "the melamine's texture";
    preview.setFaceIndex(1);
    preview.layoutPreview();
    EXPECT_TRUE(preview.mirrorX());
}

TEST_F(HolePreviewTest, AnEdgeStripIsShortenedWhereTheNeighbourIsContoured)
{
    Widgets::HolePreview preview;
    preview.resize(410, 200);
    preview.setBoard(board);
    preview.setHoleKind(true, true);
    preview.setFaceIndex(0);
    preview.layoutPreview();
    ASSERT_EQ(preview.outline().size(), 4u);
    // Reference taken before the contour is added; the same preview object is laid out again
    // below.
    const double plainStart = preview.outline()[0].first;

    auto* profile = new CContouring;
    profile->setContourType(kindValue(eContouringType::RoundOver));
    profile->setParameters({18.0, 0.0, 18.0});
    board->getEdgeInOrder(3)->setContouring(profile);
    preview.setBoard(board);
    preview.layoutPreview();
    EXPECT_EQ(preview.faceSize().first, 18.0) << "an upright board's edge is as wide as it is thick";
    const auto& outline = preview.outline();
    // An inset at either end counts: points 0 and 2 are opposite corners, and the 1e-6 margin
    // keeps rounding from passing as a shortening.
    const bool shortened = outline[0].first > plainStart + 1e-6 || outline[0].second > 1e-6 ||
                           outline[2].first < preview.scaledFaceSize().first - 1e-6 ||
                           outline[2].second < preview.scaledFaceSize().second - 1e-6;
    EXPECT_TRUE(shortened);
}

TEST_F(HolePreviewTest, ThePictureShowsTheHoleTheOtherHolesAndTheClones)
{
    {
        // Committed and destroyed in its own scope, so the second form finds this hole on the face
        // as another hole.
        HoleSetupForm first(surfaceFace(0), false, true, nullptr);
        first.ui.spinBottom->setExactValue(550.0);
        first.ui.spinLeft->setExactValue(350.0);
        first.ui.spinWidth->setExactValue(60.0);
        first.on_btnOk();
    }
    HoleSetupForm form(surfaceFace(0), false, true, nullptr);
    form.ui.spinBottom->setExactValue(350.0);
    form.ui.spinLeft->setExactValue(250.0);
    form.ui.spinWidth->setExactValue(80.0);
    Widgets::HolePreview& preview = *form.ui.m_holePreviewWidget;
    EXPECT_EQ(preview.sizeHint(), QSize(int(350.0 * 500.0 / 700.0 + 60), 410));
    ASSERT_EQ(preview.otherHoles().size(), 1u);
    preview.setClonePositions({QPointF(100.0, 100.0)});
    const QImage image = render(preview);
    image.save(QStringLiteral("/tmp/boarddetails-shots/hole-preview.png"));
    // Laid out at the size render() gave the widget, so scale and offsets match the image: the
    // face is 250 x 350, k is 0.5 and left is (310 - 250) / 2 = 30.
    preview.layoutPreview();
    const double k = preview.scale();
    const double left = (preview.width() - preview.scaledFaceSize().first) / 2;
    const double top = 30;
    // Turns face lengths, measured up from the bottom, into image pixels counted down from the
    // top: (260, 360) gives x = 30 + 130 = 160 and y = 30 + 350 - 180 = 200.
    auto pixel = [&](double fromLeft, double fromBottom)
    {
        return image.pixelColor(int(left + fromLeft * k),
                                int(top + preview.scaledFaceSize().second - fromBottom * k));
    };
    EXPECT_EQ(pixel(260, 360), QColor(Qt::white)) << "the hole being set up";
    EXPECT_EQ(pixel(350, 550), QColor(Qt::gray)) << "another hole of the face";
    EXPECT_EQ(pixel(100, 100), QColor(Qt::yellow)) << "a clone";
    EXPECT_NE(pixel(450, 650), QColor(Qt::red)) << "the face shows the material";
}
