// The clone and space dialog on the offscreen platform, alone and through the installed panel hook.
#include "CabinetFixture.h"

#include "dialogs/assemblytools/AssemblyToolsHooks.h"
#include "dialogs/assemblytools/CCloneDialog.h"

#include "commands/CController.h"
#include "dataaccess/ItemIdentifier.h"
#include "forms/CloneAndSpace.h"
#include "lengthinputs/FractionSpinBox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace
{
class CloneDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        c = cabinetfixture::install();
    }
    void TearDown() override
    {
        controller->setProjectRelatedCoords(false);
        controller->newModel();
    }
    template <class T = FractionSpinBox> T* child(const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }
    double value(const char* name) { return child(name)->value(); }
    void ok() { QTest::mouseClick(child<QPushButton>("btnOk"), Qt::LeftButton); }

    CController* controller = dynamic_cast<CController*>(getController());
    cabinetfixture::Cabinet c;
    CCloneDialog dialog{false};
};
} // namespace

TEST_F(CloneDialogTest, AcceptingAtOnceGivesOneCloneAFixedSpaceToTheLeft)
{
    dialog.setObject(*static_cast<IAssembly*>(c.cabinet));
    EXPECT_EQ(QStringLiteral("Cabinet"), child<QLineEdit>("lineEditName")->text());
    EXPECT_DOUBLE_EQ(100, value("m_spinBoxOrigLeft"));
    EXPECT_DOUBLE_EQ(700, value("m_spinBoxOrigRight"));
    EXPECT_DOUBLE_EQ(720, value("m_spinBoxOrigTop"));
    EXPECT_FALSE(child("m_spinBoxOrigLeft")->isEnabled());
    QDir().mkpath(QStringLiteral("/tmp/assemblytools-shots"));
    dialog.grab().save(QStringLiteral("/tmp/assemblytools-shots/clone-and-space.png"));
    ok();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_FALSE(dialog.isUseEndPoint());
    EXPECT_EQ(1, dialog.getClonesCount());
    EXPECT_DOUBLE_EQ(1.0, dialog.getSpacing());
    EXPECT_DOUBLE_EQ(-1.0, dialog.getDirection()[1]) << "\"Place objects to: Left\" points left";
    EXPECT_DOUBLE_EQ(0.0, dialog.getDirection()[0] + dialog.getDirection()[2]);
    EXPECT_EQ(QStringLiteral("Cabinet"), dialog.getName());
}

TEST_F(CloneDialogTest, ProjectRelativeCoordinatesAreShownWithTheParentsOriginAndHandedBackWithout)
{
    controller->setProjectRelatedCoords(true);
    CCloneDialog relative(true);
    relative.setObject(*static_cast<IBoard*>(c.shelf));
    // The shelf lies at width 18 in the cabinet at width 100.
    EXPECT_DOUBLE_EQ(118, relative.findChild<FractionSpinBox*>(QStringLiteral("m_spinBoxOrigLeft"))->value());
    EXPECT_DOUBLE_EQ(300,
                     relative.findChild<FractionSpinBox*>(QStringLiteral("m_spinBoxOrigBottom"))->value());
    relative.findChild<FractionSpinBox*>(QStringLiteral("fractEndX1"))->setExactValue(418);
    QTest::mouseClick(relative.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_TRUE(relative.isUseEndPoint());
    EXPECT_DOUBLE_EQ(318, relative.getLastClonePosition()[1]);
    EXPECT_DOUBLE_EQ(300, relative.getLastClonePosition()[0]);
}

TEST_F(CloneDialogTest, TheLastClonesFarCornerFollowsItsNearCornerAndTheModesEnableTheirInputs)
{
    const double location[3] = {0, 1200, 0};
    const double size[3] = {50, 20, 30};
    dialog.setLocation(location, size);
    EXPECT_DOUBLE_EQ(1200, value("m_spinBoxOrigLeft"));
    child("fractEndX1")->setExactValue(100);
    EXPECT_DOUBLE_EQ(120, value("fractEndX2"));
    EXPECT_FALSE(child("fractEndX2")->isEnabled());

    // Fixed space first: its input and the axis radios enabled, the last clone's inputs not.
    EXPECT_TRUE(child("fractDistance")->isEnabled());
    EXPECT_FALSE(child("fractEndX1")->isEnabled());
    child<QRadioButton>("m_radioBtnFront")->setChecked(true);
    EXPECT_TRUE(child<QRadioButton>("radioDistance")->isChecked());
    child<QRadioButton>("radioUseEndPoint")->setChecked(true);
    EXPECT_FALSE(child("fractDistance")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("m_radioBtnLeft")->isEnabled());
    EXPECT_TRUE(child("fractEndX1")->isEnabled());
    EXPECT_TRUE(child<QLabel>("label")->isEnabled());
    ok();
    EXPECT_DOUBLE_EQ(-1.0, dialog.getDirection()[2]) << "towards the front";
}

// The user's way: the assembly panel's button, the dialog answered with "Left", the clones to the left
// of the cabinet, each one width and the gap further.
TEST_F(CloneDialogTest, CloneAndSpaceToTheLeftPlacesTheClonesLeftOfTheCabinet)
{
    installAssemblyToolsHooks();
    const double at[3] = {0.0, 2000.0, 0.0};
    c.cabinet->setLocation(at);
    QTimer::singleShot(
        0,
        []
        {
            auto* open = qobject_cast<CCloneDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, open);
            open->findChild<QSpinBox*>(QStringLiteral("spinClonesCount"))->setValue(2);
            open->findChild<FractionSpinBox*>(QStringLiteral("fractDistance"))->setExactValue(10.0);
            open->findChild<QRadioButton*>(QStringLiteral("m_radioBtnLeft"))->setChecked(true);
            QTest::mouseClick(open->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
    ASSERT_TRUE(runCloneAndSpace(nullptr, *c.cabinet, ItemIdentifier::makeOneLevel(0, ItemKind::Assembly),
                                 ItemKind::Assembly));
    std::vector<double> lefts;
    for (int i = 0; i < c.project->CAssemblyMixinCollection::getCount(); ++i)
    {
        int key = -1;
        CAssembly* assembly = c.project->CAssemblyMixinCollection::getAt(i, key);
        if (assembly && assembly != c.cabinet)
            lefts.push_back(assembly->getLocation()[1]);
    }
    std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(lefts, (std::vector<double>{780.0, 1390.0})) << "2000 - 610 and 2000 - 2 x 610";
}

TEST_F(CloneDialogTest, MetricDecimalDisplayLeavesTheOriginalsInFractions)
{
    dialog.applyUnits(false, false);
    EXPECT_FALSE(child("fractEndX1")->isFractionMode());
    EXPECT_FALSE(child("fractDistance")->isFractionMode());
    EXPECT_TRUE(child("m_spinBoxOrigLeft")->isFractionLocked());
    dialog.applyUnits(true, false);
    EXPECT_TRUE(child("fractEndZ2")->isFractionMode());
}

TEST_F(CloneDialogTest, TheInstalledHookRunsTheDialogAndReadsItsAnswerBack)
{
    installAssemblyToolsHooks();
    panelhooks::CloneDialogInput input;
    input.name = QStringLiteral("Door");
    input.location[1] = 300;
    input.size[1] = 282;
    QTimer::singleShot(
        0,
        []
        {
            auto* open = qobject_cast<CCloneDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, open);
            open->findChild<QSpinBox*>(QStringLiteral("spinClonesCount"))->setValue(3);
            open->findChild<QLineEdit*>(QStringLiteral("lineEditName"))->setText(QStringLiteral("Copy"));
            QTest::mouseClick(open->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
    panelhooks::CloneDialogResult result;
    ASSERT_TRUE(panelhooks::runCloneDialog(nullptr, input, result));
    EXPECT_EQ(3, result.count);
    EXPECT_EQ(QStringLiteral("Copy"), result.name);
    EXPECT_FALSE(result.endPointSpacing);
    EXPECT_DOUBLE_EQ(300, result.endPoint[1]);

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(panelhooks::runCloneDialog(nullptr, input, result));
}
