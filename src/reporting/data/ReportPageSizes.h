// The page sizes and orientations the report settings file names, as the preview prints with them.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

// The name written for a page size code: "A4", "Letter", "A0" to "A3"; "Letter" for any other code.
QString pageSizeName(int code);
// The code read for a name: one of the names above, else A4 (an empty name included).
int pageSizeFromName(const QString& name);
// "Landscape" for landscape (1), "Portrait" for anything else.
QString orientationName(int orientation);
