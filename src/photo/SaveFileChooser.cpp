#include "SaveFileChooser.h"

#include <QFileDialog>
#include <QImageWriter>

namespace photoviews
{
TW_DEFINE_HOOK(saveFileChooser, "The photo save-file chooser", "photos and 3D PDFs are not saved",
               QString(QWidget*, const QString&, const QString&, const QString&, QString*));

QString saveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                       QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filters, selectedFilter);
}

SaveFileChooser setSaveFileChooser(SaveFileChooser chooser)
{
    return saveFileChooser().install(chooser ? std::move(chooser) : SaveFileChooser(&saveFileDialog));
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                       QString* selectedFilter)
{
    return saveFileChooser().callOr(QString(), parent, caption, folder, filters, selectedFilter);
}

QString saveImageFilters()
{
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    QString filters;
    for (const char* format : {"bmp", "jpeg", "png", "tga", "tiff"})
        if (formats.contains(QByteArray(format)))
            filters += QString::fromLatin1(format).toUpper() + " (*." + format + ")" + ";;";
    return filters + "EXR (*.exr)";
}

QString defaultImageFilter()
{
    return QStringLiteral("PNG (*.png)");
}

QString withFilterExtension(const QString& fileName, const QString& selectedFilter)
{
    // The type the user typed wins over the dialog's filter.
    static const QStringList typed = {
        QStringLiteral(".bmp"), QStringLiteral(".jpeg"), QStringLiteral(".jpg"), QStringLiteral(".png"),
        QStringLiteral(".tga"), QStringLiteral(".tiff"), QStringLiteral(".tif"), QStringLiteral(".exr")};
    for (const QString& extension : typed)
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return fileName;
    QString suffix = selectedFilter;
    const int dot = suffix.indexOf('.');
    if (dot >= 0)
        suffix.remove(0, dot);
    const int close = suffix.indexOf(')');
    if (close >= 0)
        suffix.remove(close, 2);
    if (fileName.isNull() || suffix.isEmpty() || fileName.endsWith(suffix, Qt::CaseInsensitive))
        return fileName;
    return fileName + suffix.toLower();
}
} // namespace photoviews
