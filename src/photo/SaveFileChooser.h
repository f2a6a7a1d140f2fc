// How the photo and 3D PDF commands ask for the file to save into: the save-file dialog, or in tests an
// installed answer.
#pragma once

#include "platform/Hook.h"

#include <QString>

#include <functional>

class QWidget;

namespace photoviews
{
// Returns the chosen file name (null when cancelled) and sets selectedFilter.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                                              const QString& filters, QString* selectedFilter)>;

// The chooser seam; the composition root installs the save-file dialog.
platform::Hook<QString(QWidget*, const QString&, const QString&, const QString&, QString*)>& saveFileChooser();
// The toolkit's save-file dialog.
QString saveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                       QString* selectedFilter);
// Installs a chooser and returns the previous one; an empty one restores the dialog.
SaveFileChooser setSaveFileChooser(SaveFileChooser chooser);
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                       QString* selectedFilter);
// "BMP (*.bmp);;JPEG (*.jpeg);;..." for the formats Qt can write, then "EXR (*.exr)".
QString saveImageFilters();
// The filter the save dialog starts with: PNG.
QString defaultImageFilter();
// The name with the selected filter's extension appended unless it already ends with the extension of
// a type the save offers: a typed "render.png" stays a PNG whatever filter is selected.
QString withFilterExtension(const QString& fileName, const QString& selectedFilter);
} // namespace photoviews
