// Typing into the view-side number boxes: the panels' grammar with a leading minus in every box,
// fractions shown as the nearest simple fraction, refusal of what is not a number, the exact value a
// box keeps, and the editor it shares with the plain double box.
#include "../../forms/SpinBoxTyping.h"

#include "lengthinputs/FractionSpinBox.h"
#include "renderwindow/widgets/FractionLineEdit.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"
#include "renderwindow/widgets/TWDoubleSpinBox.h"

#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

using typing::shownText;
using typing::typeAndEnter;
using Widgets::FractionSpinBoxRW;

namespace
{
enum class Notation
{
    Locked,   // imperial: fractions in 64ths with feet
    Unlocked, // fractions with any denominator
    Decimal
};

struct Box
{
    explicit Box(Notation notation, double minimum = -100000.0)
    {
        box.setRange(minimum, 100000.0);
        if (notation != Notation::Locked)
        {
            box.lockFractionMode(false);
            box.setFractionMode(notation == Notation::Unlocked);
        }
        box.setExactValue(7.0);
        box.show();
    }
    FractionSpinBoxRW box;
};

struct TypedCase
{
    Notation notation;
    const char* keys;
    double value;      // 7 when the box keeps its last value
    const char* shown; // the text after Enter
};

void sendWheel(QWidget& widget, int delta)
{
    QWheelEvent wheel(QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}
} // namespace

TEST(FractionSpinBoxRWTest, StartsLockedInFractionsWithoutButtons)
{
    FractionSpinBoxRW box;
    EXPECT_TRUE(box.isFractionMode());
    EXPECT_TRUE(box.isFractionLocked());
    EXPECT_EQ(box.decimals(), 4);
    EXPECT_FALSE(box.keyboardTracking());
    EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_NE(qobject_cast<Widgets::FractionLineEdit*>(box.findChild<QLineEdit*>()), nullptr);
    EXPECT_STREQ(box.metaObject()->className(), "Widgets::FractionSpinBoxRW");
}

TEST(FractionSpinBoxRWTest, ReadsWhatIsTypedWithItsSign)
{
    const TypedCase cases[] = {
        {Notation::Locked, "12", 12.0, "12"},
        {Notation::Locked, "12 3/4", 12.75, "12 3/4"},
        {Notation::Locked, "5 1/2'", 66.0, "66"},
        {Notation::Locked, "-2 1/2", -2.5, "-2 1/2"},
        {Notation::Locked, "-1/2", -0.5, "-1/2"},
        {Notation::Locked, "-3'", -36.0, "-36"},
        {Notation::Locked, "-", 7.0, "7"},
        {Notation::Locked, "--2", -2.0, "-2"},
        {Notation::Locked, "", 0.0, "0"},
        // Refused keys and unfinished fractions keep the last value.
        {Notation::Locked, "12 3/5", 7.0, "7"},
        {Notation::Locked, "-12 3/1", 7.0, "7"},
        {Notation::Locked, "abc", 7.0, "7"},
        // Unlocked: any denominator, shown as the simple fraction it is.
        {Notation::Unlocked, "7/3", 7.0 / 3.0, "2 1/3"},
        {Notation::Unlocked, "-7/3", -7.0 / 3.0, "-2 1/3"},
        {Notation::Unlocked, "-12 3/", -15.0, "-15"},
        {Notation::Unlocked, "12 3", 15.0, "15"},
        {Notation::Unlocked, "5'", 5.0, "5"},
        // Decimals: more decimals than shown round the magnitude up, as in the panels.
        {Notation::Decimal, "12.34561", 12.3457, "12.3457"},
        {Notation::Decimal, "-12.34561", -12.3457, "-12.3457"},
        {Notation::Decimal, "-.5", -0.5, "-0.5"},
        {Notation::Decimal, "-", 7.0, "7"},
        {Notation::Decimal, "1.2.3", 1.23, "1.23"},
    };
    for (const TypedCase& c : cases)
    {
        Box box(c.notation);
        typeAndEnter(box.box, c.keys);
        EXPECT_DOUBLE_EQ(box.box.value(), c.value) << c.keys;
        EXPECT_EQ(shownText(box.box), c.shown) << c.keys;
    }
}

TEST(FractionSpinBoxRWTest, EveryBoxTakesAMinusAndBoundsItToItsRange)
{
    // A lone minus is on its way to a number in every notation and range.
    for (Notation notation : {Notation::Locked, Notation::Unlocked, Notation::Decimal})
    {
        Box box(notation, 0.0);
        QString minus = "-";
        int position = 1;
        EXPECT_EQ(box.box.validate(minus, position), QValidator::Intermediate);
    }
    Box positive(Notation::Locked, 0.0);
    typeAndEnter(positive.box, "-5");
    EXPECT_EQ(positive.box.value(), 0.0);

    // The slanting angles: -89 to 89 degrees.
    FractionSpinBoxRW angle;
    angle.setRange(-89.0, 89.0);
    typeAndEnter(angle, "-45 1/2");
    EXPECT_DOUBLE_EQ(angle.value(), -45.5);
    typeAndEnter(angle, "-100");
    EXPECT_DOUBLE_EQ(angle.value(), -89.0);
    EXPECT_EQ(shownText(angle), "-89");
}

TEST(FractionSpinBoxRWTest, ShowsTheNearestSimpleFraction)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},         {5.0, "5"},         {2.5, "2 1/2"},
        {0.2, "1/5"},       {0.3333, "1/3"},    {3.14159265, "3 15/106"},
        {5.99995, "5 1/1"}, {3.00005, "3"},     {-0.5, "-1/2"},
        {-2.5, "-2 1/2"},   {0.015625, "1/64"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FractionSpinBoxRW::formatFraction(c.value), c.text) << c.value;
        Box box(Notation::Locked);
        box.box.setExactValue(c.value);
        EXPECT_EQ(shownText(box.box), c.text) << c.value;
        // Confirming the untouched text keeps the value, finer than its text.
        QTest::keyClick(&box.box, Qt::Key_Return);
        EXPECT_EQ(box.box.value(), c.value);
    }
    // The panels' box shows the same value in 64ths; decimals are the same in both.
    FractionSpinBox panel;
    panel.setExactValue(0.3333);
    EXPECT_EQ(shownText(panel), "21/64");
    Box decimal(Notation::Decimal);
    decimal.box.setExactValue(0.3333);
    EXPECT_EQ(shownText(decimal.box), "0.3333");
    decimal.box.lockFractionMode(true);
    EXPECT_EQ(shownText(decimal.box), "1/3");
}

TEST(FractionSpinBoxRWTest, TypedSixtyFourthsAreStoredAsTyped)
{
    for (int denominator : {2, 4, 8, 16, 32, 64})
        for (int numerator = 1; numerator < denominator; numerator += 2)
        {
            Box box(Notation::Locked);
            const QString typed = QString("-3 %1/%2").arg(numerator).arg(denominator);
            typeAndEnter(box.box, typed);
            EXPECT_EQ(box.box.value(), -(3.0 + double(numerator) / denominator)) << qPrintable(typed);
            EXPECT_EQ(shownText(box.box), typed);
        }
}

TEST(FractionSpinBoxRWTest, AnythingThatIsNotANumberIsRefused)
{
    const char* garbage[] = {"abc",  "1/2/3", "12 3/4 5", "1e5", "0x10", "1,5", "12''", "'5", "/4",
                             "1 /2", "nan",   "inf",      "2-",  "- 2",  "-/2", "-'",   "+2", "−2"};
    for (Notation notation : {Notation::Locked, Notation::Unlocked, Notation::Decimal})
    {
        for (const char* text : garbage)
        {
            Box box(notation);
            QString candidate = QString::fromUtf8(text);
            int position = 0;
            EXPECT_EQ(box.box.validate(candidate, position), QValidator::Invalid) << text;
            EXPECT_EQ(box.box.valueFromText(QString::fromUtf8(text)), 7.0) << text;
        }
    }
}

TEST(FractionSpinBoxRWTest, SignalsOnConfirmStepAndWheel)
{
    FractionSpinBoxRW box;
    box.setRange(-89.0, 89.0);
    box.setExactValue(0.5);
    box.show();
    QSignalSpy values(&box, &QDoubleSpinBox::valueChanged);
    QSignalSpy texts(&box, qOverload<>(&FractionSpinBoxRW::textChanged));
    // No keyboard tracking: the value changes once, when editing finishes.
    typing::typeOver(box, "-1 1/8");
    EXPECT_EQ(values.count(), 0);
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_DOUBLE_EQ(values.at(0).at(0).toDouble(), -1.125);

    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(box.value(), 0.875);
    EXPECT_EQ(shownText(box), "7/8");
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(shownText(box), "-1/8");

    // The step combo of the slanting panel sets a tenth of a degree.
    box.setSingleStep(0.1);
    box.setExactValue(-1.5);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(box.value(), -1.4);
    EXPECT_EQ(shownText(box), "-1 2/5");
    sendWheel(box, 120);
    EXPECT_DOUBLE_EQ(box.value(), -1.3);
    EXPECT_EQ(shownText(box), "-1 3/10");
    sendWheel(box, -240);
    EXPECT_DOUBLE_EQ(box.value(), -1.5);

    // Stepping stops at the range.
    box.setSingleStep(1.0);
    box.setExactValue(88.5);
    const int before = static_cast<int>(values.count());
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.value(), 89.0);
    EXPECT_EQ(values.count(), before + 1);
}

TEST(FractionSpinBoxRWTest, LeavingTheFieldConfirmsTheTypedValue)
{
    QWidget window;
    auto* box = new FractionSpinBoxRW(&window);
    auto* other = new QLineEdit(&window);
    box->setRange(-1000, 1000);
    ASSERT_TRUE(typing::focus(*box));
    QSignalSpy values(box, &QDoubleSpinBox::valueChanged);
    typing::typeOver(*box, "-10 5/64");
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(box->value(), -10.078125);
    EXPECT_EQ(values.count(), 1);

    // An unfinished fraction or a lone minus left behind brings the last value back.
    for (const char* unfinished : {"10 5/", "-"})
    {
        ASSERT_TRUE(typing::focus(*box));
        typing::typeOver(*box, unfinished);
        other->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
        EXPECT_EQ(box->value(), -10.078125) << unfinished;
        EXPECT_EQ(shownText(*box), "-10 5/64") << unfinished;
    }
    EXPECT_EQ(values.count(), 1);
}

TEST(FractionSpinBoxRWTest, ThreeDecimalBoxesOfTheOutlineTools)
{
    FractionSpinBoxRW box;
    box.setRange(-9999.0, 9999.0);
    box.setDecimals(3);
    box.show();
    // A point switches the locked box to decimals.
    typeAndEnter(box, "-1.2341");
    EXPECT_FALSE(box.isFractionMode());
    EXPECT_DOUBLE_EQ(box.value(), -1.235);
    EXPECT_EQ(shownText(box), "-1.235");
    box.setExactValue(1.0 / 3.0);
    EXPECT_EQ(shownText(box), "0.333");
    EXPECT_NEAR(box.value(), 1.0 / 3.0, 1e-10); // stored finer than shown
    // A blank switches back to fractions.
    typeAndEnter(box, "2 3/8");
    EXPECT_TRUE(box.isFractionMode());
    EXPECT_DOUBLE_EQ(box.value(), 2.375);
}

TEST(WidgetsFractionLineEditTest, FirstClickAfterFocusSelectsAll)
{
    QWidget window;
    auto* spin = new Widgets::TWDoubleSpinBox(&window);
    spin->setValue(12.5);
    window.show();
    auto* edit = qobject_cast<Widgets::FractionLineEdit*>(spin->findChild<QLineEdit*>());
    ASSERT_NE(edit, nullptr);
    edit->deselect();
    const QPoint inside(3, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(edit->selectedText(), edit->text());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_TRUE(edit->selectedText().isEmpty());
    // Leaving and coming back arms it again.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(edit->selectedText(), edit->text());
}
