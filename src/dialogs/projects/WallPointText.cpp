// Wall point texts.
#include "dialogs/projects/WallPointText.h"

#include <QStringList>

QString wallPointText(double width, double depth)
{
    return QStringLiteral("%1 / %2").arg(QString::number(width, 'g', 12), QString::number(depth, 'g', 12));
}

bool splitWallPoint(const QString& text, double& width, double& depth, bool* widthOk, bool* depthOk)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    bool firstOk = false;
    bool secondOk = false;
    width = parts[0].trimmed().toDouble(&firstOk);
    depth = parts[1].trimmed().toDouble(&secondOk);
    if (!firstOk)
        width = 0.0;
    if (!secondOk)
        depth = 0.0;
    if (widthOk)
        *widthOk = firstOk;
    if (depthOk)
        *depthOk = secondOk;
    return firstOk && secondOk;
}
