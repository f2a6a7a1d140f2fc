#include "model/MaterialPreview.h"

#include "dataaccess/GrainDirection.h"
#include "dataaccess/ITexture.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>

namespace materialpreview
{
namespace
{
ShowFunction& showFunction()
{
    static ShowFunction function;
    return function;
}

ResetFunction& resetFunction()
{
    static ResetFunction function;
    return function;
}
} // namespace

void install(ShowFunction show, ResetFunction reset)
{
    showFunction() = std::move(show);
    resetFunction() = std::move(reset);
}

void show(IBoard& board, const std::string& material, const ITexture* texture, float scale, double rotation)
{
    if (showFunction())
        showFunction()(board, material, texture, scale, rotation);
}

void reset(IBoard& board)
{
    if (resetFunction())
        resetFunction()(board);
}

double textureRotation(int thicknessDirection, int grainDirection)
{
    const double pi = 4.0 * std::atan(1.0);
    int factor = 0;
    if (thicknessDirection == 2)
        factor = grainDirection != grain::AlongHeight ? 1 : 0;
    else
        factor = grainDirection == grain::AlongDepth ? 0 : 1;
    return pi / 2.0 * factor;
}

std::string engineTextureName(const ITexture& texture)
{
    const QString fileName = QString::fromStdString(texture.getFileName());
    if (fileName.isEmpty())
        return "CustomColor" + std::to_string(texture.getDatabaseId());
    const QString name = QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return name.left(std::max(0, static_cast<int>(name.size()) - 4)).toStdString();
}
} // namespace materialpreview
