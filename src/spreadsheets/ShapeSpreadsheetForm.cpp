// The shape point table panel.
#include "spreadsheets/ShapeSpreadsheetForm.h"

#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/IModel.h"
#include "spreadsheets/ShapeSpreadsheetWidget.h"

#include <QVBoxLayout>

#include <utility>

ShapeSpreadsheetForm::ShapeSpreadsheetForm(QWidget* parent) : CAbstractForm(parent)
{
    m_widget = new ShapeSpreadsheetWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_widget);
    setContentsMargins(1, 1, 1, 1);
    setMinimumSize(600, 150);
}

bool ShapeSpreadsheetForm::isRelevantChange(eElementChangeSource source)
{
    return source == eElementChangeSource::ecsEditSurfaceMode ||
           source == eElementChangeSource::ecsShapeEdit || source == eElementChangeSource::ecsModelReplaced;
}

void ShapeSpreadsheetForm::updateFromModel(IModel* model, eElementChangeSource source,
                                           ActionDetails* /*details*/)
{
    switch (source)
    {
    case eElementChangeSource::ecsModelReplaced:
        m_widget->clearAll();
        break;
    case eElementChangeSource::ecsEditSurfaceMode:
        m_widget->setHeaderLabels();
        fillFromBoard(model);
        break;
    case eElementChangeSource::ecsShapeEdit:
        fillFromBoard(model);
        break;
    default:
        break;
    }
}

void ShapeSpreadsheetForm::fillFromBoard(IModel* model)
{
    m_widget->removeAllRows();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    if (!board)
        return;
    const bool turned = board->thicknessAxis() == ThicknessAxis::Vertical;
    // A vertical board stores (bottom, front): the face shows front first, as the shape toolbar and
    // the pointer hint do.
    const auto toFace = [turned](double& x, double& y)
    {
        if (turned)
            std::swap(x, y);
    };
    for (int i = 0; i < board->CControlPointMixinCollection::getCount(); ++i)
    {
        const CControlPoint* stored = board->getEdgeStartPoint(i);
        if (!stored)
            continue;
        CControlPoint point(*stored);
        double x = point.getX(), y = point.getY();
        double t1[2] = {point.getTangent1X(), point.getTangent1Y()};
        double t2[2] = {point.getTangent2X(), point.getTangent2Y()};
        toFace(x, y);
        toFace(t1[0], t1[1]);
        toFace(t2[0], t2[1]);
        m_widget->addPointRow(i + 1, x, y, point.hasTangent1() ? t1 : nullptr,
                              point.hasTangent2() ? t2 : nullptr);
    }
}
