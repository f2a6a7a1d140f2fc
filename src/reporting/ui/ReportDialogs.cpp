// The report dialogs seam.
#include "reporting/ui/ReportDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace reporting
{
namespace
{
ReportDialogAnswers& answers()
{
    static ReportDialogAnswers installed;
    return installed;
}
} // namespace

QString chooseSaveFile(QWidget* parent, SaveFileKind kind, const QString& folder)
{
    if (answers().saveFile)
        return answers().saveFile(parent, kind, folder);
    if (kind == SaveFileKind::Pdf)
        return QFileDialog::getSaveFileName(parent, QString(), folder, QObject::tr("PDF Files (*.pdf)"));
    QFileDialog dialog(parent, QString(), folder, QString());
    dialog.setNameFilter(QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString withPdfSuffix(const QString& name)
{
    if (name.trimmed().isEmpty() || name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(".pdf");
}

bool runPrintDialog(QPrinter* printer, QWidget* parent)
{
    if (answers().print)
        return answers().print(printer, parent);
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void runPrintPreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)
{
    if (answers().preview)
    {
        answers().preview(printer, parent, paint);
        return;
    }
    QPrintPreviewDialog dialog(printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

ScopedReportDialogAnswers::ScopedReportDialogAnswers(ReportDialogAnswers installed)
    : m_previous(std::move(answers()))
{
    answers() = std::move(installed);
}

ScopedReportDialogAnswers::~ScopedReportDialogAnswers()
{
    answers() = std::move(m_previous);
}
} // namespace reporting
