// The drawing name dialog.
#include "renderwindow/dimensioning/GetDimName.h"

#include "commands/IController.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/IModel.h"
#include "renderwindow/dimensioning/DimensionTableText.h"
#include "renderwindow/views/View.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The order at the end matters: the existing names are collected first, because makeDefaultName
// needs them to find a free number, and the text check comes last.
GetDimName::GetDimName(ViewKindFilter viewKind, const QString& base, const QString& suffix, QWidget* parent)
    : QDialog(parent), m_viewKind(viewKind)
{
    setWindowTitle(tr("Enter Dimension Drawing Name"));
    resize(335, 93);
    auto* column = new QVBoxLayout(this);
    column->setObjectName("verticalLayout");
    column->setSpacing(6);
    column->setContentsMargins(11, 11, 11, 11);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName("nameEdit");
    column->addWidget(nameEdit);
    auto* row = new QHBoxLayout();
    row->setObjectName("horizontalLayout");
    row->setSpacing(6);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    OKButton = new QPushButton(tr("Ok"), this);
    OKButton->setObjectName("OKButton");
    row->addWidget(OKButton);
    column->addLayout(row);
    // A placeholder text; the onTextChanged call at the end of the constructor replaces or clears
    // it before the dialog is shown.
    errorLabel = new QLabel(tr("Error line!"), this);
    errorLabel->setObjectName("errorLabel");
    errorLabel->setTextFormat(Qt::PlainText);
    QPalette palette = errorLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    errorLabel->setPalette(palette);
    column->addWidget(errorLabel);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    collectExistingNames();
    makeDefaultName(base, suffix);
    // Connected after the default name is set, so that change does not trigger the slot; the
    // direct call below then sets the first state of the label and button.
    connect(nameEdit, &QLineEdit::textChanged, this, &GetDimName::onTextChanged);
    onTextChanged();
}

QString GetDimName::viewKindName(ViewKindFilter viewKind)
{
    // A filter without a value is treated as None and ends in the default branch, which gives an
    // empty string.
    switch (viewKind.value_or(ViewType::None))
    {
    case View::Back:
        return "Back";
    case View::Front:
        return "Front";
    case View::Top:
        return "Top";
    case View::Bottom:
        return "Bottom";
    case View::Left:
        return "Left";
    case View::Right:
        return "Right";
    default:
        return QString();
    }
}

void GetDimName::collectExistingNames()
{
    // Cleared first so that a repeated call does not list names twice.
    m_names.clear();
    IController* controller = getController();
    IModel* model = controller ? controller->getModel() : nullptr;
    CDimensionDrawingMixinCollection* drawings = model ? getLevelDimensionDrawings(*model) : nullptr;
    // Without a controller, model or collection the list stays empty, and any name but an empty
    // one is accepted.
    if (!drawings)
        return;
    for (int i = 0; i < drawings->getCount(); ++i)
    {
        int key = -1;
        const CDimensionDrawing* drawing = drawings->getAt(i, &key);
        // Names of drawings that do not pass the view filter are left out, so they do not block a
        // name here.
        if (drawing && viewtypes::passes(m_viewKind, drawing->viewType()))
            m_names.append(QString::fromUtf8(drawing->getName().c_str()));
    }
}

// Counts up from 1 to the first free name. With base "Dim", a Front view, suffix "A" and
// "Dim_Front_1 A" already taken, it proposes "Dim_Front_2 A". The loop ends because the list of
// names is finite.
void GetDimName::makeDefaultName(const QString& base, const QString& suffix)
{
    const QString tail = suffix.isEmpty() ? QString() : " " + suffix;
    for (int n = 1;; ++n)
    {
        const QString candidate = base + "_" + viewKindName(m_viewKind) + "_" + QString::number(n) + tail;
        if (!containsString(m_names, candidate))
        {
            nameEdit->setText(candidate);
            return;
        }
    }
}

// Disabling the button is what refuses a name, since accept is connected to its click.
void GetDimName::onTextChanged()
{
    const QString text = nameEdit->text();
    if (text.isEmpty())
    {
        errorLabel->setText("Dimension name cannot be empty!");
        OKButton->setEnabled(false);
    }
    else if (containsString(m_names, text))
    {
        errorLabel->setText("Name already exists!");
        OKButton->setEnabled(false);
    }
    else
    {
        errorLabel->clear();
        OKButton->setEnabled(true);
    }
}

// Returns the text as typed, whatever way the dialog ended, so the caller has to look at the
// dialog result before using it.
QString GetDimName::getName() const
{
    return nameEdit->text();
}
