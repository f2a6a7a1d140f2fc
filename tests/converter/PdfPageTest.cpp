#include "PdfPage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

TEST(PdfPage, AnglesAreConvertedToDegrees)
{
    EXPECT_NEAR(radiansToDegrees(3.1415), 179.9947, 0.0001);
    EXPECT_NEAR(radiansToDegrees(0.7854), 45.0001, 0.0001);
}

TEST(PdfPage, MissingU3dFileGivesAnErrorAndNoPdf)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    testing::internal::CaptureStdout();
    const int result = writePdf("out.pdf", SceneViewConfig());
    std::fflush(stdout);
    const std::string output = testing::internal::GetCapturedStdout();
    const bool written = QFile::exists("out.pdf");
    QDir::setCurrent(previous);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(output.rfind("ERROR: error_no=", 0), 0u) << output;
    EXPECT_NE(output.find(", detail_no="), std::string::npos);
    EXPECT_FALSE(written);
}
