// The installable dialogs of the element panels.
#include "forms/PanelHooks.h"

#include "platform/UserMessages.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

namespace panelhooks
{
namespace
{
CloneDialogFunction s_cloneDialog;
OrientationDialogFunction s_orientationDialog;
ShrinkStretchCommandFunction s_shrinkStretch;
ShrinkStretchPanelFunction s_shrinkStretchPanel;
PreviewFunction s_preview;
SurfaceKeyFunction s_surfaceKey;

bool defaultTextPrompt(const QString& title, const QString& label, QString& text)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(nullptr, title, label, QLineEdit::Normal, text, &ok, Qt::Dialog);
    if (ok)
        text = answer;
    return ok;
}

QColor defaultColourPrompt()
{
    return QColorDialog::getColor(Qt::white, nullptr, QString(), QColorDialog::DontUseNativeDialog);
}

ColourPromptFunction& colourPrompt()
{
    static ColourPromptFunction prompt = defaultColourPrompt;
    return prompt;
}

TextPromptFunction& textPrompt()
{
    static TextPromptFunction prompt = defaultTextPrompt;
    return prompt;
}

void notAvailable(QWidget* parent, const char* what)
{
    platform::information(parent, QCoreApplication::translate("Panels", "Warning"),
                          QCoreApplication::translate("Panels", "%1 is not available in this installation.")
                              .arg(QCoreApplication::translate("Panels", what)));
}
} // namespace

void installCloneDialog(CloneDialogFunction function)
{
    s_cloneDialog = std::move(function);
}
void installOrientationDialog(OrientationDialogFunction function)
{
    s_orientationDialog = std::move(function);
}
void installShrinkStretchCommand(ShrinkStretchCommandFunction function)
{
    s_shrinkStretch = std::move(function);
}
void installPreview(PreviewFunction function)
{
    s_preview = std::move(function);
}
void installSurfaceKey(SurfaceKeyFunction function)
{
    s_surfaceKey = std::move(function);
}
TextPromptFunction installTextPrompt(TextPromptFunction function)
{
    TextPromptFunction previous = textPrompt();
    textPrompt() = function ? std::move(function) : TextPromptFunction(defaultTextPrompt);
    return previous;
}

ColourPromptFunction installColourPrompt(ColourPromptFunction function)
{
    ColourPromptFunction previous = colourPrompt();
    colourPrompt() = function ? std::move(function) : ColourPromptFunction(defaultColourPrompt);
    return previous;
}

bool hasCloneDialog()
{
    return static_cast<bool>(s_cloneDialog);
}
bool hasOrientationDialog()
{
    return static_cast<bool>(s_orientationDialog);
}
bool hasShrinkStretchCommand()
{
    return static_cast<bool>(s_shrinkStretch);
}

bool hasPreview()
{
    return static_cast<bool>(s_preview);
}

bool runCloneDialog(QWidget* parent, const CloneDialogInput& input, CloneDialogResult& result)
{
    if (!s_cloneDialog)
    {
        notAvailable(parent, "Clone and Space");
        return false;
    }
    return s_cloneDialog(input, result);
}

bool runOrientationDialog(QWidget* parent, OrientationDialogEntries& entries)
{
    if (!s_orientationDialog)
    {
        notAvailable(parent, "Choosing the orientation and material");
        return false;
    }
    return s_orientationDialog(entries);
}

void installShrinkStretchPanel(ShrinkStretchPanelFunction function)
{
    s_shrinkStretchPanel = std::move(function);
}

ShrinkStretchPanel* makeShrinkStretchPanel(QWidget* parent)
{
    return s_shrinkStretchPanel ? s_shrinkStretchPanel(parent) : nullptr;
}

ICommand* makeShrinkStretchCommand(QWidget* parent, bool on, bool batchMove)
{
    if (!s_shrinkStretch)
    {
        notAvailable(parent, batchMove ? "Batch Move" : "Shrink/Stretch");
        return nullptr;
    }
    return s_shrinkStretch(on, batchMove);
}

std::unique_ptr<QPixmap> renderPreview(const ItemIdentifier& identifier)
{
    return s_preview ? s_preview(identifier) : nullptr;
}

bool askText(const QString& title, const QString& label, QString& text)
{
    return textPrompt()(title, label, text);
}

QColor askColour()
{
    return colourPrompt()();
}

int surfaceKeyOf(ISceneObject* object, int index)
{
    return s_surfaceKey ? s_surfaceKey(object, index) : -1;
}
} // namespace panelhooks
