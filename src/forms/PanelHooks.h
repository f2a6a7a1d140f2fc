// The dialogs and views that the element panels open but that live in higher libraries (the clone
// dialog, the board orientation and material dialog, the shrink/stretch tool, the preview renderer of
// standard items). Their owners install them at start-up; without one the panel says the function is
// not available and changes nothing. The text prompt of Make Standard defaults to QInputDialog.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>

class IAssembly;
class ICommand;
class ISceneObject;
class ItemIdentifier;
class QWidget;

namespace panelhooks
{
// What the clone dialog is given: the element's name, location and size, the origin of its parent in
// project coordinates, and how lengths are shown.
struct CloneDialogInput
{
    QString name;
    double location[3] = {0.0, 0.0, 0.0};
    double size[3] = {0.0, 0.0, 0.0};
    double parentOrigin[3] = {0.0, 0.0, 0.0};
    bool imperial = false;
    bool fractions = false;
};

// The results of an accepted clone dialog.
struct CloneDialogResult
{
    int count = 1;
    // 1.0 on the chosen axis (bottom, left, front), 0.0 elsewhere.
    double direction[3] = {0.0, 1.0, 0.0};
    double spacing = 0.0;
    // Where the last clone goes, in the parent's coordinates.
    double endPoint[3] = {0.0, 0.0, 0.0};
    QString name;
    // "Determine spacing" (true) rather than "Fixed space".
    bool endPointSpacing = true;
};

// Runs the dialog modally; true when accepted, the result filled.
using CloneDialogFunction = std::function<bool(const CloneDialogInput& input, CloneDialogResult& result)>;

// The entries of the board orientation and material dialog, handed in and read back after an
// accepted run. The panel keeps them between runs, so a refused update reopens it as it was.
struct OrientationDialogEntries
{
    bool fractions = false;
    bool slanted = false;
    int orientation = 3;
    int grainDirection = 3;
    int materialId = 0;
    std::string name;
    double dimensions[3] = {1.0, 1.0, 1.0};
    // The panel's sizes, which the dialog keeps adjusted while the orientation and material change.
    double location[3] = {0.0, 0.0, 0.0};
};

// Runs the dialog modally on the entries; true when accepted.
using OrientationDialogFunction = std::function<bool(OrientationDialogEntries& entries)>;

// The command that switches the project's shrink/stretch mode (batchMove: the batch-move tool).
using ShrinkStretchCommandFunction = std::function<ICommand*(bool on, bool batchMove)>;

// The shrink and stretch tool panel that the assembly panel hosts while the project is in that mode
// (a widget owned by its Qt parent).
class ShrinkStretchPanel
{
  public:
    virtual ~ShrinkStretchPanel() = default;
    virtual QWidget* widget() = 0;
    virtual void setMoveMode(bool batchMove) = 0;
    // The assembly worked on; null unbinds the panel.
    virtual void setAssembly(IAssembly* assembly) = 0;
    // Lengths as inch fractions, and whether the project's units are imperial.
    virtual void setUnits(bool fractionMode, bool imperialUnits) = 0;
};

using ShrinkStretchPanelFunction = std::function<ShrinkStretchPanel*(QWidget* parent)>;

// The element's scene object rendered alone by the perspective view; a null picture when there is
// no scene object or view.
using PreviewFunction = std::function<std::unique_ptr<QPixmap>(const ItemIdentifier& identifier)>;

// The key of the board surface that a selected part (scene object and index) of a 3D view shows; -1
// when it names none.
using SurfaceKeyFunction = std::function<int(ISceneObject* object, int index)>;

// Asks for a colour, white at first; an invalid colour when cancelled.
using ColourPromptFunction = std::function<QColor()>;

// Asks for one line of text; false when cancelled. text holds the proposal and receives the answer.
using TextPromptFunction = std::function<bool(const QString& title, const QString& label, QString& text)>;

void installCloneDialog(CloneDialogFunction function);
void installOrientationDialog(OrientationDialogFunction function);
void installShrinkStretchCommand(ShrinkStretchCommandFunction function);
void installShrinkStretchPanel(ShrinkStretchPanelFunction function);
void installPreview(PreviewFunction function);
void installSurfaceKey(SurfaceKeyFunction function);
// The standard dialogs of the two prompts (the composition root installs them).
bool defaultTextPrompt(const QString& title, const QString& label, QString& text);
QColor defaultColourPrompt();
// Return the previous prompt; null restores the standard dialog.
TextPromptFunction installTextPrompt(TextPromptFunction function);
ColourPromptFunction installColourPrompt(ColourPromptFunction function);

bool hasCloneDialog();
bool hasOrientationDialog();
bool hasShrinkStretchCommand();
bool hasPreview();

// Each tells the user, over the parent, that the function is not available when nothing is installed
// and then answers false (null).
bool runCloneDialog(QWidget* parent, const CloneDialogInput& input, CloneDialogResult& result);
bool runOrientationDialog(QWidget* parent, OrientationDialogEntries& entries);
ICommand* makeShrinkStretchCommand(QWidget* parent, bool on, bool batchMove);
// A new panel under the parent; null when none is installed.
ShrinkStretchPanel* makeShrinkStretchPanel(QWidget* parent);
std::unique_ptr<QPixmap> renderPreview(const ItemIdentifier& identifier);
bool askText(const QString& title, const QString& label, QString& text);
QColor askColour();
// -1 when nothing is installed.
int surfaceKeyOf(ISceneObject* object, int index);
} // namespace panelhooks
