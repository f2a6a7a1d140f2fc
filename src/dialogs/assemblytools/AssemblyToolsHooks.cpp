// The assembly tools' side of the panel hooks.
#include "dialogs/assemblytools/AssemblyToolsHooks.h"

#include "dialogs/assemblytools/CCloneDialog.h"
#include "dialogs/assemblytools/ShrinkStretchAssemblyWidget.h"

#include "commands/CSwitchOnOffShrinkStretchCommand.h"

// The panels reach the clone dialog, the shrink/stretch command and its panel through functions
// registered here, so they need not know these classes. runCloneDialogFor() fills a dialog, runs
// it modally and copies the answer out only after OK; on Cancel the result keeps what the caller
// put in it.
bool runCloneDialogFor(const panelhooks::CloneDialogInput& input, panelhooks::CloneDialogResult& result)
{
    CCloneDialog dialog(false, nullptr);
    dialog.setSource(input.name, input.parentOrigin, input.location, input.size);
    dialog.applyUnits(input.imperial, input.fractions);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result.count = dialog.getClonesCount();
    result.spacing = dialog.getSpacing();
    result.name = dialog.getName();
    result.endPointSpacing = dialog.isUseEndPoint();
    const CloneVector direction = dialog.getDirection();
    const CloneVector last = dialog.getLastClonePosition();
    for (int i = 0; i < 3; ++i)
    {
        result.direction[i] = direction[i];
        result.endPoint[i] = last[i];
    }
    return true;
}

void installAssemblyToolsHooks()
{
    panelhooks::installCloneDialog(runCloneDialogFor);
    // The lambdas create a new object on each call and return it as a bare pointer of the type the
    // hook expects.
    panelhooks::installShrinkStretchCommand(
        [](bool on, bool batchMove) -> ICommand*
        { return CSwitchOnOffShrinkStretchCommand::create(on, batchMove); });
    panelhooks::installShrinkStretchPanel([](QWidget* parent) -> panelhooks::ShrinkStretchPanel*
                                          { return new ShrinkStretchAssemblyWidget(parent); });
}
