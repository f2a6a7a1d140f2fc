// The main window's hand-over of the design to photo rendering and to the 3D PDF converter, each
// after the hidden boards have been offered for showing.
#pragma once

#include <QString>

class MainViewProject;

namespace launchers
{
// Opens the photo-render dialog over the central frame.
void showPhotoRenderFor(MainViewProject* frame);
// Exports the front view's scene and has the converter make the chosen PDF of it.
void exportProjectToPdf(MainViewProject* frame);

// How a run of the converter ended, as the user is told.
struct ConverterOutcome
{
    bool succeeded = false;
    QString reason; // why it failed; empty on success
    QString output; // what the converter printed
};
// Runs the converter without a shell in workFolder with the arguments "out.mesh" and target, for
// at most timeoutMs; success needs a normal exit with code 0 and the target file written.
ConverterOutcome runConverter(const QString& converter, const QString& workFolder, const QString& target,
                              int timeoutMs);
// The converter program beside the running program, unless another was set (tests).
QString converterPath();
void setConverterPath(const QString& path);
} // namespace launchers
