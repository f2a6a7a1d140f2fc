// The preview picture of a dimension drawing: rendered through the installed renderer only when it
// is missing or of another size; a failed render keeps the previous picture.
#include "model/CDimensionDrawing.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace
{
class DimensionDrawingPreviewTest : public ::testing::Test
{
  protected:
    // The renderer is set through a static call, so it outlives each drawing, and the lambda below
    // captures the fixture. Replacing it with an empty one here keeps later tests from calling
    // into a destroyed fixture.
    void TearDown() override { CDimensionDrawing::setPreviewRenderer({}); }

    void installRenderer()
    {
        CDimensionDrawing::setPreviewRenderer(
            [this](CDimensionDrawing&, int width, int height, QPixmap& picture)
            {
                // Counted before the refusal check, so a failed render still raises the number.
                ++renders;
                if (refuse)
                    return false;
                EXPECT_EQ(picture.size(), QSize(width, height));
                picture.fill(Qt::red);
                return true;
            });
    }

    int renders = 0;
    bool refuse = false;
};
} // namespace

TEST_F(DimensionDrawingPreviewTest, WithoutRendererTheDrawingKeepsItsPicture)
{
    CDimensionDrawing drawing;
    EXPECT_EQ(drawing.getPreview(50, 50), nullptr);
    drawing.setPreviewImage(new QPixmap(8, 8));
    // With no renderer a refresh must neither drop nor resize the 8 x 8 picture.
    drawing.refreshPreview();
    ASSERT_TRUE(drawing.getPreviewImage());
    EXPECT_EQ(drawing.getPreviewImage()->size(), QSize(8, 8));
}

TEST_F(DimensionDrawingPreviewTest, RendersOnlyWhenMissingOrResized)
{
    installRenderer();
    CDimensionDrawing drawing;
    // The drawing has no picture yet, so this first refresh renders, at 100 x 100.
    drawing.refreshPreview();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(drawing.getPreviewImage()->size(), QSize(100, 100));

    EXPECT_EQ(drawing.getPreview(100, 100)->size(), QSize(100, 100));
    EXPECT_EQ(renders, 1) << "the current preview has that size";
    EXPECT_EQ(drawing.getPreview(40, 30)->size(), QSize(40, 30));
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(drawing.getPreviewImage()->toImage().pixelColor(3, 3), QColor(Qt::red));

    refuse = true;
    // The renderer is called although a picture is present: the count goes from 2 to 3.
    drawing.refreshPreview();
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(drawing.getPreviewImage()->size(), QSize(40, 30)) << "a failed render keeps the preview";

    // A copy has its own picture.
    CDimensionDrawing copy(drawing);
    ASSERT_TRUE(copy.getPreviewImage());
    // Compares addresses, since two drawings sharing one pixmap would also agree on its size.
    EXPECT_NE(copy.getPreviewImage(), drawing.getPreviewImage());
    EXPECT_EQ(copy.getPreviewImage()->size(), QSize(40, 30));
}
