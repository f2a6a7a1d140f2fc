// The report dialogs seam.
#include "reporting/ui/ReportDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace reporting
{
// Routes the reports' file, print and preview dialogs through one hook that yields a set of
// callbacks. The wrapper functions fetch the current set on every call and treat an empty callback
// as a cancelled dialog, which is also what the default set gives. A scoped object can replace
// some of the callbacks for a while and puts the earlier hook function back when it is destroyed.
TW_DEFINE_HOOK(reportDialogs, "The report dialogs", "reports open no file, print or preview dialog",
               ReportDialogAnswers());

ReportDialogAnswers toolkitReportDialogs()
{
    ReportDialogAnswers dialogs;
    dialogs.saveFile = [](QWidget* parent, SaveFileKind kind, const QString& folder)
    {
        if (kind == SaveFileKind::Pdf)
            return QFileDialog::getSaveFileName(parent, QString(), folder, QObject::tr("PDF Files (*.pdf)"));
        QFileDialog dialog(parent, QString(), folder, QString());
        dialog.setNameFilter(QStringLiteral("CSV (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Cancelling and accepting without a file both give an empty name, as the PDF branch does
        // on cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    dialogs.print = [](QPrinter* printer, QWidget* parent)
    {
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.preview = [](QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)
    {
        QPrintPreviewDialog dialog(printer, parent);
        // The preview may ask for painting more than once, for instance after a page set-up
        // change, so paint must be repeatable.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
        dialog.exec();
    };
    return dialogs;
}

QString chooseSaveFile(QWidget* parent, SaveFileKind kind, const QString& folder)
{
    const ReportDialogAnswers answers = reportDialogs()();
    return answers.saveFile ? answers.saveFile(parent, kind, folder) : QString();
}

QString withPdfSuffix(const QString& name)
{
    // An empty name means cancelled and must stay empty. "plan" becomes "plan.pdf", "plan.PDF"
    // stays, and "plan.txt" becomes "plan.txt.pdf".
    if (name.trimmed().isEmpty() || name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(".pdf");
}

bool runPrintDialog(QPrinter* printer, QWidget* parent)
{
    const ReportDialogAnswers answers = reportDialogs()();
    return answers.print && answers.print(printer, parent);
}

void runPrintPreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)
{
    const ReportDialogAnswers answers = reportDialogs()();
    if (answers.preview)
        answers.preview(printer, parent, paint);
}

ScopedReportDialogAnswers::ScopedReportDialogAnswers(ReportDialogAnswers installed)
{
    // Read before install() below replaces the hook, so that callbacks left empty can be filled
    // from the set in force.
    const ReportDialogAnswers current =
        reportDialogs().installed() ? reportDialogs()() : ReportDialogAnswers();
    if (!installed.saveFile)
        installed.saveFile = current.saveFile;
    if (!installed.print)
        installed.print = current.print;
    if (!installed.preview)
        installed.preview = current.preview;
    m_previous = reportDialogs().install([installed] { return installed; });
}

ScopedReportDialogAnswers::~ScopedReportDialogAnswers()
{
    // Nested scopes must end in reverse order of creation, since each one restores what it found.
    reportDialogs().install(std::move(m_previous));
}
} // namespace reporting
