// A wheel turned over a spin box without focus scrolls the panel that holds it; with focus it steps.
#include "platformwidgets/SpinBoxWheelGuard.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace
{
// One notch down over the middle of the widget, delivered as the window system delivers it (focus
// by wheel, then propagation to the parents while unhandled).
void turnWheel(QWidget* widget)
{
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(local, widget->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(widget, &wheel);
}

class SpinBoxWheelGuardTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::installSpinBoxWheelGuard();
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        edit = new QLineEdit;
        spinBox = new QSpinBox;
        spinBox->setRange(-10, 10);
        doubleSpinBox = new QDoubleSpinBox;
        doubleSpinBox->setRange(-10, 10);
        layout->addWidget(edit);
        layout->addWidget(spinBox);
        layout->addWidget(doubleSpinBox);
        layout->addSpacing(3000);
        area.setWidget(content);
        area.resize(300, 300);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        area.activateWindow();
        edit->setFocus();
        QApplication::processEvents();
    }

    QScrollArea area;
    QLineEdit* edit = nullptr;
    QSpinBox* spinBox = nullptr;
    QDoubleSpinBox* doubleSpinBox = nullptr;
};
} // namespace

TEST_F(SpinBoxWheelGuardTest, UnfocusedSpinBoxesPassTheWheelToThePanel)
{
    EXPECT_TRUE(platform::isSpinBoxWheelGuardInstalled());
    QScrollBar* bar = area.verticalScrollBar();
    for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(spinBox), static_cast<QAbstractSpinBox*>(doubleSpinBox)})
    {
        const int scrolled = bar->value();
        turnWheel(box);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_GT(bar->value(), scrolled);
        bar->setValue(0);
    }
    EXPECT_EQ(spinBox->value(), 0);
    EXPECT_EQ(doubleSpinBox->value(), 0.0);
}

TEST_F(SpinBoxWheelGuardTest, FocusedSpinBoxTakesTheWheel)
{
    spinBox->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(spinBox->hasFocus());
    turnWheel(spinBox);
    EXPECT_EQ(spinBox->value(), -1);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    // Installing again changes nothing.
    platform::installSpinBoxWheelGuard();
    turnWheel(doubleSpinBox);
    EXPECT_EQ(doubleSpinBox->value(), 0.0);
}
