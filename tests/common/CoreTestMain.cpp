// GoogleTest main for code without widgets: a QCoreApplication exists for the whole run.
#include <QCoreApplication>

#include "common/TestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
