// The main window's "Cutting layout" entry opens the cutting-layout dialog modally on the open project,
// and does nothing without one.
#include "CutFixtures.h"
#include "MainWindowFixture.h"

#include "cutting/layouts/CCuttingLayoutDialog.h"
#include "model/CMaterial.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace
{
// Answers the next modal dialog: notes its caption and whether it is the cutting-layout dialog, then
// closes it.
struct ModalWatch
{
    bool seen = false;
    QString caption;

    void arm()
    {
        QTimer::singleShot(50,
                           [this]
                           {
                               auto* dialog =
                                   dynamic_cast<CCuttingLayoutDialog*>(QApplication::activeModalWidget());
                               if (!dialog)
                                   return;
                               seen = true;
                               caption = dialog->findChild<QLabel*>("labelSheetNumber")->text();
                               dialog->reject();
                           });
    }
};
} // namespace

TEST_F(MainWindowTest, CuttingLayoutEntryRunsTheDialogOnTheOpenProject)
{
    QAction* entry = window->findChild<QAction*>("actionCutting_layout");
    ASSERT_NE(nullptr, entry);
    ModalWatch watch;
    watch.arm();
    window->onCuttingLayout(); // no project: nothing opens
    QTest::qWait(100);
    EXPECT_FALSE(watch.seen);

    openKitchen(1);
    const int materialId = board()->getMaterialId();
    model()->getMaterials().add(cutfixtures::makeMaterial(materialId, "Birch", cutfixtures::SheetGoods,
                                                          cutfixtures::GrainLength, 19, 1220, 2440),
                                -1);
    window->show();
    watch.arm();
    entry->trigger();
    EXPECT_TRUE(watch.seen);
    EXPECT_TRUE(watch.caption.startsWith("Sheet 1 of 1 - Birch")) << watch.caption.toStdString();
}
