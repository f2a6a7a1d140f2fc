// The editor of every length box: the first left click after the field gains focus selects the whole
// text, so that typing replaces the value; later clicks place the cursor.
#pragma once

#include <QLineEdit>

class FractionLineEdit : public QLineEdit
{
    Q_OBJECT

  public:
    explicit FractionLineEdit(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool m_bSelectOnPress = true;
};
