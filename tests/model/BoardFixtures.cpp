// The furnished board, its comparison and the parent double of the board tests.
#include "BoardFixtures.h"

#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace boardfixtures
{
TestParent::TestParent(int kind, std::vector<int> path, int levels)
    : CBoardMixinCollection(this), m_kind(kind), m_path(std::move(path)), m_levels(levels)
{
}

bool TestParent::makeIdentifier(ItemIdentifier* identifier) const
{
    identifier->path = m_path;
    identifier->itemLevelCount = m_levels;
    identifier->itemKind = kindFromValue<ItemKind>(m_kind);
    return true;
}

namespace
{
CContouring* makeProfile(int type, double offset)
{
    auto* profile = new CContouring;
    profile->setContourType(type);
    profile->setParameters({1.5, 2.5, 0.25, 7.0});
    profile->setHorizontalOffset(offset);
    profile->setLength(20.0);
    profile->setMachine(1);
    profile->setFlippedY(true);
    profile->setNotes("rim");
    return profile;
}

void expectTriple(const double* expected, const double* actual, const char* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(expected[i], actual[i]) << what << " " << i;
}

void expectSameContouring(const CContouring* expected, const CContouring* actual, bool withIds)
{
    ASSERT_EQ(expected == nullptr, actual == nullptr);
    if (!expected)
        return;
    if (withIds)
    {
        EXPECT_EQ(expected->getDatabaseId(), actual->getDatabaseId());
    }
    EXPECT_EQ(expected->getContourType(), actual->getContourType());
    EXPECT_EQ(expected->getParameters(), actual->getParameters());
    EXPECT_DOUBLE_EQ(expected->getHorizontalOffset(), actual->getHorizontalOffset());
    EXPECT_DOUBLE_EQ(expected->getLength(), actual->getLength());
    EXPECT_EQ(expected->getMachine(), actual->getMachine());
    EXPECT_EQ(expected->isFlippedX(), actual->isFlippedX());
    EXPECT_EQ(expected->isFlippedY(), actual->isFlippedY());
    EXPECT_EQ(expected->getNotes(), actual->getNotes());
}

void expectSameHoles(const EntityCollection<IHole>& expected, const EntityCollection<IHole>& actual,
                     bool withIds)
{
    ASSERT_EQ(expected.getCount(), actual.getCount());
    for (int i = 0; i < expected.getCount(); ++i)
    {
        auto* a = dynamic_cast<CHole*>(expected.getAt(i, nullptr));
        auto* b = dynamic_cast<CHole*>(actual.getAt(i, nullptr));
        ASSERT_TRUE(a && b);
        if (withIds)
        {
            EXPECT_EQ(a->getDatabaseId(), b->getDatabaseId());
            EXPECT_EQ(a->getEdgeId(), b->getEdgeId());
            EXPECT_EQ(a->getSurfaceId(), b->getSurfaceId());
            EXPECT_EQ(a->getContouringId(), b->getContouringId());
        }
        EXPECT_EQ(a->isRound(), b->isRound());
        EXPECT_EQ(a->getName(), b->getName());
        EXPECT_DOUBLE_EQ(a->getDiameter(), b->getDiameter());
        EXPECT_DOUBLE_EQ(a->getDepth(), b->getDepth());
        expectTriple(a->getSize(), b->getSize(), "hole size");
        expectTriple(a->getPosition(), b->getPosition(), "hole position");
        EXPECT_EQ(a->getAuxiliaryId(), b->getAuxiliaryId());
        EXPECT_EQ(a->getUnits(), b->getUnits());
        EXPECT_DOUBLE_EQ(a->getRotationAngle(), b->getRotationAngle());
        EXPECT_EQ(a->isAlternativeShape(), b->isAlternativeShape());
        EXPECT_EQ(a->getAuxiliaryIndex(), b->getAuxiliaryIndex());
        EXPECT_EQ(a->getNotes(), b->getNotes());
        expectSameContouring(a->getContouring(), b->getContouring(), withIds);
    }
}

void expectSamePoint(const CControlPoint& a, const CControlPoint& b, bool withIds)
{
    if (withIds)
    {
        EXPECT_EQ(a.getDatabaseId(), b.getDatabaseId());
        EXPECT_EQ(a.getBoardId(), b.getBoardId());
    }
    EXPECT_DOUBLE_EQ(a.getX(), b.getX());
    EXPECT_DOUBLE_EQ(a.getY(), b.getY());
    EXPECT_DOUBLE_EQ(a.getTangent1X(), b.getTangent1X());
    EXPECT_DOUBLE_EQ(a.getTangent1Y(), b.getTangent1Y());
    EXPECT_DOUBLE_EQ(a.getTangent2X(), b.getTangent2X());
    EXPECT_DOUBLE_EQ(a.getTangent2Y(), b.getTangent2Y());
    EXPECT_EQ(a.hasTangent1(), b.hasTangent1());
    EXPECT_EQ(a.hasTangent2(), b.hasTangent2());
}
} // namespace

CHole* makeHole(bool round, double offset, bool withProfile)
{
    auto* hole = new CHole;
    hole->setRound(round);
    hole->setName(round ? "dowel" : "slot");
    hole->setDiameter(round ? 8.0 : 0.0);
    hole->setDepth(12.5);
    const double size[3] = {30.0, 10.0, 6.0};
    const double position[3] = {9.0, offset, 0.5};
    hole->setSize(size);
    hole->setPosition(position);
    hole->setAuxiliaryId(4);
    hole->setUnits(1);
    hole->setRotationAngle(0.75);
    hole->setAlternativeShape(1);
    hole->setAuxiliaryIndex(3);
    hole->setNotes("drill last");
    if (withProfile)
        hole->setContouring(makeProfile(2, 0.0));
    return hole;
}

CBoard* makeFurnishedBoard()
{
    auto* board = new CBoard;
    board->setName("Side");
    board->setNotes("left side");
    board->setAuxiliaryId(3);
    board->setAuxiliaryValue(0.5);
    board->setThicknessDirection(1);
    board->setGrainDirection(2);
    board->setMaterialId(44);
    const double location[3] = {10.0, 20.0, 30.0};
    const double dimensions[3] = {720.0, 18.0, 560.0};
    const double pivot[3] = {1.0, 2.0, 3.0};
    const double handle[3] = {4.0, 5.0, 6.0};
    board->setLocation(location);
    board->setDimensions(dimensions);
    board->setPivotPoint(pivot);
    board->setHandlePoint(handle);
    board->setRotationDirection(-1);
    board->setRotationAngle(12.5);
    board->setStandard(true);
    board->setCostEnabled(true);
    board->setDisplayed(true);

    std::vector<CControlPoint*> points = board->getControlPoints();
    points[2]->setX(720.0);
    points[2]->setY(560.0);
    points[1]->setHasTangent2(true);
    points[1]->setTangent2X(700.0);
    points[1]->setTangent2Y(100.0);
    points[1]->setHasTangent1(true);
    points[1]->setTangent1X(650.0);
    points[1]->setTangent1Y(-5.0);

    CEdge* first = board->getEdgeInOrder(0);
    auto* edging = new CEdging;
    edging->setMaterialId(45);
    edging->setValue(0.5);
    first->setEdging(edging);
    first->setContouring(makeProfile(3, 10.0));
    auto* joinery = new CJoinery;
    joinery->setJoineryType(kindValue(JoineryType::Miter));
    joinery->setDimensions({6.0, 9.0, 45.0});
    joinery->setLength(100.0);
    joinery->setMachine(1);
    first->setJoinery(joinery);
    first->add(makeHole(true, 40.0, true), -1);
    board->getEdgeInOrder(2)->add(makeHole(false, 80.0, false), -1);

    CSurface* face = board->CSurfaceMixinCollection::getById(0);
    auto* surfacing = new CSurfacing;
    surfacing->setMaterialId(46);
    surfacing->setOrientation(2);
    face->setSurfacing(surfacing);
    face->add(makeHole(true, 100.0, false), -1);

    auto* slanting = new CSlantingData;
    slanting->setReferenceDimension0(720.0);
    slanting->setReferenceDimension1(18.0);
    slanting->setReferenceDimension2(560.0);
    slanting->setModeFlags(0x0302);
    slanting->setParameterA(15.0);
    slanting->setParameterB(-5.0);
    const double origin[3] = {1.0, 2.0, 3.0};
    const double extent[3] = {720.0, 18.0, 575.0};
    slanting->setOriginAndExtent(origin, extent);
    for (int i = 0; i < 4; ++i)
    {
        auto* before = new CNonslantedControlPoint;
        before->setIndex(i);
        auto* copy = new CControlPoint(*points[i]);
        copy->setX(copy->getX() + 1.0);
        before->setControlPoint(copy);
        slanting->add(before);
    }
    board->setSlantingData(slanting);
    // The outline as the slant command leaves it: rebuilt without and then with the slant, as a
    // slanted board does when it loads.
    slanting->setParameterA(0.0);
    slanting->setParameterB(0.0);
    board->updateSlantedOutline();
    slanting->setParameterA(15.0);
    slanting->setParameterB(-5.0);
    board->updateSlantedOutline();
    return board;
}

void expectSameBoard(const CBoard& a, const CBoard& b, bool withIds)
{
    if (withIds)
    {
        EXPECT_EQ(a.getDatabaseId(), b.getDatabaseId());
        EXPECT_EQ(a.getAssemblyId(), b.getAssemblyId());
        EXPECT_EQ(a.getDoorId(), b.getDoorId());
        EXPECT_EQ(a.getDrawerId(), b.getDrawerId());
        EXPECT_EQ(a.getHardwareId(), b.getHardwareId());
        EXPECT_EQ(a.getSlantingDataId(), b.getSlantingDataId());
    }
    EXPECT_EQ(a.getAuxiliaryId(), b.getAuxiliaryId());
    EXPECT_DOUBLE_EQ(a.getAuxiliaryValue(), b.getAuxiliaryValue());
    EXPECT_EQ(a.getThicknessDirection(), b.getThicknessDirection());
    EXPECT_EQ(a.getGrainDirection(), b.getGrainDirection());
    EXPECT_EQ(a.getMaterialId(), b.getMaterialId());
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getNotes(), b.getNotes());
    expectTriple(a.getLocation(), b.getLocation(), "location");
    expectTriple(a.getDimensions(), b.getDimensions(), "dimensions");
    expectTriple(a.getPivotPoint(), b.getPivotPoint(), "pivot");
    expectTriple(a.getHandlePoint(), b.getHandlePoint(), "handle");
    EXPECT_EQ(a.getRotationDirection(), b.getRotationDirection());
    EXPECT_DOUBLE_EQ(a.getRotationAngle(), b.getRotationAngle());
    EXPECT_EQ(a.isStandard(), b.isStandard());
    EXPECT_EQ(a.isCostEnabled(), b.isCostEnabled());
    EXPECT_EQ(a.isDisplayed(), b.isDisplayed());

    // Control points, in key order.
    const std::vector<CControlPoint*> pa = a.getControlPoints();
    const std::vector<CControlPoint*> pb = b.getControlPoints();
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < pa.size(); ++i)
        expectSamePoint(*pa[i], *pb[i], withIds);

    // Edges, in outline order, with their links (as the positions of their points).
    ASSERT_EQ(a.CEdgeMixinCollection::getCount(), b.CEdgeMixinCollection::getCount());
    for (int i = 0; i < a.CEdgeMixinCollection::getCount(); ++i)
    {
        SCOPED_TRACE("edge " + std::to_string(i));
        const CEdge* ea = a.getEdgeInOrder(i);
        const CEdge* eb = b.getEdgeInOrder(i);
        ASSERT_TRUE(ea && eb);
        if (withIds)
        {
            EXPECT_EQ(ea->getDatabaseId(), eb->getDatabaseId());
            EXPECT_EQ(ea->getEdgingId(), eb->getEdgingId());
            EXPECT_EQ(ea->getContouringId(), eb->getContouringId());
            EXPECT_EQ(ea->getJoineryId(), eb->getJoineryId());
        }
        const auto indexOf = [](const std::vector<CControlPoint*>& points, const CControlPoint* point)
        { return std::find(points.begin(), points.end(), point) - points.begin(); };
        EXPECT_EQ(indexOf(pa, ea->getStartPoint()), indexOf(pb, eb->getStartPoint()));
        EXPECT_EQ(indexOf(pa, ea->getEndPoint()), indexOf(pb, eb->getEndPoint()));
        ASSERT_EQ(ea->getEdging() == nullptr, eb->getEdging() == nullptr);
        if (ea->getEdging())
        {
            EXPECT_EQ(ea->getEdging()->getMaterialId(), eb->getEdging()->getMaterialId());
            EXPECT_DOUBLE_EQ(ea->getEdging()->getValue(), eb->getEdging()->getValue());
        }
        expectSameContouring(ea->getContouring(), eb->getContouring(), withIds);
        ASSERT_EQ(ea->getJoinery() == nullptr, eb->getJoinery() == nullptr);
        if (ea->getJoinery())
        {
            EXPECT_EQ(ea->getJoinery()->getJoineryType(), eb->getJoinery()->getJoineryType());
            EXPECT_EQ(ea->getJoinery()->getDimensions(), eb->getJoinery()->getDimensions());
            EXPECT_DOUBLE_EQ(ea->getJoinery()->getLength(), eb->getJoinery()->getLength());
            EXPECT_EQ(ea->getJoinery()->getMachine(), eb->getJoinery()->getMachine());
        }
        expectSameHoles(const_cast<CEdge*>(ea)->getHoleCollection(),
                        const_cast<CEdge*>(eb)->getHoleCollection(), withIds);
    }

    // Surfaces, in key order.
    ASSERT_EQ(a.CSurfaceMixinCollection::getCount(), b.CSurfaceMixinCollection::getCount());
    for (int i = 0; i < a.CSurfaceMixinCollection::getCount(); ++i)
    {
        SCOPED_TRACE("surface " + std::to_string(i));
        CSurface* sa = a.CSurfaceMixinCollection::getAt(i, nullptr);
        CSurface* sb = b.CSurfaceMixinCollection::getAt(i, nullptr);
        ASSERT_TRUE(sa && sb);
        if (withIds)
        {
            EXPECT_EQ(sa->getDatabaseId(), sb->getDatabaseId());
            EXPECT_EQ(sa->getSurfacingId(), sb->getSurfacingId());
        }
        ASSERT_EQ(sa->hasSurfacing(), sb->hasSurfacing());
        if (sa->hasSurfacing())
        {
            EXPECT_EQ(sa->getSurfacing()->getMaterialId(), sb->getSurfacing()->getMaterialId());
            EXPECT_EQ(sa->getSurfacing()->getOrientation(), sb->getSurfacing()->getOrientation());
        }
        expectSameHoles(sa->getHoleCollection(), sb->getHoleCollection(), withIds);
    }

    // Slanting data and the outline before slanting.
    const CSlantingData* la = a.getSlantingData();
    const CSlantingData* lb = b.getSlantingData();
    ASSERT_EQ(la == nullptr, lb == nullptr);
    if (!la)
        return;
    if (withIds)
    {
        EXPECT_EQ(la->getDatabaseId(), lb->getDatabaseId());
    }
    EXPECT_DOUBLE_EQ(la->getReferenceDimension0(), lb->getReferenceDimension0());
    EXPECT_DOUBLE_EQ(la->getReferenceDimension1(), lb->getReferenceDimension1());
    EXPECT_DOUBLE_EQ(la->getReferenceDimension2(), lb->getReferenceDimension2());
    EXPECT_EQ(la->getModeFlags(), lb->getModeFlags());
    EXPECT_DOUBLE_EQ(la->getParameterA(), lb->getParameterA());
    EXPECT_DOUBLE_EQ(la->getParameterB(), lb->getParameterB());
    expectTriple(la->getBoxMinimum(), lb->getBoxMinimum(), "box minimum");
    expectTriple(la->getBoxMaximum(), lb->getBoxMaximum(), "box maximum");
    ASSERT_EQ(la->CNonslantedControlPointMixinCollection::getCount(),
              lb->CNonslantedControlPointMixinCollection::getCount());
    for (int i = 0; i < la->CNonslantedControlPointMixinCollection::getCount(); ++i)
    {
        const CNonslantedControlPoint* na = la->CNonslantedControlPointMixinCollection::getAt(i, nullptr);
        const CNonslantedControlPoint* nb = lb->CNonslantedControlPointMixinCollection::getAt(i, nullptr);
        ASSERT_TRUE(na && nb);
        EXPECT_EQ(na->getIndex(), nb->getIndex());
        if (withIds)
        {
            EXPECT_EQ(na->getDatabaseId(), nb->getDatabaseId());
            EXPECT_EQ(na->getSlantingDataId(), nb->getSlantingDataId());
            EXPECT_EQ(na->getControlPointId(), nb->getControlPointId());
        }
        ASSERT_EQ(na->getControlPoint() == nullptr, nb->getControlPoint() == nullptr);
        if (na->getControlPoint())
            expectSamePoint(*na->getControlPoint(), *nb->getControlPoint(), withIds);
    }
}
} // namespace boardfixtures
