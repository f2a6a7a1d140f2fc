// The shrink and stretch panel on the offscreen platform: the plane's placing and checks, the amount
// row, the batch-move variant, the presses and Exit, and the panel inside the assembly panel through
// the program's installation.
#include "PlannerFixture.h"

#include "../../forms/SpinBoxTyping.h"

#include "dialogs/assemblytools/AssemblyToolsHooks.h"
#include "dialogs/assemblytools/ShrinkStretchAssemblyWidget.h"

#include "commands/CSwitchOnOffShrinkStretchCommand.h"
#include "forms/AssemblyForm.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CDoor.h"
#include "model/CHardware.h"
#include "platform/UserMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{
class ShrinkStretchPanelTest : public PlannerTest
{
  protected:
    void SetUp() override
    {
        PlannerTest::SetUp();
        panel.setAssembly(c.cabinet);
    }

    FractionSpinBox* box(const char* name) { return panel.findChild<FractionSpinBox*>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return panel.findChild<QPushButton*>(QLatin1String(name)); }
    double value(const char* name) { return box(name)->value(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void set(const char* name, double v) { box(name)->setExactValue(v); }
    // The texts of the boxes shown while the test ran.
    QStringList shown;
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   shown
                                                       << request.title + QStringLiteral(": ") + request.text;
                                                   return platform::Ok;
                                               }};
    ShrinkStretchAssemblyWidget panel;
};
} // namespace

TEST_F(ShrinkStretchPanelTest, BindingPutsThePlaneAcrossTheMiddleOfTheChosenAxis)
{
    EXPECT_DOUBLE_EQ(300, value("leftSpinBox"));
    EXPECT_DOUBLE_EQ(0, value("widthSpinBox"));
    EXPECT_DOUBLE_EQ(300, value("rightSpinBox"));
    EXPECT_DOUBLE_EQ(0, value("bottomSpinBox"));
    EXPECT_DOUBLE_EQ(720, value("topSpinBox"));
    EXPECT_DOUBLE_EQ(560, value("depthSpinBox"));
    EXPECT_DOUBLE_EQ(100, value("leftAmountSpinBox"));
    EXPECT_DOUBLE_EQ(600, value("widthAmountSpinBox"));
    EXPECT_DOUBLE_EQ(700, value("rightAmountSpinBox"));
    EXPECT_DOUBLE_EQ(5, value("amountSpinBox"));
    QDir().mkpath(QStringLiteral("/tmp/assemblytools-shots"));
    panel.grab().save(QStringLiteral("/tmp/assemblytools-shots/shrink-stretch-panel.png"));
    EXPECT_FALSE(button("shrinkStretchButton")->isVisible());

    // Another direction: the middle of the height.
    panel.findChild<QRadioButton*>(QStringLiteral("heightOrientationRadioButton"))->setChecked(true);
    EXPECT_DOUBLE_EQ(360, value("bottomSpinBox"));
    EXPECT_DOUBLE_EQ(0, value("heightSpinBox"));
    EXPECT_DOUBLE_EQ(0, value("leftSpinBox"));
    EXPECT_DOUBLE_EQ(600, value("widthSpinBox"));
    EXPECT_EQ(QStringLiteral("Bottom"), button("leftAmountButton")->text());
    EXPECT_DOUBLE_EQ(720, value("widthAmountSpinBox"));
}

TEST_F(ShrinkStretchPanelTest, LocationButtonsCheckThePlaneAndKeepItWhenRefused)
{
    struct Case
    {
        double left, width, right;
        const char* button;
        QString message;
    };
    const Case cases[] = {
        {400, 0, 300, "widthButton", "Warning: \"Left\" has to be less or equal to \"Right\""},
        {550, 100, 0, "rightButton", "Warning: Stretch plane out of the assembly"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.button);
        shown.clear();
        set("leftSpinBox", test.left);
        set("widthSpinBox", test.width);
        set("rightSpinBox", test.right);
        click(test.button);
        EXPECT_EQ(QStringList{test.message}, shown);
        EXPECT_DOUBLE_EQ(300, value("leftSpinBox"));
        EXPECT_DOUBLE_EQ(0, value("widthSpinBox"));
    }
    // A second extent thinner than 0.1 is refused.
    shown.clear();
    set("heightSpinBox", 0.05);
    set("bottomSpinBox", 0);
    set("topSpinBox", 0.05);
    click("heightButton");
    EXPECT_EQ(QStringList{"Warning: At least two stretch plane dimensions must be more then zero"}, shown);
    EXPECT_DOUBLE_EQ(720, value("heightSpinBox"));
    // A valid plane is taken: 100 wide from 250.
    shown.clear();
    set("leftSpinBox", 250);
    set("widthSpinBox", 100);
    click("rightButton");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_DOUBLE_EQ(350, value("rightSpinBox"));
}

TEST_F(ShrinkStretchPanelTest, TypingMovesThePlaneWithinTheCabinet)
{
    // A far edge beyond the cabinet is held at its side; the plane keeps its thickness.
    typing::typeAndEnter(*box("rightSpinBox"), QStringLiteral("900"));
    EXPECT_DOUBLE_EQ(600, value("rightSpinBox"));
    EXPECT_DOUBLE_EQ(600, value("leftSpinBox"));
    EXPECT_DOUBLE_EQ(0, value("widthSpinBox"));
    // With the width extent below 0.1, a typed depth is raised to at least 0.1.
    typing::typeAndEnter(*box("depthSpinBox"), QStringLiteral("0.05"));
    EXPECT_FLOAT_EQ(0.1f, static_cast<float>(value("depthSpinBox")));
    // Values the panel writes itself do nothing.
    set("leftSpinBox", 100);
    panel.setAssembly(c.cabinet);
    EXPECT_DOUBLE_EQ(600, value("rightSpinBox"));
}

TEST_F(ShrinkStretchPanelTest, TheAmountRowProposesAnAmount)
{
    set("widthAmountSpinBox", 650);
    click("rightAmountButton");
    EXPECT_DOUBLE_EQ(50, value("amountSpinBox"));
    EXPECT_DOUBLE_EQ(750, value("rightAmountSpinBox"));

    panel.setAssembly(nullptr);
    panel.setAssembly(c.cabinet);
    set("widthAmountSpinBox", 650);
    click("leftAmountButton");
    EXPECT_DOUBLE_EQ(50, value("leftAmountSpinBox"));

    panel.setAssembly(nullptr);
    panel.setAssembly(c.cabinet);
    set("amountSpinBox", 7);
    click("widthAmountButton");
    EXPECT_DOUBLE_EQ(600, value("widthAmountSpinBox"));
    EXPECT_DOUBLE_EQ(7, value("amountSpinBox"));
    // Nothing is applied until a press.
    EXPECT_DOUBLE_EQ(600, c.cabinet->getDimensions()[1]);
}

TEST_F(ShrinkStretchPanelTest, StretchAndShrinkPressesChangeTheCabinetAndTheRefreshKeepsThePlane)
{
    set("amountSpinBox", 50);
    click("stretchButton");
    EXPECT_DOUBLE_EQ(650, c.cabinet->getDimensions()[1]);
    panel.setAssembly(c.cabinet);
    EXPECT_DOUBLE_EQ(650, value("widthAmountSpinBox"));
    EXPECT_DOUBLE_EQ(300, value("leftSpinBox"));
    click("shrinkButton");
    EXPECT_DOUBLE_EQ(600, c.cabinet->getDimensions()[1]);
    // Without "Change dimensions after shrinking" the cabinet keeps its size.
    panel.findChild<QCheckBox*>(QStringLiteral("changeDimensionsCheckBox"))->setChecked(false);
    click("shrinkButton");
    EXPECT_DOUBLE_EQ(600, c.cabinet->getDimensions()[1]);
    EXPECT_DOUBLE_EQ(514, c.bottom->getDimensions()[1]);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ShrinkStretchPanelTest, BatchMoveCrossesTheLeftRightButtonsAndLocksThePlaneThickness)
{
    panel.setMoveMode(true);
    EXPECT_DOUBLE_EQ(0, value("leftSpinBox"));
    EXPECT_FALSE(box("widthSpinBox")->isEnabled());
    EXPECT_FALSE(button("widthButton")->isEnabled());
    EXPECT_TRUE(box("depthSpinBox")->isEnabled());
    EXPECT_EQ(QStringLiteral("Move Left"), button("stretchButton")->text());
    EXPECT_EQ(QStringLiteral("Move Right"), button("shrinkButton")->text());
    EXPECT_EQ(QStringLiteral("Move Amount"),
              panel.findChild<QGroupBox*>(QStringLiteral("amountGroupBox"))->title());
    QDir().mkpath(QStringLiteral("/tmp/assemblytools-shots"));
    panel.grab().save(QStringLiteral("/tmp/assemblytools-shots/batch-move-panel.png"));

    // "Move Right" runs the stretching direction: everything moves right and the cabinet follows.
    set("amountSpinBox", 10);
    click("shrinkButton");
    EXPECT_DOUBLE_EQ(10, c.left->getLocation()[1]);
    EXPECT_DOUBLE_EQ(610, c.cabinet->getDimensions()[1]);
    // "Move Left" runs the shrinking one: back again.
    panel.setAssembly(c.cabinet);
    click("stretchButton");
    EXPECT_DOUBLE_EQ(0, c.left->getLocation()[1]);

    // On the other axes the buttons keep their direction.
    panel.findChild<QRadioButton*>(QStringLiteral("heightOrientationRadioButton"))->setChecked(true);
    EXPECT_EQ(QStringLiteral("Move Up"), button("stretchButton")->text());
    EXPECT_EQ(QStringLiteral("Change height after moving down"),
              panel.findChild<QCheckBox*>(QStringLiteral("changeDimensionsCheckBox"))->text());
}

TEST_F(ShrinkStretchPanelTest, ExitLeavesTheModeAsOneUndoableStep)
{
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffShrinkStretchCommand::create(true, true), nullptr));
    click("closeButton");
    EXPECT_FALSE(c.project->isShrinkStretchMode());
    EXPECT_FALSE(c.project->isBatchMoveMode());
    controller->Undo();
    EXPECT_TRUE(c.project->isShrinkStretchMode());
    EXPECT_TRUE(c.project->isBatchMoveMode());
}

TEST_F(ShrinkStretchPanelTest, TheAssemblyPanelHostsThePanelWhileTheModeIsOn)
{
    installAssemblyToolsHooks();
    AssemblyForm form;
    form.updateFromModel(controller->getModel(), eElementChangeSource::ecsAssembly, nullptr);
    EXPECT_EQ(nullptr, form.findChild<QWidget*>(QStringLiteral("shrinkStrecthAssemblyWidget")));
    form.show();
    QTest::mouseClick(form.ui.shrinkStretchButton, Qt::LeftButton);
    auto* hosted =
        form.findChild<ShrinkStretchAssemblyWidget*>(QStringLiteral("shrinkStrecthAssemblyWidget"));
    ASSERT_NE(nullptr, hosted);
    EXPECT_TRUE(hosted->isVisible());
    EXPECT_FALSE(form.ui.dimLocWidget->isVisible());
    EXPECT_DOUBLE_EQ(300, hosted->findChild<FractionSpinBox*>(QStringLiteral("leftSpinBox"))->value());
    // Exit: the mode ends and the size block comes back.
    QTest::mouseClick(hosted->findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_FALSE(c.project->isShrinkStretchMode());
    EXPECT_FALSE(hosted->isVisible());
    EXPECT_TRUE(form.ui.dimLocWidget->isVisible());
    // Batch Move opens the batch-move variant.
    QTest::mouseClick(form.ui.batchMoveButton, Qt::LeftButton);
    EXPECT_TRUE(c.project->isBatchMoveMode());
    EXPECT_DOUBLE_EQ(0, hosted->findChild<FractionSpinBox*>(QStringLiteral("leftSpinBox"))->value());
}

// Batch Move took the plane from where it was before a position was typed (the typed value came as the
// focus left the box for the button, and was dropped), so every part moved; and a knob beyond the plane
// was moved alone inside its door that the plane cuts, out of the door, and the whole move refused.
TEST_F(ShrinkStretchPanelTest, BatchMoveTakesATypedPlaneAndMovesOnlyWhatLiesBeyondIt)
{
    auto* knob = new CHardware;
    knob->setName("Knob");
    const double knobLocation[3] = {140.0, 255.0, 0.0};
    const double knobSize[3] = {20.0, 20.0, 18.0};
    knob->setLocation(knobLocation);
    knob->setDimensions(knobSize);
    c.door->addChild(knob, -1);
    panel.setMoveMode(true);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    set("amountSpinBox", 10);

    // "310" typed into Left, then straight to "Move Right".
    typing::focus(*box("leftSpinBox"));
    typing::typeOver(*box("leftSpinBox"), QStringLiteral("310"));
    QTest::mouseClick(button("shrinkButton"), Qt::LeftButton);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(310, value("leftSpinBox"));
    // Beyond the plane: moved right.
    EXPECT_DOUBLE_EQ(592, c.right->getLocation()[1]);
    EXPECT_DOUBLE_EQ(330, c.rightShelf->getLocation()[1]);
    EXPECT_DOUBLE_EQ(460, c.handle->getLocation()[1]);
    // Before it, or cut by it: where they were, the door's knob with its door.
    EXPECT_DOUBLE_EQ(0, c.left->getLocation()[1]);
    EXPECT_DOUBLE_EQ(18, c.shelf->getLocation()[1]);
    EXPECT_DOUBLE_EQ(18, c.bottom->getLocation()[1]);
    EXPECT_DOUBLE_EQ(300, c.door->getLocation()[1]);
    EXPECT_DOUBLE_EQ(255, knob->getLocation()[1]);
    EXPECT_DOUBLE_EQ(610, c.cabinet->getDimensions()[1]);

    // With the plane at the near side everything moves, the door with its knob.
    controller->Undo();
    panel.setAssembly(c.cabinet);
    typing::focus(*box("leftSpinBox"));
    typing::typeOver(*box("leftSpinBox"), QStringLiteral("0"));
    QTest::mouseClick(button("shrinkButton"), Qt::LeftButton);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(10, c.left->getLocation()[1]);
    EXPECT_DOUBLE_EQ(310, c.door->getLocation()[1]);
    EXPECT_DOUBLE_EQ(255, knob->getLocation()[1]);
}
