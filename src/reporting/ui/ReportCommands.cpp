// The report commands.
#include "reporting/ui/ReportCommands.h"

#include "reporting/data/PurchaseListData.h"
#include "reporting/data/parts_list_report.h"
#include "reporting/data/purchase_list_report.h"
#include "reporting/ui/images_report_dialog_drawings.h"
#include "reporting/ui/images_report_dialog_print.h"
#include "reporting/ui/images_report_dialog_views.h"
#include "reporting/ui/optimized_layouts_report_widget.h"
#include "reporting/ui/report_customization_dialog.h"
#include "reporting/ui/reporting_wizard.h"

#include "commands/IController.h"
#include "platform/UserMessages.h"

namespace reporting
{
// Runs each report from a dialog or wizard built on the stack, so the function waits in exec() and
// its objects go when it returns. The two list reports bring their data up to date first and then
// hand a report object to the wizard: a failed save still opens the parts list after a warning,
// while failed purchase data ends that command. The two print commands skip exec(), set the units
// option and call the print slot directly. The parent arguments are unused, and every dialog gets
// a null parent.
void openPartsListReport(QWidget* parent)
{
    Q_UNUSED(parent);
    // The parts list reads the stored project: a project that could not be saved would show old rows.
    if (!getController()->saveModel())
        platform::warning(
            nullptr, QStringLiteral("Warning"),
            QStringLiteral("The project could not be saved. The parts list shows the project as "
                           "it was last saved."));
    // Declared before the wizard, which is given its address, so it is destroyed after the wizard.
    parts_list_report report(getController()->getModel());
    reporting_wizard wizard(nullptr);
    wizard.setReport(&report, reporting_wizard::PartsList);
    wizard.exec();
}

void openPurchaseListReport(QWidget* parent)
{
    Q_UNUSED(parent);
    // The sheets come from a fresh optimisation; a table that could not be written has been reported.
    if (!::preparePurchaseListData(*getController()->getModel()))
        return;
    purchase_list_report report;
    reporting_wizard wizard(nullptr);
    wizard.setReport(&report, reporting_wizard::PurchaseList);
    wizard.exec();
}

void openCustomizeTemplate()
{
    report_customization_dialog dialog(nullptr);
    dialog.exec();
}

void openImagesReport()
{
    images_report_dialog_views dialog(nullptr);
    dialog.exec();
}

void openShopDrawingsReport()
{
    images_report_dialog_drawings dialog(nullptr);
    // Asked before exec(), so that without drawings the user gets a message instead of the dialog.
    if (dialog.hasNoDrawings())
    {
        platform::information(nullptr, QStringLiteral("Information"),
                              QStringLiteral("No Shop Drawing created yet."));
        return;
    }
    dialog.exec();
}

void openOptimizedLayoutsReport()
{
    optimized_layouts_report_widget report(nullptr);
    report.exec();
}

void printDimensioningView(int viewNumber)
{
    images_report_dialog_print report(viewNumber, nullptr);
    // Has to come before the next call, which starts the print at once.
    report.setTakeUnitsFromView(true);
    report.on_print_click();
}

void printViewScreenshot(int viewNumber)
{
    images_report_dialog_print_view report(viewNumber, nullptr);
    report.setTakeUnitsFromView(true);
    report.on_print_click();
}
} // namespace reporting
