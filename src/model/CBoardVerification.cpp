// A board's own check after a change: inside its container, fitting its material, with valid edge
// profiles and joineries whose outline can be built, legal holes and a name of at most 150
// characters.
#include "model/CBoard.h"

#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "model/JoineryPlacement.h"
#include "model/ModelHooks.h"
#include "model/SceneBoardLookup.h"

#include "geometryrules/BoardPlacement.h"
#include "geometryrules/ContourParameters.h"
#include "geometryrules/HoleContours.h"

#include "codes/ContouringType.h"
#include "codes/EdgeDirection.h"
#include "codes/JoineryType.h"
#include "platform/Hook.h"
#include "renderwindow/boardshape/BoardShape.h"

#include "Hole.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include "dataaccess/IAssembly.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IHardware.h"

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace
{
TW_DEFINE_HOOK(isRotationHook, "The rotation command test", "no command counts as a rotation",
               bool(ICommand*));

// The pointers are borrowed from the parent, so a Container must not outlive it. The word ends up
// in the message about a board that does not fit.
struct Container
{
    const double* location = nullptr;
    const double* dimensions = nullptr;
    const char* word = "";
};

// The item kind decides which type the parent is cast to. A null parent, a parent of another type
// or a kind not listed leaves the pointers null and ends in the exception, so verify throws here
// instead of returning false.
Container containerOf(IEntity* parent, ItemKind kind)
{
    Container c;
    switch (kind)
    {
    case ItemKind::BoardInAssembly:
        if (auto* assembly = dynamic_cast<IAssembly*>(parent))
            c = {assembly->getLocation(), assembly->getDimensions(), "Assembly"};
        break;
    case ItemKind::BoardInDoor:
        if (auto* door = dynamic_cast<IDoor*>(parent))
            c = {door->getLocation(), door->getDimensions(), "Door"};
        break;
    case ItemKind::BoardInDrawer:
        if (auto* drawer = dynamic_cast<IDrawer*>(parent))
            c = {drawer->getLocation(), drawer->getDimensions(), "Drawer"};
        break;
    case ItemKind::BoardInHardware:
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        if (auto* hardware = dynamic_cast<IHardware*>(parent))
            c = {hardware->getLocation(), hardware->getDimensions(), "Hardware"};
        break;
    default:
        break;
    }
    if (!c.location || !c.dimensions)
        throw std::logic_error("Invalid parent element type specified!");
    return c;
}

// A type without a text of its own gives an empty string, which verify still adds to its messages.
const char* contouringMessage(eContouringType type)
{
    switch (type)
    {
    case eContouringType::RoundOver:
    case eContouringType::Cove:
    case eContouringType::BullNose:
        return "Parameter R is incorrectly set-up for zero (depth of Contouring is equal to zero in this "
               "case.";
    case eContouringType::Chamfer:
        return "Angle parameter A is incorrectly set-up or V1 is set-up for V (depth of Contouring is equal "
               "to zero in "
               "this case.";
    case eContouringType::VGroove:
        return "Angle parameter A is incorrectly set-up or V1 + V2 is set-up for V (depth of Contouring is "
               "equal to "
               "zero in this case.";
    case eContouringType::Roman:
        return "Parameters R1, R2 and H2 are incorrectly set-up for zero (depth of Contouring is equal to "
               "zero in this "
               "case.";
    default:
        return "";
    }
}

double edgeLength(const CEdge& edge)
{
    const Ogre::Vector2 v = edge.getVector();
    return std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
}

// These types are excused only from the rule that offset plus length must stay within the edge;
// verify still checks their parameters and placement.
bool exemptFromJoineryLength(JoineryType type)
{
    return type == JoineryType::TongueAndGroove || type == JoineryType::Dado || type == JoineryType::Groove ||
           type == JoineryType::Rabbet || type == JoineryType::RabbetFlipped ||
           type == JoineryType::GrooveFlipped;
}

ShapePoint shapePointOf(const CControlPoint& p)
{
    const Ogre::Vector2 t1(float(p.getTangent1X()), float(p.getTangent1Y()));
    const Ogre::Vector2 t2(float(p.getTangent2X()), float(p.getTangent2Y()));
    return ShapePoint(Ogre::Vector2(float(p.getX()), float(p.getY())), p.hasTangent1() ? &t1 : nullptr,
                      p.hasTangent2() ? &t2 : nullptr);
}

// An empty array is passed as a null pointer with count 0, so the profile never gets a data
// pointer without elements.
void setProfile(EdgeProfile& profile, const helpers::ProfileArrays& arrays, bool mirrorH, bool mirrorV)
{
    profile.setProfileType(arrays.meshKind);
    profile.setParameters(arrays.first.empty() ? nullptr : arrays.first.data(), int(arrays.first.size()),
                          arrays.second.empty() ? nullptr : arrays.second.data(), int(arrays.second.size()),
                          arrays.angles.empty() ? nullptr : arrays.angles.data(), int(arrays.angles.size()),
                          mirrorH, mirrorV);
}

std::string holeFailure(const IHole& hole, const std::string& reason)
{
    return "(" + hole.getName() + ") error: " + reason;
}

TW_DEFINE_HOOK(finderHook, "The scene board finder", "board checks see no scene board",
               BoardShape*(const CBoard&));

// The profile of an edge as the scene takes it: a contouring of a type other than 0, else a profiled
// joinery; false for an edge with neither.
bool edgeProfileArrays(const CEdge& edge, helpers::ProfileArrays& arrays)
{
    const CContouring* contouring = edge.getContouring();
    const CJoinery* joinery = edge.getJoinery();
    if (contouring && contouring->contouringType() != eContouringType::None)
    {
        helpers::getContourParameterArrays(contouring->contouringType(), contouring->getParameters(), arrays,
                                           contouring->isFlippedX(), contouring->isFlippedY());
        return true;
    }
    if (joinery && joinery::isProfiled(joinery->joineryType()))
    {
        bool flipped = false, second = false;
        // Called for the arrays alone: the verdict and the two flags are dropped and no message
        // list is given. Step 4 of verify makes the same call with the real thickness and does use
        // them.
        helpers::verifyContourParameters(*joinery, arrays, flipped, second, -1.0, nullptr);
        return true;
    }
    return false;
}

// A joinery without a cross-section (tenon, dovetail, biscuit and the like) drawn as a block on the
// edge: its depth protrudes, its height and vertical position (negative: centred) make the block.
void applyEdgeBlockJoinery(const CEdge& edge, int number, OuterContour& outline)
{
    const CJoinery* joinery = edge.getJoinery();
    if (!joinery || joinery->joineryType() == JoineryType::None ||
        joinery::isProfiled(joinery->joineryType()))
        return;
    helpers::JoineryCut cut;
    helpers::getJoineryCutArrays(joinery->joineryType(), joinery->getDimensions(), cut);
    double edgeLength = 0.0;
    if (const CControlPoint* start = edge.getStartPoint(); start && edge.getEndPoint())
        edgeLength = std::hypot(edge.getEndPoint()->getX() - start->getX(), edge.getEndPoint()->getY() - start->getY());
    // The edge length is the straight distance between the end points, even where the edge is
    // curved. A centred joinery 100 long on an edge of 600 starts at (600 - 100) / 2 = 250.
    const double offset = joinery->isCenteredHorizontally() ? (edgeLength - joinery->getLength()) / 2.0
                                                           : joinery->getHorizontalOffset();
    outline.setEdgeProfileRange(number, float(offset), float(joinery->getLength()));
    const float verticalPosition = joinery->isCenteredVertically() ? -1.0f : float(joinery->getVerticalOffset());
    const float first[1] = {cut.depth};
    const float second[2] = {float(joinery->getHeight()), verticalPosition};
    const float angles[1] = {cut.angle};
    // The mesh code of every type drawn as a block is its own joinery type.
    outline.setEdgeJoinery(number, kindFromValue<JoineryType>(cut.meshCode), first, 1, second, 2, angles, 1);
}

// Stored where its checked contour lies (createHoleContour's axes), so that later holes meet it there.
int addSurfaceHole(BoardShape& shape, const CHole& hole)
{
    const double* p = hole.getPosition();
    const double* s = hole.getSize();
    const Ogre::Vector3 position{float(p[1]), float(p[2]), float(p[0])};
    if (hole.isRound())
        return shape.addSurfaceRoundHole(position, float(hole.getDiameter()), float(hole.getDepth()));
    return shape.addSurfaceRectHole(!hole.isAlternativeShape(), position,
                                    Ogre::Vector3(float(s[1]), float(s[2]), float(s[0])),
                                    float(hole.getRotationAngle()));
}

// An edge hole has only two position coordinates, and its size runs in the order 1, 0, 2, unlike
// that of a surface hole. The direction code matters only for a rectangular hole.
int addEdgeHole(BoardShape& shape, const CHole& hole, int edge, EdgeDirection code)
{
    const double* p = hole.getPosition();
    const double* s = hole.getSize();
    const Ogre::Vector2 position{float(p[1]), float(p[0])};
    if (hole.isRound())
        return shape.addEdgeRoundHole(edge, position, float(hole.getDiameter()), float(hole.getDepth()));
    return shape.addEdgeRectHole(edge, code, position, Ogre::Vector3(float(s[1]), float(s[0]), float(s[2])));
}

// Every hole of the board in order: the surfaces' (edge -1, no direction), then each edge's with the
// edge's direction; stops when visit says so.
void forEachHole(const CBoard& board,
                 const std::function<bool(const CHole&, int edge, HoleQuadrant direction)>& visit)
{
    // The board inherits two collections with the same method names, one of surfaces and one of
    // edges, so each call names the one it means.
    for (int f = 0; f < board.CSurfaceMixinCollection::getCount(); ++f)
    {
        const CSurface* surface = board.CSurfaceMixinCollection::getAt(f, nullptr);
        if (!surface)
            continue;
        for (const auto& entry : surface->getCollection().items())
            if (const auto* hole = dynamic_cast<const CHole*>(entry.second))
                if (!visit(*hole, -1, edgedirection::OnSurface))
                    return;
    }
    for (int e = 0; e < board.CEdgeMixinCollection::getCount(); ++e)
    {
        const CEdge* edge = board.getEdgeAt(e);
        if (!edge)
            continue;
        const EdgeDirection code = edge->getDirectionCode();
        for (const auto& entry : edge->getCollection().items())
            if (const auto* hole = dynamic_cast<const CHole*>(entry.second))
                if (!visit(*hole, e, code))
                    return;
    }
}
} // namespace

void sceneboard::installFinder(FindFunction function)
{
    finderHook().install(std::move(function));
}

// Gives null as long as no finder is installed; verify then passes over its check on the scene
// object.
BoardShape* sceneboard::find(const CBoard& board)
{
    return finderHook().callOr(nullptr, board);
}

// Rebuilds the shape from the board: old holes go first, then size, outline, edge profiles, block
// joineries and finally the holes. The hole given as except is left out and gets no key. Entries
// already in keys are not cleared, only overwritten for holes added again.
void sceneboard::buildShape(const CBoard& board, BoardShape& shape, bool withHoles, const CHole* except,
                            ShapeHoleKeys* keys)
{
    shape.clearHoles();
    const double* d = board.getDimensions();
    const double* l = board.getLocation();
    // The lower limit keeps a zero or negative dimension from producing a box without volume.
    const Ogre::Vector3 size(float(std::max(d[1], 1e-6)), float(std::max(d[2], 1e-6)),
                             float(std::max(d[0], 1e-6)));
    shape.setModelSizeAndOrientation(size, board.getThicknessDirection(), true);
    shape.setPosition(Ogre::Vector3(float(l[1]), float(l[2]), float(l[0])));

    OuterContour& outline = shape.getOuterContour();
    // Read after the size is set and restored after clear, so the new outline carries the
    // thickness that belongs to this size.
    const float thickness = outline.getThickness();
    outline.clear();
    outline.setThickness(thickness);
    const int edgeCount = board.CEdgeMixinCollection::getCount();
    for (int e = 0; e < edgeCount; ++e)
        if (const CControlPoint* p = board.getEdgeStartPoint(e))
        {
            const ShapePoint point = shapePointOf(*p);
            outline.addEdge(point.point, point.hasFlagBit0() ? &point.tangent1 : nullptr,
                            point.hasFlagBit1() ? &point.tangent2 : nullptr);
        }
    // Profiles need a pass of their own, because an edge of the outline runs between two points
    // and so all points must be in place first. Edges the outline does not have are skipped.
    for (int e = 0; e < edgeCount; ++e)
    {
        const CEdge* edge = board.getEdgeAt(e);
        helpers::ProfileArrays arrays;
        if (!edge || !outline.getEdge(e) || !edgeProfileArrays(*edge, arrays))
            continue;
        // Only a contouring narrows the profile to an offset and length. It also takes precedence
        // in edgeProfileArrays, so a profiled joinery on the same edge is not drawn.
        const CContouring* contouring = edge->getContouring();
        if (contouring && contouring->contouringType() != eContouringType::None)
            shape.setEdgeProfileExtent(e, float(contouring->getHorizontalOffset()),
                                       float(contouring->getLength()));
        shape.setEdgeProfile(e, arrays.meshKind, arrays.first, arrays.second, arrays.angles, false, false);
    }
    // This pass does not look at contourings, so an edge may carry both a contoured profile and a
    // block joinery. Profiled joineries return at once, as the pass above deals with them.
    for (int e = 0; e < edgeCount; ++e)
        if (const CEdge* edge = board.getEdgeAt(e); edge && outline.getEdge(e))
            applyEdgeBlockJoinery(*edge, e, outline);
    outline.update();
    if (withHoles)
        forEachHole(board,
                    [&](const CHole& hole, int edge, HoleQuadrant direction)
                    {
                        // True means carry on with the next hole; false would end the walk and
                        // lose the holes after this one.
                        if (&hole == except)
                            return true;
                        // An empty direction marks a surface hole, for which edge is -1.
                        const int key = direction ? addEdgeHole(shape, hole, edge, *direction)
                                                  : addSurfaceHole(shape, hole);
                        // The edge is stored with the number, as the two kinds of hole are added
                        // through different calls.
                        if (keys)
                            (*keys)[&hole] = ShapeHoleKey{edge, key};
                        return true;
                    });
}

// The test only changes the wording when a board leaves its container; it has no influence on the
// verdict.
void CBoard::setRotationCommandTest(std::function<bool(ICommand*)> test)
{
    isRotationHook().install(std::move(test));
}

// Steps 1 to 3 all run and collect their messages, so one call can report several faults. Each
// later step runs only if everything before it passed, because it builds on valid parameters.
// Messages are appended to the caller's list without clearing it; with a null list they go to a
// local one and only the result remains.
bool CBoard::verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages)
{
    const Container container = containerOf(parent, kind);
    std::list<std::string> scratch;
    std::list<std::string>& out = messages ? *messages : scratch;

    const double* slanted = getSlantedDimensions();
    // Copied, because getSlantedDimensions hands out a member buffer that its next call rewrites.
    // The later checks on sheet, profiles and thickness use these slanted values.
    const double effective[3] = {slanted[0], slanted[1], slanted[2]};
    const int thicknessAxis = getThicknessDirection();
    const int grain = getGrainDirection();
    const std::string quotedName = "\"" + getName() + "\"";
    bool ok = true;

    // 1. Inside the container.
    double location[3], dimensions[3];
    getEffectiveLocationAndDimensions(location, dimensions);
    // Only the container's dimensions are passed, so the board's location counts as an offset
    // within the container and not as an absolute position.
    if (!helpers::areOffsetsInside(location, dimensions, container.dimensions))
    {
        ok = false;
        // The command is tested first, so the installed test is never called with null.
        const bool rotating = command && isRotationHook().callOr(false, command);
        out.push_back("Board " + quotedName +
                      (rotating ? " is being rotated outside of the current "
                                : " does not fit into the boundary of the current ") +
                      container.word + ".");
    }

    // 2. The material sheet.
    if (IModel* model = modelhooks::currentModel())
        if (const CMaterial* material = model->getMaterialById(getMaterialId()))
        {
            const bool fits = helpers::fitsMaterialSheet(thicknessAxis, grain, effective, *material, model->getUnits());
            if (!fits)
                out.push_back("Board " + quotedName + " does not fit into the material selected.");
            // Joined with the earlier result, so a board that fits its sheet does not wipe out a
            // failure from step 1.
            ok = ok && fits;
        }

    // 3. Edge profiles and joineries.
    double containerBox[6];
    // Six numbers in the form checkJoineryPlacement is given: the location in 0 to 2, the
    // dimensions in 3 to 5.
    for (int i = 0; i < 3; ++i)
    {
        containerBox[i] = container.location[i];
        containerBox[3 + i] = container.dimensions[i];
    }
    const int edgeCount = CEdgeMixinCollection::getCount();
    for (int e = 0; e < edgeCount; ++e)
    {
        const CEdge* edge = getEdgeAt(e);
        if (!edge)
            continue;
        const double length = edgeLength(*edge);
        if (const CContouring* contouring = edge->getContouring())
        {
            if (!helpers::isContouringProfileValid(contouring->contouringType(), contouring->getParameters(),
                                                   thicknessAxis, effective, contouring->isFlippedX(),
                                                   contouring->isFlippedY()))
            {
                out.push_back(contouringMessage(contouring->contouringType()));
                ok = false;
            }
            else if (contouring->getHorizontalOffset() + contouring->getLength() - length > 0.0001)
            {
                out.push_back("Horizontal offset or length of contouring (or their sum) are bigger than "
                              "length of the selected edge.");
                ok = false;
            }
        }
        const CJoinery* joinery = edge->getJoinery();
        // Independent of the contouring above, so one edge can add a message for each. Within the
        // joinery the order is parameters, placement, length, and the first failure hides the
        // others.
        if (joinery && joinery->joineryType() != JoineryType::None)
        {
            const JoineryType type = joinery->joineryType();
            if (!helpers::isJoineryProfileValid(type, joinery->getDimensions(), thicknessAxis,
                                                joinery->getHeight(), joinery->getLength(), effective))
            {
                out.push_back(
                    "Joinery Parameters are incorrectly set-up. Please, check parameters Depth/Lengthen By "
                    "(or Angle A) to be different from zero.");
                ok = false;
            }
            else if (!joineryplacement::checkJoineryPlacement(*this, *edge, joinery, containerBox))
            {
                out.push_back("Joinery is outside the assembly. Please provide another coordinate.");
                ok = false;
            }
            else if (joinery->getHorizontalOffset() + joinery->getLength() - length > 0.0001 &&
                     !exemptFromJoineryLength(type))
            {
                out.push_back("Horizontal offset or length of joinery (or their sum) are bigger than length "
                              "of the selected edge.");
                ok = false;
            }
        }
    }

    // 4. The outline with its profiles can be built.
    if (ok)
    {
        // The thickness is taken along the thickness axis from the slanted dimensions, as in the
        // checks above.
        const double thickness = helpers::getAxisComponent(thicknessAxis, effective);
        std::vector<ShapePoint> segments;
        std::vector<EdgeProfile> profiles;
        for (int e = 0; e < edgeCount && ok; ++e)
        {
            const CEdge* edge = getEdgeAt(e);
            const CControlPoint* start = edge ? edge->getStartPoint() : nullptr;
            // Skipping happens before either list grows, so segments and profiles stay the same
            // length and entry i of one belongs to entry i of the other.
            if (!start)
                continue;
            segments.push_back(shapePointOf(*start));
            // An edge with neither contouring nor profiled joinery still adds this default
            // profile, which keeps the two lists in step.
            EdgeProfile profile;
            const CContouring* contouring = edge->getContouring();
            const CJoinery* joinery = edge->getJoinery();
            if (contouring && contouring->contouringType() != eContouringType::None)
            {
                helpers::ProfileArrays arrays;
                helpers::getContourParameterArrays(contouring->contouringType(), contouring->getParameters(),
                                                   arrays, contouring->isFlippedX(),
                                                   contouring->isFlippedY());
                // No mirroring here, because the contouring's flips already went into the arrays.
                // For a joinery the flips come back from verifyContourParameters and are passed to
                // setProfile instead.
                setProfile(profile, arrays, false, false);
            }
            else if (joinery && joinery::isProfiled(joinery->joineryType()))
            {
                helpers::ProfileArrays arrays;
                bool flipped = false, second = false;
                // Assigning ok directly loses nothing, since the loop runs only while it is true.
                // A failure ends the loop and also skips the outline test below; its message comes
                // from the call, which is given the list.
                ok = helpers::verifyContourParameters(*joinery, arrays, flipped, second, thickness, &out);
                setProfile(profile, arrays, flipped, second);
            }
            profiles.push_back(profile);
        }
        if (ok && !isOutlineDataValid(float(thickness), segments, profiles))
        {
            // Three entries form one report: the heading and two possible causes. The test does
            // not tell which of them applies.
            out.push_back("Can't apply contouring (or joinery). Possible reasons:");
            out.push_back(
                "1. Spline edge curvature is too large and this cause degeneration of edges with contouring "
                "(or joinery)");
            out.push_back(
                "2. Contouring (or joinery) width is too large and this cause intersection with other "
                "non-adjacent edges");
            ok = false;
        }
    }

    // 5. Holes after a change of the current edge, tried on the board's scene object.
    const int current = CEdgeMixinCollection::getCurrentEdgeIndex();
    // Runs only with a current edge, as a negative index means there is none, and only if the
    // board has attributes and a scene object is found. Otherwise the step passes silently.
    if (ok && current >= 0 && hasAttributes())
        if (BoardShape* scene = sceneboard::find(*this))
        {
            const CEdge* edge = getEdgeAt(current);
            helpers::ProfileArrays arrays;
            if (edge && edgeProfileArrays(*edge, arrays))
            {
                std::string text;
                // Both checks return true when they find a problem, the reverse of ok. The second
                // runs only if the first finds nothing, so text holds the reason of the one that
                // failed.
                if (scene->checkSurfaceHolesAfterEdgeChange(current, arrays.meshKind, arrays.first,
                                                            arrays.second, arrays.angles, false, false,
                                                            &text) ||
                    scene->checkEdgeProfileAgainstHoles(current, arrays.meshKind, arrays.first, arrays.second,
                                                        arrays.angles, false, false, &text))
                {
                    out.push_back(text);
                    ok = false;
                }
            }
        }

    // 6. The holes on the board as it is now.
    if (ok && hasAttributes())
    {
        std::string text;
        // Unlike step 5 this needs no scene object and covers the holes on all surfaces and edges,
        // not just what the current edge affects.
        ok = verifyBoardShapeInScene(text);
        if (!ok)
            out.push_back(text);
    }

    // 7. The name.
    if (ok && getName().size() > 150)
    {
        out.push_back("Board name is larger that 150 characters.");
        ok = false;
    }
    return ok;
}

// Despite its name it works on a local shape and leaves the scene alone. The shape starts without
// holes and gains each one after it passes, so a hole is tested against those before it: if A and
// B overlap, A passes and B is reported. It stops at the first failure; text is written only then.
bool CBoard::verifyBoardShapeInScene(std::string& text) const
{
    BoardShape shape;
    sceneboard::buildShape(*this, shape, false);
    bool valid = true;
    forEachHole(*this,
                [&](const CHole& hole, int edge, HoleQuadrant direction)
                {
                    // The contour is owned here and freed at the end of each visit; validateHole
                    // only gets a plain pointer to it.
                    std::unique_ptr<Hole> contour(helpers::createHoleContour(hole, edge >= 0, direction));
                    std::string reason;
                    if (!shape.validateHole(contour.get(), nullptr, edge, &reason))
                    {
                        text = holeFailure(hole, reason);
                        valid = false;
                        return false;
                    }
                    // Added only after the test, since a hole already in the shape would be
                    // compared with itself.
                    if (direction)
                        addEdgeHole(shape, hole, edge, *direction);
                    else
                        addSurfaceHole(shape, hole);
                    return true;
                });
    return valid;
}
