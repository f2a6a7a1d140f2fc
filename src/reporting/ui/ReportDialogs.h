// The file, print and print-preview dialogs of the reports, behind one seam so that tests can
// answer them: a test installs its own answers, the program uses the toolkit's dialogs.
#pragma once

#include "platform/Hook.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace reporting
{
enum class SaveFileKind
{
    Pdf, // a save dialog with the PDF filter
    Csv  // a save dialog with the CSV filter
};

struct ReportDialogAnswers
{
    // The chosen file name, empty when cancelled.
    std::function<QString(QWidget* parent, SaveFileKind kind, const QString& folder)> saveFile;
    // Whether the print dialog was accepted; it may change the printer.
    std::function<bool(QPrinter* printer, QWidget* parent)> print;
    // Runs a print preview of the printer; paint is what the preview's paint requests call.
    std::function<void(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)>
        preview;
};

// The dialogs seam; the composition root installs the toolkit's dialogs. Without it no dialog opens:
// no file is chosen and printing is cancelled.
platform::Hook<ReportDialogAnswers()>& reportDialogs();
// The toolkit's save-file, print and print-preview dialogs.
ReportDialogAnswers toolkitReportDialogs();

QString chooseSaveFile(QWidget* parent, SaveFileKind kind, const QString& folder);
// The chosen name of a PDF file with ".pdf" added where it lacks the extension.
QString withPdfSuffix(const QString& name);
bool runPrintDialog(QPrinter* printer, QWidget* parent);
void runPrintPreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint);

// Installs answers for the lifetime of the object; members left empty keep the installed dialogs.
class ScopedReportDialogAnswers
{
  public:
    explicit ScopedReportDialogAnswers(ReportDialogAnswers answers);
    ~ScopedReportDialogAnswers();
    ScopedReportDialogAnswers(const ScopedReportDialogAnswers&) = delete;
    ScopedReportDialogAnswers& operator=(const ScopedReportDialogAnswers&) = delete;

  private:
    platform::Hook<ReportDialogAnswers()>::Function m_previous;
};
} // namespace reporting
