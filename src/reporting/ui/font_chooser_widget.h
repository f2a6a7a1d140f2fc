// The small modal dialog in which the user picks the text style of report cells: family, size,
// bold, italic, underline and colour, shown on a sample while it is chosen.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontComboBox;
class QPushButton;
class QTextEdit;

namespace reporting
{
class font_chooser_widget : public QDialog
{
    Q_OBJECT

  public:
    explicit font_chooser_widget(QWidget* parent = nullptr);

    void setChosenFont(const QFont& font);
    QFont getChosenFont() const;
    void setChosenColor(const QColor& color);
    QColor getChosenColor() const { return m_color; }
    bool isApplied() const { return m_applied; }

    // The offered point sizes: 2 to 21, then 22 to 58 in steps of 3.
    static QStringList sizeEntries();

  private slots:
    void on_font_changed(const QFont& font);
    void on_font_size_changed(const QString& text);
    void on_color_chooser_button_click();
    void on_bold();
    void on_italic();
    void on_underline();
    void on_apply();
    void on_cancel();

  private:
    QFont m_initialFont;
    QColor m_color = Qt::black;
    bool m_applied = false;
    QFontComboBox* m_familyBox;
    QComboBox* m_sizeBox;
    QPushButton* m_colorButton;
    QPushButton* m_boldButton;
    QPushButton* m_italicButton;
    QPushButton* m_underlineButton;
    QTextEdit* m_sample;
    QPushButton* m_applyButton;
    QPushButton* m_cancelButton;

    // The size box's text as a point size; 0 when it reads as none.
    int chosenSize() const;
};
} // namespace reporting
