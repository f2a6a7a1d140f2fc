// The helpers that reach boards through the model: hole face views by identifier, the joinery
// dialog's container check and the resize rule of slanted boards.
#include "helpers/CPoint.h"
#include "helpers/HolePositions.h"
#include "helpers/joineryOutsideMessage.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"

#include "dataaccess/FaceIdentifier.h"
#include "platform/UserMessages.h"

#include <gtest/gtest.h>

namespace
{
// A model with one assembly 720 x 600 x 560 holding a shelf 18 x 500 x 300 at the origin; the shelf
// and its front edge are current at the board editing level.
class HelperGeometryTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        model.setProject(new CProject);
        assembly = new CAssembly;
        const double size[3] = {720.0, 600.0, 560.0};
        assembly->setDimensions(size);
        model.getProject()->CAssemblyMixinCollection::add(assembly);
        board = new CBoard;
        const double dimensions[3] = {18.0, 500.0, 300.0};
        board->setDimensions(dimensions);
        const std::vector<CControlPoint*> points = board->getControlPoints();
        const double xy[4][2] = {{0.0, 0.0}, {500.0, 0.0}, {500.0, 300.0}, {0.0, 300.0}};
        for (int i = 0; i < 4; ++i)
        {
            points[std::size_t(i)]->setX(xy[i][0]);
            points[std::size_t(i)]->setY(xy[i][1]);
        }
        assembly->CBoardMixinCollection::add(board);
        model.setCurrentEntity(board);
        board->CEdgeMixinCollection::setCurrentId(board->getKeyAt(0));
        model.setLevel(EditingLevel::BoardInAssembly);
    }

    CModel model;
    CAssembly* assembly = nullptr;
    CBoard* board = nullptr;
};
} // namespace

TEST_F(HelperGeometryTest, SurfaceHoleFaceViewAndBack)
{
    CSurface* surface = board->CSurfaceMixinCollection::getAt(0, nullptr);
    CHole hole;
    const double position[3] = {10.0, 20.0, 0.0};
    const double size[3] = {30.0, 40.0, 5.0};
    hole.setPosition(position);
    hole.setSize(size);
    FaceIdentifier face;
    ASSERT_TRUE(surface->makeIdentifier(&face));
    double x = 0, y = 0, h = 0, w = 0, depth = 0;
    ASSERT_TRUE(helpers::computeHolePosition(face, hole, x, y, h, w, depth, &model));
    EXPECT_DOUBLE_EQ(x, 300.0 - 10.0 - 30.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
    EXPECT_DOUBLE_EQ(depth, 5.0);

    double back[3] = {x, y, 0.0};
    double extents[3] = {w, h, depth};
    ASSERT_TRUE(helpers::computeHoleEdgeDistances(back, extents, face, 0, false, false, &model));
    EXPECT_DOUBLE_EQ(back[0], 10.0);
    EXPECT_DOUBLE_EQ(back[1], 20.0);
    EXPECT_DOUBLE_EQ(back[2], 0.0);

    FaceIdentifier nothing = face;
    nothing.path[0] = 9;
    EXPECT_FALSE(helpers::computeHolePosition(nothing, hole, x, y, h, w, depth, &model));
}

TEST_F(HelperGeometryTest, JoineryOutsideTheAssemblyShowsTheBox)
{
    std::vector<platform::MessageRequest> shown;
    platform::ScopedMessagePresenter presenter(
        [&shown](const platform::MessageRequest& request)
        {
            shown.push_back(request);
            return platform::Ok;
        });
    CJoinery tenon;
    tenon.setJoineryType(kindValue(JoineryType::Tenon));
    tenon.setDimensions({20.0});
    tenon.setLength(100.0);
    EXPECT_FALSE(helpers::joineryOutsideMessage(&tenon, &model));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Joinery error");
    EXPECT_EQ(shown[0].text, "Joinery is outside the assembly. Please provide another length");

    tenon.setDimensions({0.0});
    EXPECT_TRUE(helpers::joineryOutsideMessage(&tenon, &model));
    model.setLevel(EditingLevel::Project); // no board container at the project level
    tenon.setDimensions({20.0});
    EXPECT_TRUE(helpers::joineryOutsideMessage(&tenon, &model));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(HelperGeometryTest, ResizeOfASlantedBoardKeepsRoomForTheSecondSlant)
{
    const double smaller[3] = {18.0, 40.0, 300.0};
    std::string error;
    EXPECT_TRUE(CPoint::validateResize(*board, smaller, &error)); // not slanted
    auto* slanting = new CSlantingData;
    slanting->setParameterB(0.00005);
    board->setSlantingData(slanting);
    EXPECT_TRUE(CPoint::validateResize(*board, smaller, &error));
    slanting->setParameterB(50.0); // code 0 on a shelf: the width must exceed it
    EXPECT_FALSE(CPoint::validateResize(*board, smaller, &error));
    EXPECT_EQ(error, "Unable to resize: Invalid board size");
    const double wider[3] = {18.0, 60.0, 300.0};
    EXPECT_TRUE(CPoint::validateResize(*board, wider, nullptr));
}
