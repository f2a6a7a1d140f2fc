// The shared steps of the two board panels.
#include "forms/BoardPanelSupport.h"

#include "codes/KindValue.h"
#include "codes/Units.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/IController.h"
#include "forms/PanelSupport.h"
#include "geometryrules/BoardPlacement.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QLabel>
#include <QWidget>

namespace boardpanelsupport
{
void showMaterial(QLabel* label, const IModel* model, const CBoard* board)
{
    const CMaterial* material = board && model ? model->getMaterialById(board->getMaterialId()) : nullptr;
    if (!material)
        return;
    const bool imperial = units::isImperial(kindFromValue<Units>(material->getMetrics()));
    const double* size = material->getSize();
    label->setText(QStringLiteral("%1 %2Tx%3Wx%4L")
                       .arg(QString::fromStdString(material->getName()))
                       .arg(formatLength(size[0], imperial))
                       .arg(formatLength(size[1], imperial))
                       .arg(formatLength(size[2], imperial)));
}

std::pair<double, double> slantedExtents(const IModel* model, const CBoard& board)
{
    const double trueDimensions[3] = {board.getRealDimension(0), board.getRealDimension(1),
                                      board.getRealDimension(2)};
    const CMaterial* material = model ? model->getMaterialById(board.getMaterialId()) : nullptr;
    return material ? helpers::getSheetAlignedExtents(board.thicknessAxis(), board.grain(), trueDimensions,
                                                      *material)
                    : helpers::getOrientedExtent(board.thicknessAxis(), board.grain(), trueDimensions);
}

bool hasAttributes(const CBoard& board)
{
    return board.hasEdgeWithContouring() || board.hasAttributes() || board.hasEdgeWithJoinery() ||
           board.hasSurfaceWithSurfacing() || board.hasShapedOutline() || board.hasNonZeroSlant();
}

void warnAboutAttributes(QWidget* parent)
{
    platform::information(parent, QStringLiteral("Warning"),
                          QStringLiteral("Warning: This board has attributes and changing its size may have "
                                         "unexpected results."));
}

void toggleSlanting(QWidget* parent, IController& controller, const ItemIdentifier& board, bool blocked)
{
    CProject* project = panelsupport::project(controller.getModel());
    if (!project)
        return;
    if (!project->isEditSlantingMode() && blocked)
    {
        platform::information(
            parent, QStringLiteral("Warning"),
            QStringLiteral("Can't enter slanting mode because the board has attributes applied."));
        return;
    }
    controller.executeCommand(panelsupport::withoutCurrentFaces(
                                  board, createSwitchEditSlantingCommand(!project->isEditSlantingMode())),
                              nullptr);
}
} // namespace boardpanelsupport
