// GoogleTest main for widget tests: a QApplication exists for the whole run.
#include <QApplication>

#include "common/TestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
