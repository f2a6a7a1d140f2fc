// Hooks of the model whose owners are not part of the program yet say so in the log at their first
// use, once, and the model goes on without them.
#include "common/WarningCapture.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CModel.h"
#include "model/ModelHooks.h"
#include "model/SceneBoardLookup.h"
#include "platform/MissingHooks.h"

#include <gtest/gtest.h>

#include <functional>

TEST(UninstalledHooksTest, FirstUseOfEachUninstalledHookIsLoggedOnce)
{
    CBoard board;
    CDimensionDrawing drawing;
    CModel model;
    const struct
    {
        const char* hook;
        std::function<void()> use;
    } cases[] = {
        {"The board's scene environment", [&] { EXPECT_FALSE(board.isHiddenInScene()); }},
        {"The scene board finder", [&] { EXPECT_EQ(sceneboard::find(board), nullptr); }},
        {"The drawing preview renderer", [&] { drawing.renderPreview(20, 10); }},
        {"The spreadsheet filter factory", [&] { model.resetFilters(); }},
        {"The views' unit switch", [] { modelhooks::setViewsImperial(true); }},
        {"The wall tolerance", [] { EXPECT_EQ(modelhooks::wallTolerance(), 2.0); }},
    };
    platform::forgetMissingHookReports();
    testsupport::WarningCapture capture;
    for (const auto& c : cases)
    {
        c.use();
        c.use();
        EXPECT_EQ(capture.count(QString(c.hook) + " is not installed: "), 1) << c.hook;
    }
    EXPECT_EQ(drawing.getPreviewImage(), nullptr);
}
