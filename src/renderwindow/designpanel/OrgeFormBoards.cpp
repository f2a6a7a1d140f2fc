// The design panel's scene boards: one model board copied into its scene board, and the engine
// materials of the model's materials.
#include "renderwindow/designpanel/OrgeForm.h"

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"
#include "codes/Units.h"
#include "commands/ActionDetails.h"
#include "commands/IController.h"
#include "geometryrules/MaterialUnits.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CHole.h"
#include "model/CHoleMixinCollection.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/CTexture.h"
#include "model/IModel.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/designpanel/DesignViews.h"
#include "renderwindow/engine/EngineMaterial.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/geometry/EdgeProfile.h"
#include "renderwindow/geometry/OuterContour.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneRegistry.h"

#include <QDebug>
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace
{
const double QuarterTurn = 2.0 * std::atan2(1.0, 1.0);

// Surface numbers follow the board's orientation: lying boards exchange their two faces.
int surfaceNumber(int position, ThicknessAxis orientation)
{
    return orientation == ThicknessAxis::Horizontal ? position : 1 - position;
}

// A material with a grain turns its texture a quarter when the board's grain runs the other way.
double grainRotation(MaterialGrain materialGrain, ThicknessAxis thicknessAxis, BoardGrain boardGrain)
{
    if (materialGrain == MaterialGrain::None)
        return 0.0;
    int factor = 0;
    switch (thicknessAxis)
    {
    case ThicknessAxis::Horizontal:
    case ThicknessAxis::Vertical:
        factor = boardGrain == BoardGrain::AlongDepth ? 0 : 1;
        break;
    case ThicknessAxis::Flat:
        factor = boardGrain == BoardGrain::AlongHeight ? 0 : 1;
        break;
    default:
        break;
    }
    return factor * QuarterTurn;
}

// The engine keeps an existing material's transparency when asked for none; the look must follow the
// material, so an opaque material loses a transparency it had before.
void applyTransparency(OgreEngine& engine, const std::string& name, double transparency)
{
    EngineMaterial* material = engine.findMaterial(name);
    if (material && material->transparency != float(transparency))
    {
        material->transparency = float(transparency);
        engine.applyMaterial(material);
    }
}
// The model's slant on a shape built from the board: its non-slanted outline slanted again, so that the
// shape carries the slant's transform, size and record as the slanting editor left them; then the
// board's own (slanted) points with the profiles and edge holes the shape had.
void replaySlant(const CBoard& board, BoardShape& shape)
{
    const CSlantingData& data = *board.getSlantingData();
    OuterContour& outline = shape.getOuterContour();
    const float thickness = outline.getThickness();
    const std::vector<ShapePoint> current = shape.copyControlPoints();
    const std::vector<EdgeProfile> profiles = outline.getEdgeProfiles();
    sceneboard::slantFromRecord(data, shape);
    outline.clear();
    outline.setThickness(thickness);
    for (const ShapePoint& point : current)
        outline.addEdge(point.point, point.hasFlagBit0() ? &point.tangent1 : nullptr,
                        point.hasFlagBit1() ? &point.tangent2 : nullptr);
    if (outline.getEdgeProfiles().size() == profiles.size())
        outline.getEdgeProfiles() = profiles;
    outline.update();
}

// The identifier of each hole of a face, in list order.
void forEachHoleId(const CHoleMixinCollection& face, const std::function<void(AttributeIdentifier&)>& visit)
{
    for (int i = 0; i < face.CHoleMixinCollection::getCount(); ++i)
    {
        AttributeIdentifier id;
        if (const CHole* hole = face.CHoleMixinCollection::getAt(i, nullptr); hole && hole->makeIdentifier(&id))
            visit(id);
    }
}
} // namespace

const std::string& OrgeForm::defaultBoardMaterial()
{
    static const std::string name = "Board Default Auto-generated BasicWhite Material";
    return name;
}

std::string OrgeForm::prepareMaterial(int materialId, ThicknessAxis thicknessAxis, BoardGrain grain,
                                      double* textureSize, double* rotation)
{
    *textureSize = -1;
    *rotation = 0;
    IModel* model = getController() ? getController()->getModel() : nullptr;
    const CMaterial* material = model ? model->getMaterialById(materialId) : nullptr;
    OgreEngine* engine = OgreEngine::getInstance();
    if (!material || !engine)
        return std::string();
    *rotation = grainRotation(material->grain(), thicknessAxis, grain);
    const double transparency = material->getTransparency() / 100.0;
    const CTexture* texture = model->getTextureById(material->getTextureId());
    if (!texture)
    {
        // A material whose texture record is gone shows the default look, in its own transparency.
        qWarning().noquote() << QString::fromStdString(
            "Material \"" + material->getName() + "\" has no texture record " +
            std::to_string(material->getTextureId()) + "; it is shown in the default colour.");
        *rotation = 0;
        engine->getColourMaterial(material->getName(), EngineMaterialKind::Default, Ogre::ColourValue::White,
                                  transparency);
        applyTransparency(*engine, material->getName(), transparency);
        return material->getName();
    }
    const std::string textureName = std::to_string(texture->getDatabaseId());
    // The real size one copy of the picture covers is kept in millimetres; the scene draws in the
    // project's unit.
    *textureSize = texture->getFactor1();
    if (const CProject* project = model->getProject())
        *textureSize = helpers::convertLength(*textureSize, Units::Metric, project->unitSystem());
    if (!texture->getFileName().empty())
    {
        engine->loadTexture(textureName, texture->getDisplayImage());
        engine->getTextureMaterial(material->getName(), EngineMaterialKind::Default, textureName,
                                   transparency);
    }
    else
    {
        Ogre::ColourValue colour = Ogre::ColourValue::White;
        if (const std::shared_ptr<QPixmap> image = texture->getImage(); image && !image->isNull())
        {
            const QColor pixel = image->toImage().pixelColor(0, 0);
            colour = Ogre::ColourValue(float(pixel.redF()), float(pixel.greenF()), float(pixel.blueF()),
                                       float(pixel.alphaF()));
        }
        engine->loadTexture(textureName, texture->getImage());
        engine->getColourMaterial(material->getName(), EngineMaterialKind::Default, colour, transparency);
    }
    applyTransparency(*engine, material->getName(), transparency);
    return material->getName();
}

void OrgeForm::initEdges(CBoard* model, Board* board)
{
    for (int i = 0; i < model->CEdgeMixinCollection::getCount(); ++i)
    {
        CEdge* edge = model->getEdgeAt(i);
        FaceIdentifier id;
        if (!edge || !edge->makeIdentifier(&id))
        {
            qDebug() << "OrgeForm::initEdges incorrect edges for board";
            continue;
        }
        SceneRegistry::getInstance().addFace(id, board, i);
    }
}

void OrgeForm::initSurfaces(CBoard* model, Board* board)
{
    const int count = std::min(2, model->CSurfaceMixinCollection::getCount());
    for (int p = 0; p < count; ++p)
    {
        FaceIdentifier id;
        if (CSurface* surface = model->CSurfaceMixinCollection::getAt(p, nullptr);
            surface && surface->makeIdentifier(&id))
            SceneRegistry::getInstance().addFace(id, board, surfaceNumber(p, board->getOrientation()));
    }
}

void OrgeForm::buildBoard(CBoard* model, Board* board, bool repaintNow)
{
    SceneRegistry& registry = SceneRegistry::getInstance();
    board->reset();
    registry.removeObjectHoles(board);

    // Box, orientation and outline with its edge profiles; the holes follow the materials.
    const ThicknessAxis oldOrientation = board->getOrientation();
    sceneboard::buildShape(*model, board->getShape(), false);
    BoardShape& shape = board->getShape();
    if (model->hasNonZeroSlant())
        replaySlant(*model, shape);
    board->setModelSizeAndOrientation(shape.getModelSize(), shape.getOrientation(), false);
    board->setPosition(shape.getPosition());
    if (board->getOrientation() != oldOrientation)
    {
        forgetFaces(board, ItemKind::None);
        initEdges(model, board);
        initSurfaces(model, board);
    }

    // The board's material, then each surface's own surfacing.
    double size = -1;
    double rotation = 0;
    std::string name =
        prepareMaterial(model->getMaterialId(), model->thicknessAxis(), model->grain(), &size, &rotation);
    if (name.empty())
    {
        if (OgreEngine* engine = OgreEngine::getInstance())
            engine->getColourMaterial(defaultBoardMaterial(), EngineMaterialKind::Default,
                                      Ogre::ColourValue::White, 0);
        name = defaultBoardMaterial();
        size = -1;
        rotation = 0;
    }
    board->setMaterial(name, float(size), Ogre::Radian(float(rotation)), Ogre::Vector2::ZERO);
    for (int p = 0; p < std::min(2, model->CSurfaceMixinCollection::getCount()); ++p)
    {
        CSurface* surface = model->CSurfaceMixinCollection::getAt(p, nullptr);
        FaceIdentifier id;
        if (!surface || !surface->makeIdentifier(&id))
            continue;
        int face = -1;
        if (!registry.findEdge(id, face) && face < 0)
            continue;
        std::string surfaceName = name;
        double surfaceSize = size;
        double surfaceRotation = rotation;
        if (const CSurfacing* surfacing = surface->getSurfacing())
        {
            surfaceName = prepareMaterial(surfacing->getMaterialId(), model->thicknessAxis(), model->grain(),
                                          &surfaceSize, &surfaceRotation);
            if (surfacing->getOrientation() == 1)
                surfaceRotation += QuarterTurn;
        }
        if (!surfaceName.empty())
            board->setSurfaceMaterial(surfaceNumber(p, board->getOrientation()), surfaceName,
                                      float(surfaceSize), Ogre::Radian(float(surfaceRotation)),
                                      Ogre::Vector2::ZERO);
    }

    // Edge banding shows its own material on the edge's face; an edge without one shows the board's.
    for (int e = 0; e < model->CEdgeMixinCollection::getCount(); ++e)
    {
        const CEdge* edge = model->getEdgeAt(e);
        const CEdging* edging = edge ? edge->getEdging() : nullptr;
        EdgeProfile* profile = board->getEdge(e);
        if (!edging || !profile)
            continue;
        double edgingSize = -1;
        double edgingRotation = 0;
        const std::string edgingName = prepareMaterial(edging->getMaterialId(), model->thicknessAxis(),
                                                       model->grain(), &edgingSize, &edgingRotation);
        if (!edgingName.empty())
            profile->setTextureMapping(edgingName, float(edgingSize), Ogre::Radian(0.0f), Ogre::Vector2::ZERO);
    }

    // Every hole of every face, registered under its identifier; the face's position decides the side of
    // its contouring.
    IModel* current = getController() ? getController()->getModel() : nullptr;
    for (int p = 0; p < std::min(2, model->CSurfaceMixinCollection::getCount()); ++p)
        if (CSurface* surface = model->CSurfaceMixinCollection::getAt(p, nullptr))
            forEachHoleId(*surface, [&](AttributeIdentifier& id)
                          { UpdateHoleInSurface2(current, &id, ActionDetails::Cloned, p, false); });
    for (int e = 0; e < model->CEdgeMixinCollection::getCount(); ++e)
        if (CEdge* edge = model->getEdgeAt(e))
            forEachHoleId(*edge, [&](AttributeIdentifier& id)
                          { UpdateHoleInEdge2(current, &id, ActionDetails::Cloned, e, false); });

    const QColor colour = model->getColor();
    if (colour != QColor(0, 0, 0, 0) && colour.isValid())
        board->setColour(colour);
    if (m_deferringBoards)
        m_deferredBoards.push_back(board);
    else if (m_creatingBoard)
        rebuildBoard(board, Object::Pending);
    else
        board->rebuild(0xffff);
    // Inside a handler the views render once when it ends.
    if (m_suspended == 0)
        m_views.requestRepaint(repaintNow);
}
