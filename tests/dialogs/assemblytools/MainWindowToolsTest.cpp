// The assembly tools in the running program's main window, through the installation main makes: the
// assembly panel's Shrink/Stretch hosts the panel and Clone and Space opens the dialog.
#include "../../mainwindow/MainWindowFixture.h"

#include "dialogs/assemblytools/AssemblyToolsHooks.h"
#include "dialogs/assemblytools/CCloneDialog.h"
#include "dialogs/assemblytools/ShrinkStretchAssemblyWidget.h"

#include "forms/AssemblyForm.h"
#include "lengthinputs/FractionSpinBox.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

TEST_F(MainWindowTest, AssemblyToolsAreReachedFromTheAssemblyPanel)
{
    installAssemblyToolsHooks();
    openKitchen(2);
    // The assembly must be the selected item before its panel's buttons are used.
    goTo(*assembly(0), EditingLevel::Project);
    auto* form = window->findChild<AssemblyForm*>();
    ASSERT_NE(nullptr, form);

    QTest::mouseClick(form->ui.shrinkStretchButton, Qt::LeftButton);
    EXPECT_TRUE(project()->isShrinkStretchMode());
    // The name is matched letter by letter, so it has to keep this spelling. findChild also finds
    // hidden widgets, which is why visibility is checked separately.
    auto* panel =
        window->findChild<ShrinkStretchAssemblyWidget*>(QStringLiteral("shrinkStrecthAssemblyWidget"));
    ASSERT_NE(nullptr, panel);
    EXPECT_FALSE(panel->isHidden());
    const double width = assembly(0)->getDimensions()[1];
    // The panel proposes the middle of the cabinet as the place to divide it.
    EXPECT_DOUBLE_EQ(width / 2, panel->findChild<FractionSpinBox*>(QStringLiteral("leftSpinBox"))->value());
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_FALSE(project()->isShrinkStretchMode());
    EXPECT_TRUE(panel->isHidden());

    // Clone and Space: two copies beside the cabinet.
    const int assemblies = project()->CAssemblyMixinCollection::getCount();
    // Has to be queued before the click, because the click returns only after the dialog has
    // closed. Only the count is changed; space and axis keep the dialog's defaults.
    QTimer::singleShot(0,
                       []
                       {
                           auto* dialog = qobject_cast<CCloneDialog*>(QApplication::activeModalWidget());
                           ASSERT_NE(nullptr, dialog);
                           dialog->findChild<QSpinBox*>(QStringLiteral("spinClonesCount"))->setValue(2);
                           QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")),
                                             Qt::LeftButton);
                       });
    QTest::mouseClick(form->ui.btnCloneAndSpace, Qt::LeftButton);
    // The original stays, so two clones raise the count by exactly two.
    EXPECT_EQ(assemblies + 2, project()->CAssemblyMixinCollection::getCount());
}
