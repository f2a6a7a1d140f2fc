// F1 in the material database opens its help page (it used to do nothing).
#include "MaterialsFixture.h"

#include "dialogs/materials/CSpreadSheetMaterial.h"
#include "dialogs/materials/MaterialTableWidget.h"
#include "help/HelpViewer.h"
#include "help/QtHelpWidget.h"

#include <QFileInfo>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace
{
// Adds nothing to the shared fixture; it gives the test a suite name of its own.
class MaterialDatabaseHelpTest : public MaterialsFixture
{
};
} // namespace

TEST_F(MaterialDatabaseHelpTest, F1InTheTableOpensTheMaterialDatabasePage)
{
    // The viewer needs the path before the key press opens it.
    setHelpFilePath(QStringLiteral(TW_HELP_FILE));
    CSpreadSheetMaterial dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.table()->setFocus();
    // Sent to the table, where the focus usually is, not to the dialog.
    QTest::keyClick(dialog.table(), Qt::Key_F1);
    QtHelpWidget* viewer = openHelpViewer();
    EXPECT_TRUE(viewer->isVisible());
    // Compares the file name alone, since the folder varies.
    EXPECT_EQ(QFileInfo(viewer->findChild<QTextBrowser*>()->source().toLocalFile()).fileName(),
              QStringLiteral("materialdatabase.html"));
    closeHelpViewer();
}
