// The length input: shows and reads its value as a decimal or as inches in fractions (12 1/2, 3/4,
// with a trailing feet mark 5' in imperial projects), switches between the two from what the user
// types, and can be locked to fractions. Boxes whose minimum is below zero also take a leading minus,
// which makes the whole typed value negative.
#pragma once

#include "lengthinputs/TWDoubleSpinBox.h"

class FractionSpinBox : public TWDoubleSpinBox
{
    Q_OBJECT

  public:
    explicit FractionSpinBox(QWidget* parent = nullptr);

    bool isFractionMode() const { return m_bFractionMode; }
    bool isFractionLocked() const { return m_bFractionLocked; }
    // No effect while locked; otherwise shows the value in the chosen notation.
    void setFractionMode(bool fraction);
    // Locking switches to fractions; unlocking leaves the notation as it is.
    void lockFractionMode(bool lock);
    // The setter every caller uses. The value is kept as given (to 10 decimals): a value in 64ths is
    // never rounded away by a box that shows fewer decimals.
    void setExactValue(double value);

    // The decimals shown and typed in decimal notation (4 by default). Hides QDoubleSpinBox's pair:
    // the stored value keeps more decimals than are shown. Call it through this class.
    void setDecimals(int decimals);
    int decimals() const { return m_displayDecimals; }

    // The continued-fraction text of the value (0.3333 gives "1/3"); uses nothing of the box.
    static QString formatFraction(double value);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    // Our texts hold no group separators (a blank separates a fraction): nothing to repair; the box
    // then shows its last value again.
    void fixup(QString& text) const override;

  signals:
    void textChanged();
    // For callers that connect to it; the box itself never emits it.
    void metricChanged(bool toImperial);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

    // The mode rule: a "." switches to decimals unless the shown text is a fraction, a blank or "/"
    // to fractions unless the shown text has a decimal point. Applies while locked too.
    void onTextEdited(const QString& text) const;
    // A leading minus may be typed: by default only where the range goes below zero.
    virtual bool takesSign() const;
    // The grammar of one number of the current notation, without the operators of the calculator.
    QValidator::State validateNumber(const QString& text) const;
    // Reads one number as typed (no untouched-text rule); NaN when the text is not a length.
    double readNumber(const QString& text) const;
    // The editor's text, unedited since the box wrote it: reading it keeps the exact value.
    bool isShownText(const QString& text) const;

    QString completeFraction(const QString& text) const;
    // Whole part, numerator over denominator, feet mark; NaN when a number does not fit 64 bits.
    double parseFraction(const QString& text) const;
    // The leading decimal number, rounded up to the shown decimals when typed with more.
    double parseDecimal(const QString& text) const;

    // Written by the mode rule from const validation.
    mutable bool m_bFractionMode = false;
    mutable double m_dExactValue = 0.0;
    mutable bool m_bExactFractionMode = false;
    bool m_bFractionLocked = false;
    // The user has edited the text since the box last wrote it.
    mutable bool m_bEdited = false;

  private slots:
    void onTextChanged(const QString& text);

  private:
    int m_displayDecimals = 4;
};
