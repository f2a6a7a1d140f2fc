// The shared report pictures and layout values.
#include "reporting/data/CReportIcons.h"

#include <gtest/gtest.h>

TEST(ReportIcons, OneSetWithItsPicturesAndLayoutValues)
{
    CReportIcons* icons = CReportIcons::getInstance();
    // Every call returns the same object.
    EXPECT_EQ(icons, CReportIcons::getInstance());
    for (const QIcon& icon : {icons->getAscendingIcon(), icons->getDescendingIcon(), icons->getDeleteIcon(),
                              icons->getCheckmarkIcon()})
    {
        EXPECT_FALSE(icon.isNull());
        // An icon made from a file name is not null even if the file cannot be read; only asking
        // for a pixmap shows that the picture loads.
        EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    }
    EXPECT_EQ(icons->getSortingRowCount(), 4);
    int left = 0, top = 0, right = 0, bottom = 0;
    // Fills the four variables through references.
    icons->getPageMargins(left, top, right, bottom);
    EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>{20, 20, 20, 20}));
}
