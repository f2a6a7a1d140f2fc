// Report printer set-up and safe file output.
#include "reporting/ui/ReportPrinting.h"

#include "appcore/WorkFiles.h"
#include "reporting/data/CReportIcons.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>

namespace reporting
{
namespace
{
bool isReportPageSize(int code)
{
    switch (code)
    {
    case QPageSize::A4:
    case QPageSize::Letter:
    case QPageSize::A0:
    case QPageSize::A1:
    case QPageSize::A2:
    case QPageSize::A3:
        return true;
    default:
        return false;
    }
}

// rw for whom the file-creation mask allows it, as a program writing a new file gets.
QFile::Permissions newFilePermissions(mode_t mask)
{
    QFile::Permissions permissions;
    if (!(mask & S_IRUSR))
        permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (!(mask & S_IWUSR))
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (!(mask & S_IRGRP))
        permissions |= QFileDevice::ReadGroup;
    if (!(mask & S_IWGRP))
        permissions |= QFileDevice::WriteGroup;
    if (!(mask & S_IROTH))
        permissions |= QFileDevice::ReadOther;
    if (!(mask & S_IWOTH))
        permissions |= QFileDevice::WriteOther;
    return permissions;
}
} // namespace

void setReportPageMargins(QPrinter* printer)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    CReportIcons::getInstance()->getPageMargins(left, top, right, bottom);
    // Device pixels of a screen-resolution printer, given to the page layout in points.
    const double toPoints = 72.0 / double(printer->resolution());
    printer->setPageMargins(QMarginsF(left * toPoints, top * toPoints, right * toPoints, bottom * toPoints),
                            QPageLayout::Point);
}

void setReportPage(QPrinter* printer, int pageSizeCode, int orientation)
{
    printer->setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setPageSize(QPageSize(QPageSize::PageSizeId(pageSizeCode)));
}

int reportPageSizeCode(const QPrinter* printer)
{
    const int code = int(printer->pageLayout().pageSize().id());
    return isReportPageSize(code) ? code : -1;
}

QSizeF paperInches(int pageSizeCode)
{
    switch (pageSizeCode)
    {
    case QPageSize::A4:
        return {8.3, 11.7};
    case QPageSize::Letter:
        return {8.5, 11.0};
    case QPageSize::A0:
        return {33.1, 46.8};
    case QPageSize::A1:
        return {23.4, 33.1};
    case QPageSize::A2:
        return {16.5, 23.4};
    case QPageSize::A3:
        return {11.7, 16.5};
    default:
        return {};
    }
}

QSizeF reportPagePixelSize(int pageSizeCode, int orientation)
{
    const QSizeF inches = paperInches(pageSizeCode);
    if (!inches.isValid())
        return QSizeF(-1, -1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->physicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->physicalDotsPerInchY() : 96.0;
    int left = 0, top = 0, right = 0, bottom = 0;
    CReportIcons::getInstance()->getPageMargins(left, top, right, bottom);
    QSizeF size(inches.width() * dpiX - left - right, inches.height() * dpiY - top - bottom);
    if (orientation == 1)
        size.transpose();
    return size;
}

bool paintToPrinter(QPrinter* printer, const std::function<void(QPrinter*)>& paint)
{
    const QString target = printer->outputFileName();
    if (target.isEmpty())
    {
        paint(printer);
        return printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
    }
    const QFileInfo info(target);
    if (info.exists() && !info.isWritable())
        return false;
    QString partName;
    {
        // Reserves a name in the target's folder, so the final rename stays on one file system.
        QTemporaryFile reserve(info.absolutePath() + QLatin1String("/.") + info.fileName() +
                               QLatin1String(".XXXXXX.") + info.suffix());
        reserve.setAutoRemove(false);
        if (!reserve.open())
            return false;
        partName = reserve.fileName();
    }
    // Recorded until it is gone, so that a start after a kill removes it.
    workfiles::recordPartFile(partName);
    auto removePart = [&partName]
    {
        QFile::remove(partName);
        workfiles::forgetPartFile(partName);
    };
    printer->setOutputFileName(partName);
    paint(printer);
    const bool painted = printer->printerState() != QPrinter::Error &&
                         printer->printerState() != QPrinter::Aborted && QFileInfo(partName).size() > 0;
    printer->setOutputFileName(target);
    if (!painted)
    {
        removePart();
        return false;
    }
    // The file keeps the mode it had; a new one gets the mode the user's mask gives new files.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QFile::Permissions permissions = info.exists() ? QFile::permissions(target) : newFilePermissions(mask);
    if (!QFile::setPermissions(partName, permissions))
        qWarning().noquote() << "Cannot set the mode of" << partName;
    // One step that replaces the old file: a failure leaves the old file as it was.
    if (std::rename(QFile::encodeName(partName).constData(), QFile::encodeName(target).constData()) != 0)
    {
        removePart();
        return false;
    }
    workfiles::forgetPartFile(partName);
    return true;
}
} // namespace reporting
