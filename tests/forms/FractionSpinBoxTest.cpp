// Typing lengths into FractionSpinBox: fractions in 64ths, feet, decimals, mode switches, negative
// boxes, refusal of what is not a length, and the exact value a box keeps.
#include "SpinBoxTyping.h"

#include "lengthinputs/FractionLineEdit.h"
#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/TWDoubleSpinBox.h"

#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

using typing::shownText;
using typing::typeAndEnter;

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
    explicit Box(Notation notation, double minimum = 0.0)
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
    FractionSpinBox box;
};

struct TypedCase
{
    Notation notation;
    const char* keys;
    double value;      // 7 when the box keeps its last value
    const char* shown; // the text after Enter
};
} // namespace

TEST(FractionSpinBoxTest, ReadsWhatIsTyped)
{
    const TypedCase cases[] = {
        // Imperial: whole, mixed, proper, feet.
        {Notation::Locked, "12", 12.0, "12"},
        {Notation::Locked, "12 3/4", 12.75, "12 3/4"},
        {Notation::Locked, "3/4", 0.75, "3/4"},
        {Notation::Locked, "5'", 60.0, "60"},
        {Notation::Locked, "5 1/2'", 66.0, "66"},
        {Notation::Locked, "1/2'", 6.0, "6"},
        {Notation::Locked, "", 0.0, "0"},
        // Refused keys: the 5 of 3/5 never arrives; a fraction left unfinished is no length.
        {Notation::Locked, "12 3/5", 7.0, "7"},
        {Notation::Locked, "12 3/1", 7.0, "7"},
        {Notation::Locked, "12 3", 7.0, "7"},
        {Notation::Locked, "abc", 7.0, "7"},
        {Notation::Locked, "-3", 3.0, "3"},
        // Unlocked fractions: any denominator, completion with 1, no feet.
        {Notation::Unlocked, "12 3", 15.0, "15"},
        {Notation::Unlocked, "12 3/", 15.0, "15"},
        {Notation::Unlocked, "12/", 12.0, "12"},
        {Notation::Unlocked, "12 ", 12.0, "12"},
        {Notation::Unlocked, "7/3", 7.0 / 3.0, "2 21/64"},
        {Notation::Unlocked, "5'", 5.0, "5"},
        {Notation::Unlocked, "", 0.0, "0"},
        // Decimals: more decimals than the box shows round up; fewer read as typed.
        {Notation::Decimal, "12.34561", 12.3457, "12.3457"},
        {Notation::Decimal, "12.34569", 12.3457, "12.3457"},
        {Notation::Decimal, "12.3", 12.3, "12.3"},
        {Notation::Decimal, "0.0051", 0.0051, "0.0051"},
        {Notation::Decimal, "12.", 12.0, "12"},
        {Notation::Decimal, ".5", 0.5, "0.5"},
        {Notation::Decimal, "1.2.3", 1.23, "1.23"},
        {Notation::Decimal, "", 0.0, "0"},
    };
    for (const TypedCase& c : cases)
    {
        Box box(c.notation);
        typeAndEnter(box.box, c.keys);
        EXPECT_DOUBLE_EQ(box.box.value(), c.value) << c.keys;
        EXPECT_EQ(shownText(box.box), c.shown) << c.keys;
    }
}

TEST(FractionSpinBoxTest, EveryDenominatorIsStoredAsTypedInAFourDecimalBox)
{
    // A fraction typed to 64ths is the stored value, not the 4-decimal rounding of it.
    for (int denominator : {2, 4, 8, 16, 32, 64})
        for (int numerator = 1; numerator < denominator; numerator += 2)
        {
            Box box(Notation::Locked);
            const QString typed = QString("3 %1/%2").arg(numerator).arg(denominator);
            typeAndEnter(box.box, typed);
            EXPECT_EQ(box.box.value(), 3.0 + double(numerator) / denominator) << qPrintable(typed);
            EXPECT_EQ(shownText(box.box), typed);
        }
    // Other denominators are refused as typed, or held only as the beginning of 1/32 or 1/64.
    for (const char* denominator : {"3", "5", "6", "7", "9", "12", "65", "128"})
    {
        Box refused(Notation::Locked);
        QString text = QString("1/") + denominator;
        int position = 0;
        EXPECT_NE(refused.box.validate(text, position), QValidator::Acceptable) << denominator;
        typeAndEnter(refused.box, text);
        EXPECT_EQ(refused.box.value(), 7.0) << denominator;
    }
}

TEST(FractionSpinBoxTest, ExactValueSurvivesShowingAndConfirming)
{
    Box box(Notation::Locked);
    QSignalSpy changed(&box.box, &QDoubleSpinBox::valueChanged);
    box.box.setExactValue(5.0 / 64.0);
    EXPECT_EQ(box.box.value(), 0.078125);
    EXPECT_EQ(shownText(box.box), "5/64");
    EXPECT_EQ(changed.count(), 1);

    // A metric value shown in 64ths keeps its value when the untouched text is confirmed.
    box.box.setExactValue(0.1);
    EXPECT_EQ(shownText(box.box), "3/32");
    QTest::keyClick(&box.box, Qt::Key_Return);
    EXPECT_EQ(box.box.value(), 0.1);

    // Shown with four decimals, the value keeps its 64ths until something else is typed.
    Box decimal(Notation::Decimal);
    decimal.box.setExactValue(5.0 / 64.0);
    EXPECT_EQ(shownText(decimal.box), "0.0781");
    QTest::keyClick(&decimal.box, Qt::Key_Return);
    EXPECT_EQ(decimal.box.value(), 0.078125);
    typeAndEnter(decimal.box, "0.0781");
    EXPECT_DOUBLE_EQ(decimal.box.value(), 0.0781);
    decimal.box.setExactValue(5.0 / 64.0);
    QTest::keyClick(&decimal.box, Qt::Key_Return);
    EXPECT_EQ(decimal.box.value(), 0.078125);
}

TEST(FractionSpinBoxTest, TypingSwitchesBetweenDecimalsAndFractions)
{
    Box locked(Notation::Locked);
    typeAndEnter(locked.box, "12.5");
    EXPECT_DOUBLE_EQ(locked.box.value(), 12.5);
    EXPECT_FALSE(locked.box.isFractionMode());
    EXPECT_EQ(shownText(locked.box), "12.5");

    Box decimal(Notation::Decimal);
    typeAndEnter(decimal.box, "12 1/4");
    EXPECT_DOUBLE_EQ(decimal.box.value(), 12.25);
    EXPECT_TRUE(decimal.box.isFractionMode());
    EXPECT_EQ(shownText(decimal.box), "12 1/4");

    // A fraction already typed keeps its notation: the point is refused.
    Box fraction(Notation::Unlocked);
    typeAndEnter(fraction.box, "1/2.5");
    EXPECT_DOUBLE_EQ(fraction.box.value(), 1.0 / 25.0);
    EXPECT_TRUE(fraction.box.isFractionMode());

    // A value set in decimals shows as decimals; locking shows the same value in fractions.
    Box shown(Notation::Decimal);
    shown.box.setExactValue(12.5);
    EXPECT_EQ(shownText(shown.box), "12.5");
    shown.box.lockFractionMode(true);
    EXPECT_EQ(shownText(shown.box), "12 1/2");
    // Locked, the display choice has no effect.
    shown.box.setFractionMode(false);
    EXPECT_EQ(shownText(shown.box), "12 1/2");
}

TEST(FractionSpinBoxTest, BoxesBelowZeroTakeALeadingMinus)
{
    const TypedCase cases[] = {
        {Notation::Locked, "-2 1/2", -2.5, "-2 1/2"}, {Notation::Locked, "-1/2", -0.5, "-1/2"},
        {Notation::Locked, "-3'", -36.0, "-36"},      {Notation::Locked, "-", 7.0, "7"},
        {Notation::Decimal, "-1.5", -1.5, "-1.5"},    {Notation::Unlocked, "-7/2", -3.5, "-3 1/2"},
        {Notation::Locked, "--2", -2.0, "-2"},
    };
    for (const TypedCase& c : cases)
    {
        Box box(c.notation, -100000.0);
        typeAndEnter(box.box, c.keys);
        EXPECT_DOUBLE_EQ(box.box.value(), c.value) << c.keys;
        EXPECT_EQ(shownText(box.box), c.shown) << c.keys;
    }
}

TEST(FractionSpinBoxTest, AnythingThatIsNotALengthIsRefused)
{
    const char* garbage[] = {"abc", "1/2/3", "12 3/4 5", "1e5", "0x10", "1,5",      "12''",
                             "'5",  "/4",    "1 /2",     "nan", "inf",  "12 3/4'5", "1234567890123456789",
                             " 12"};
    for (Notation notation : {Notation::Locked, Notation::Unlocked})
    {
        Box box(notation);
        for (const char* text : garbage)
        {
            QString candidate = text;
            int position = 0;
            EXPECT_NE(box.box.validate(candidate, position), QValidator::Acceptable) << text;
        }
    }
    Box decimal(Notation::Decimal);
    for (const char* text : {"abc", "1.2.3", "1e5", "-1", "1/2'", "1 2.5"})
    {
        // A blank or "/" switches to fractions, which then judge the text.
        Box box(Notation::Decimal);
        QString candidate = text;
        int position = 0;
        EXPECT_NE(box.box.validate(candidate, position), QValidator::Acceptable) << text;
    }
    // Reading such a text directly keeps the last good value.
    Box locked(Notation::Locked);
    EXPECT_EQ(locked.box.valueFromText("12 3/1"), 7.0);
    EXPECT_EQ(locked.box.valueFromText("abc"), 7.0);
}

TEST(FractionSpinBoxTest, ZeroDenominatorBringsBackTheLastExactValue)
{
    Box box(Notation::Unlocked);
    box.box.setExactValue(2.25);
    typeAndEnter(box.box, "3/0");
    EXPECT_DOUBLE_EQ(box.box.value(), 2.25);
    EXPECT_TRUE(box.box.isFractionMode());
}

TEST(FractionSpinBoxTest, SignalsOnConfirmStepAndWheel)
{
    Box box(Notation::Locked);
    QSignalSpy values(&box.box, &QDoubleSpinBox::valueChanged);
    QSignalSpy texts(&box.box, qOverload<>(&FractionSpinBox::textChanged));
    // No keyboard tracking: the value changes once, when editing finishes.
    typing::typeOver(box.box, "3 1/8");
    EXPECT_EQ(values.count(), 0);
    QTest::keyClick(&box.box, Qt::Key_Return);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_DOUBLE_EQ(values.at(0).at(0).toDouble(), 3.125);

    QTest::keyClick(&box.box, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(box.box.value(), 4.125);
    EXPECT_EQ(shownText(box.box), "4 1/8");
    QTest::keyClick(&box.box, Qt::Key_Down);
    QTest::keyClick(&box.box, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(box.box.value(), 2.125);

    QWheelEvent wheel(QPointF(5, 5), box.box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box.box, &wheel);
    EXPECT_DOUBLE_EQ(box.box.value(), 3.125);
    EXPECT_EQ(values.count(), 5);
}

TEST(FractionSpinBoxTest, LeavingTheFieldConfirmsTheTypedValue)
{
    QWidget window;
    auto* box = new FractionSpinBox(&window);
    auto* other = new QLineEdit(&window);
    box->setRange(0, 1000);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    QSignalSpy values(box, &QDoubleSpinBox::valueChanged);
    typing::typeOver(*box, "10 5/64");
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(box->value(), 10.078125);
    EXPECT_EQ(values.count(), 1);

    // An unfinished fraction left behind brings the last value back.
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    typing::typeOver(*box, "10 5/");
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(box->value(), 10.078125);
    EXPECT_EQ(shownText(*box), "10 5/64");
}

TEST(FractionLineEditTest, FirstClickAfterFocusSelectsAll)
{
    QWidget window;
    auto* spin = new TWDoubleSpinBox(&window);
    auto* other = new QLineEdit(&window);
    spin->setValue(12.5);
    window.show();
    auto* edit = qobject_cast<FractionLineEdit*>(spin->findChild<QLineEdit*>());
    ASSERT_NE(edit, nullptr);
    edit->deselect();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), edit->text());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, edit->height() / 2));
    EXPECT_TRUE(edit->selectedText().isEmpty());
    // Leaving and coming back arms it again.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), edit->text());
    (void)other;
}
