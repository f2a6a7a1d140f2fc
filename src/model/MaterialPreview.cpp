#include "model/MaterialPreview.h"

#include "codes/GrainDirection.h"
#include "dataaccess/ITexture.h"
#include "platform/Hook.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>

namespace materialpreview
{
namespace
{
TW_DEFINE_HOOK(showHook, "The planned material preview", "the change-materials plan changes no look",
               void(IBoard&, const std::string&, const ITexture*, float, double));
TW_DEFINE_HOOK(resetHook, "The planned material reset", "boards keep the planned look", void(IBoard&));
} // namespace

void install(ShowFunction show, ResetFunction reset)
{
    showHook().install(std::move(show));
    resetHook().install(std::move(reset));
}

void show(IBoard& board, const std::string& material, const ITexture* texture, float scale, double rotation)
{
    showHook()(board, material, texture, scale, rotation);
}

void reset(IBoard& board)
{
    resetHook()(board);
}

double textureRotation(ThicknessAxis thicknessAxis, BoardGrain grain)
{
    const double pi = 4.0 * std::atan(1.0);
    int factor = 0;
    if (thicknessAxis == ThicknessAxis::Flat)
        factor = grain != BoardGrain::AlongHeight ? 1 : 0;
    else
        factor = grain == BoardGrain::AlongDepth ? 0 : 1;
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
