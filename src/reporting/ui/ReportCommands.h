// The report commands of the main window: each opens its report the way the program's menus do.
#pragma once

class QWidget;

namespace reporting
{
// Saves the open project (the parts list reads the stored project) and runs the parts-list wizard.
void openPartsListReport(QWidget* parent);
// Prepares the purchase-list data and runs the purchase-list wizard.
void openPurchaseListReport(QWidget* parent);
void openCustomizeTemplate();
void openImagesReport();
// Tells the user when no shop drawing exists yet instead of opening the report.
void openShopDrawingsReport();
void openOptimizedLayoutsReport();
// Prints the picture of a view as shown, with its dimension lines (dimensioning's print request).
void printDimensioningView(int viewNumber);
// Prints a screenshot of a view (the view's "Print View").
void printViewScreenshot(int viewNumber);
} // namespace reporting
