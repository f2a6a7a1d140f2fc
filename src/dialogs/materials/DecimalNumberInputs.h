// The number inputs of the material, machine and personnel databases. Their texts use the point as the
// decimal sign; a typed or pasted comma is read as the decimal sign where the user's locale writes one,
// and elsewhere stays in the text as typed, is refused with a message and stores nothing, never dropped
// (72,90 once became 7290).
#pragma once

#include "lengthinputs/FractionSpinBox.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLocale>
#include <QString>

namespace decimalsign
{
// The message shown when a comma is refused.
QString refusalText();
// Replaces each comma of the text by a point where the locale's decimal sign is a comma; false, and the
// text unchanged, when the text holds a comma the locale does not read as a decimal sign.
bool readComma(QString& text, const QLocale& locale);
// Shows the refusal beside the input.
void showRefusal(QWidget* input);
// Called by an input before it handles a key: Enter or Return on a refused text marks the input, so
// that the commit that follows (after the box has put its last value back) stores nothing; any other
// key clears the mark.
void noteKey(QAbstractSpinBox* input, const QKeyEvent* event);
// The input's text holds a comma that is not read: nothing may be stored from it. Tells the user so,
// once the editing is over, in a message over the window.
bool refuseOnCommit(const QAbstractSpinBox* input, QWidget* window);
} // namespace decimalsign

// The lengths, cost, stock and transparency of a material.
class MaterialNumberSpinBox : public FractionSpinBox
{
    Q_OBJECT

  public:
    explicit MaterialNumberSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An hourly cost, in two decimals.
class CostInputSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

  public:
    explicit CostInputSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
