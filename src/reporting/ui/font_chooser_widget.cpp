// The report font chooser.
#include "reporting/ui/font_chooser_widget.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace reporting
{
namespace
{
// Lets the user build a font from family, size, three style buttons and a colour, with a sample
// text that follows each choice. The change slots update the sample, while getChosenFont() reads
// the result from the controls and turns to the sample only for a size the list does not offer.
// The setters therefore have to bring controls and sample into the same state. Apply and Cancel
// both close the dialog and differ only in the flag that isApplied() returns.
QPushButton* styleButton(const QString& text, QWidget* parent, void (QFont::*set)(bool))
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFixedSize(30, 30);
    QFont font = button->font();
    font.setPointSize(16);
    (font.*set)(true);
    button->setFont(font);
    return button;
}
} // namespace

QStringList font_chooser_widget::sizeEntries()
{
    QStringList sizes;
    for (int size = 2; size <= 21; ++size)
        sizes << QString::number(size);
    // Gives 22, 25, 28 and so on up to 58; a size between them, such as 24, has no entry.
    for (int size = 22; size <= 58; size += 3)
        sizes << QString::number(size);
    return sizes;
}

font_chooser_widget::font_chooser_widget(QWidget* parent) : QDialog(parent)
{
    m_initialFont = QFont();
    m_initialFont.setPointSize(10);

    m_familyBox = new QFontComboBox(this);
    m_familyBox->setFixedWidth(150);
    m_sizeBox = new QComboBox(this);
    m_sizeBox->setFixedWidth(50);
    m_sizeBox->setEditable(false);
    m_sizeBox->addItems(sizeEntries());
    // Looked up by text, so the start size must be one of the entries and match the sample's 10
    // points.
    m_sizeBox->setCurrentIndex(m_sizeBox->findText(QStringLiteral("10")));

    m_colorButton = new QPushButton(this);
    m_colorButton->setFixedSize(30, 30);
    m_boldButton = styleButton(QStringLiteral("B"), this, &QFont::setBold);
    m_italicButton = styleButton(QStringLiteral("I"), this, &QFont::setItalic);
    m_underlineButton = styleButton(QStringLiteral("U"), this, &QFont::setUnderline);

    m_sample = new QTextEdit(this);
    m_sample->setPlainText(QStringLiteral("ABC"));
    m_sample->setFixedHeight(100);
    m_sample->setFont(m_initialFont);

    m_applyButton = new QPushButton(QStringLiteral("Apply"), this);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    // Needs both the colour button and the sample, as it paints the one and sets the text colour
    // of the other.
    setChosenColor(m_color);

    connect(m_familyBox, &QFontComboBox::currentFontChanged, this, &font_chooser_widget::on_font_changed);
    // Sent only when the user picks an entry, so setChosenFont() can move the index without
    // running the size slot.
    connect(m_sizeBox, &QComboBox::textActivated, this, &font_chooser_widget::on_font_size_changed);
    connect(m_colorButton, &QPushButton::clicked, this, &font_chooser_widget::on_color_chooser_button_click);
    connect(m_boldButton, &QPushButton::clicked, this, &font_chooser_widget::on_bold);
    connect(m_italicButton, &QPushButton::clicked, this, &font_chooser_widget::on_italic);
    connect(m_underlineButton, &QPushButton::clicked, this, &font_chooser_widget::on_underline);
    connect(m_applyButton, &QPushButton::clicked, this, &font_chooser_widget::on_apply);
    connect(m_cancelButton, &QPushButton::clicked, this, &font_chooser_widget::on_cancel);

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_familyBox);
    fontRow->addWidget(m_sizeBox);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(m_colorButton);
    styleRow->addSpacing(10);
    styleRow->addWidget(m_boldButton);
    styleRow->addWidget(m_italicButton);
    styleRow->addWidget(m_underlineButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_applyButton);
    buttonRow->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fontRow);
    layout->addLayout(styleRow);
    layout->addWidget(m_sample);
    layout->addLayout(buttonRow);

    // Comes after the layout is filled, because the size hint is worked out from its contents.
    setFixedSize(sizeHint());
    setWindowTitle(QStringLiteral("Font chooser"));
}

void font_chooser_widget::setChosenFont(const QFont& font)
{
    // Can run on_font_changed() at once, while the style buttons and the size box still hold their
    // old state. The sample is therefore set last, which overrides what that slot put there.
    m_familyBox->setCurrentFont(font);
    m_boldButton->setChecked(font.bold());
    m_italicButton->setChecked(font.italic());
    m_underlineButton->setChecked(font.underline());
    // A size that is not offered gives index -1 and an empty box. With 24 points, chosenSize() is
    // then 0 and the size lives on only in the sample's font.
    m_sizeBox->setCurrentIndex(m_sizeBox->findText(QString::number(font.pointSize())));
    m_sample->setFont(font);
}

int font_chooser_widget::chosenSize() const
{
    bool ok = false;
    const QString text = m_sizeBox->currentText();
    const int size = text.isEmpty() ? 0 : text.toInt(&ok, 10);
    return ok ? size : 0;
}

QFont font_chooser_widget::getChosenFont() const
{
    QFont font = m_familyBox->currentFont();
    // Without a size entry the family box's font keeps the size it was given.
    if (m_sizeBox->currentIndex() < 0)
        font.setPointSize(m_sample->font().pointSize());
    font.setBold(m_boldButton->isChecked());
    font.setItalic(m_italicButton->isChecked());
    font.setUnderline(m_underlineButton->isChecked());
    // Skipped for 0, so the size taken from the sample above remains.
    if (const int size = chosenSize(); size > 0)
        font.setPointSize(size);
    return font;
}

void font_chooser_widget::setChosenColor(const QColor& color)
{
    m_color = color;
    // The name has the form #rrggbb, so the button shows the colour without its alpha.
    m_colorButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(color.name()));
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Text, color);
    m_sample->setPalette(palette);
}

void font_chooser_widget::on_font_changed(const QFont& font)
{
    QFont sample = font;
    // The family box reports a font without the dialog's styles and size, so these are put back
    // from the controls.
    sample.setBold(m_boldButton->isChecked());
    sample.setItalic(m_italicButton->isChecked());
    sample.setUnderline(m_underlineButton->isChecked());
    sample.setPointSize(chosenSize() > 0 ? chosenSize() : m_sample->font().pointSize());
    m_sample->setFont(sample);
}

void font_chooser_widget::on_font_size_changed(const QString& text)
{
    bool ok = false;
    const int size = text.toInt(&ok, 10);
    if (!ok || size <= 0)
        return;
    QFont font = m_sample->font();
    font.setPointSize(size);
    m_sample->setFont(font);
}

void font_chooser_widget::on_color_chooser_button_click()
{
    QColorDialog dialog(m_color, nullptr);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling the colour dialog keeps the previous colour.
    if (dialog.exec() == QDialog::Accepted)
        setChosenColor(dialog.selectedColor());
}

void font_chooser_widget::on_bold()
{
    QFont font = m_sample->font();
    // Flips the sample's own state instead of reading the button. The two stay in step because a
    // click toggles the checkable button as well, and setChosenFont() sets both.
    font.setBold(!font.bold());
    m_sample->setFont(font);
}

void font_chooser_widget::on_italic()
{
    QFont font = m_sample->font();
    font.setItalic(!font.italic());
    m_sample->setFont(font);
}

void font_chooser_widget::on_underline()
{
    QFont font = m_sample->font();
    font.setUnderline(!font.underline());
    m_sample->setFont(font);
}

void font_chooser_widget::on_apply()
{
    // Closing a dialog this way ends exec() as rejected, so callers must ask isApplied() and not
    // rely on the result of exec().
    m_applied = true;
    close();
}

void font_chooser_widget::on_cancel()
{
    // Clears the flag that an earlier Apply on the same object may have set.
    m_applied = false;
    close();
}
} // namespace reporting
