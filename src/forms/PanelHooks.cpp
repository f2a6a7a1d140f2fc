// The installable dialogs of the element panels.
#include "forms/PanelHooks.h"

#include "platform/Hook.h"
#include "platform/UserMessages.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

namespace panelhooks
{
namespace
{
TW_DEFINE_HOOK(cloneDialogHook, "The clone dialog", "Clone and Space is not available",
               bool(const CloneDialogInput&, CloneDialogResult&));
TW_DEFINE_HOOK(orientationDialogHook, "The board orientation and material dialog",
               "choosing the orientation and material is not available", bool(OrientationDialogEntries&));
TW_DEFINE_HOOK(shrinkStretchHook, "The shrink/stretch command",
               "Shrink/Stretch and Batch Move are not available", ICommand*(bool, bool));
TW_DEFINE_HOOK(shrinkStretchPanelHook, "The shrink/stretch panel", "the assembly panel hosts no tool panel",
               ShrinkStretchPanel*(QWidget*));
TW_DEFINE_HOOK(previewHook, "The standard-item preview",
               "standard items are stored without a preview picture",
               std::unique_ptr<QPixmap>(const ItemIdentifier&));
TW_DEFINE_HOOK(surfaceKeyHook, "The picked surface's key", "a picked surface highlights no table row",
               int(ISceneObject*, int));
TW_DEFINE_HOOK(textPromptHook, "The panels' text prompt", "the panels ask for no text and change nothing",
               bool(const QString&, const QString&, QString&));
TW_DEFINE_HOOK(colourPromptHook, "The panels' colour prompt", "the panels ask for no colour and change nothing",
               QColor());

void notAvailable(QWidget* parent, const char* what)
{
    platform::information(parent, QCoreApplication::translate("Panels", "Warning"),
                          QCoreApplication::translate("Panels", "%1 is not available in this installation.")
                              .arg(QCoreApplication::translate("Panels", what)));
}
} // namespace

void installCloneDialog(CloneDialogFunction function)
{
    cloneDialogHook().install(std::move(function));
}
void installOrientationDialog(OrientationDialogFunction function)
{
    orientationDialogHook().install(std::move(function));
}
void installShrinkStretchCommand(ShrinkStretchCommandFunction function)
{
    shrinkStretchHook().install(std::move(function));
}
void installPreview(PreviewFunction function)
{
    previewHook().install(std::move(function));
}
void installSurfaceKey(SurfaceKeyFunction function)
{
    surfaceKeyHook().install(std::move(function));
}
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

TextPromptFunction installTextPrompt(TextPromptFunction function)
{
    return textPromptHook().install(function ? std::move(function) : TextPromptFunction(&defaultTextPrompt));
}

ColourPromptFunction installColourPrompt(ColourPromptFunction function)
{
    return colourPromptHook().install(function ? std::move(function)
                                               : ColourPromptFunction(&defaultColourPrompt));
}

bool hasCloneDialog()
{
    return cloneDialogHook().installed();
}
bool hasOrientationDialog()
{
    return orientationDialogHook().installed();
}
bool hasShrinkStretchCommand()
{
    return shrinkStretchHook().installed();
}

bool hasPreview()
{
    return previewHook().installed();
}

bool runCloneDialog(QWidget* parent, const CloneDialogInput& input, CloneDialogResult& result)
{
    if (!cloneDialogHook().available())
    {
        notAvailable(parent, "Clone and Space");
        return false;
    }
    return cloneDialogHook()(input, result);
}

bool runOrientationDialog(QWidget* parent, OrientationDialogEntries& entries)
{
    if (!orientationDialogHook().available())
    {
        notAvailable(parent, "Choosing the orientation and material");
        return false;
    }
    return orientationDialogHook()(entries);
}

void installShrinkStretchPanel(ShrinkStretchPanelFunction function)
{
    shrinkStretchPanelHook().install(std::move(function));
}

ShrinkStretchPanel* makeShrinkStretchPanel(QWidget* parent)
{
    return shrinkStretchPanelHook()(parent);
}

ICommand* makeShrinkStretchCommand(QWidget* parent, bool on, bool batchMove)
{
    if (!shrinkStretchHook().available())
    {
        notAvailable(parent, batchMove ? "Batch Move" : "Shrink/Stretch");
        return nullptr;
    }
    return shrinkStretchHook()(on, batchMove);
}

std::unique_ptr<QPixmap> renderPreview(const ItemIdentifier& identifier)
{
    return previewHook()(identifier);
}

bool askText(const QString& title, const QString& label, QString& text)
{
    return textPromptHook().callOr(false, title, label, text);
}

QColor askColour()
{
    return colourPromptHook().callOr(QColor());
}

int surfaceKeyOf(ISceneObject* object, int index)
{
    return surfaceKeyHook().callOr(-1, object, index);
}
} // namespace panelhooks
