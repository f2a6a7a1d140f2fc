// Unit conversion of standard items: one pass over the subtree with the entity classes' own setters.
#include "commands/StandardItemUnits.h"

#include "codes/ContouringType.h"
#include "codes/JoineryType.h"
#include "codes/KindValue.h"
#include "codes/Units.h"
#include "dataaccess/IAssembly.h"
#include "dataaccess/IBoard.h"
#include "dataaccess/IContouring.h"
#include "dataaccess/IControlPoint.h"
#include "dataaccess/IDimensionLine.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IHardware.h"
#include "dataaccess/IHole.h"
#include "dataaccess/IJoinery.h"
#include "dataaccess/ISlantingData.h"
#include "geometryrules/MaterialUnits.h"
#include "model/IItemDelegate.h"

#include <cmath>
#include <set>
#include <vector>

namespace standardunits
{
namespace
{
bool isUnitsCode(int value)
{
    const Units units = kindFromValue<Units>(value);
    return units::isMetric(units) || units::isImperial(units);
}

// The position in a profile's parameter list that holds an angle in degrees, -1 for none.
int contouringAnglePosition(eContouringType type)
{
    return type == eContouringType::Chamfer || type == eContouringType::VGroove ? 2 : -1;
}

int joineryAnglePosition(JoineryType type)
{
    return type == JoineryType::Miter || type == JoineryType::MiterFlipped || joinery::isDovetail(type) ? 1
                                                                                                        : -1;
}

class Converter : public IItemDelegate
{
  public:
    Converter(Units from, Units to) : m_from(from), m_to(to) {}

    bool visit(IEntity* entity) override
    {
        if (entity && m_done.insert(entity).second)
            convert(*entity);
        return true;
    }

  private:
    double length(double value) const { return helpers::convertLength(value, m_from, m_to); }

    template <class Get, class Set> void triple(Get get, Set set) const
    {
        const double* values = get();
        if (!values)
            return;
        const double converted[3] = {length(values[0]), length(values[1]), length(values[2])};
        set(converted);
    }

    std::vector<double> lengths(std::vector<double> values, int anglePosition) const
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (static_cast<int>(i) != anglePosition)
                values[i] = length(values[i]);
        return values;
    }

    // Assemblies, doors, drawers, hardware items and boards: the box and its two reference points.
    template <class T> bool box(IEntity& entity) const
    {
        auto* item = dynamic_cast<T*>(&entity);
        if (!item)
            return false;
        triple([item] { return item->getLocation(); }, [item](const double* v) { item->setLocation(v); });
        triple([item] { return item->getDimensions(); }, [item](const double* v) { item->setDimensions(v); });
        triple([item] { return item->getPivotPoint(); }, [item](const double* v) { item->setPivotPoint(v); });
        triple([item] { return item->getHandlePoint(); },
               [item](const double* v) { item->setHandlePoint(v); });
        item->setUnits(kindValue(m_to));
        return true;
    }

    void convert(IEntity& entity) const
    {
        if (box<IAssembly>(entity) || box<IDoor>(entity) || box<IDrawer>(entity) || box<IHardware>(entity) ||
            box<IBoard>(entity))
            return;
        if (auto* point = dynamic_cast<IControlPoint*>(&entity))
        {
            point->setX(length(point->getX()));
            point->setY(length(point->getY()));
            point->setTangent1X(length(point->getTangent1X()));
            point->setTangent1Y(length(point->getTangent1Y()));
            point->setTangent2X(length(point->getTangent2X()));
            point->setTangent2Y(length(point->getTangent2Y()));
        }
        else if (auto* hole = dynamic_cast<IHole*>(&entity))
        {
            hole->setDiameter(length(hole->getDiameter()));
            hole->setDepth(length(hole->getDepth()));
            triple([hole] { return hole->getSize(); }, [hole](const double* v) { hole->setSize(v); });
            triple([hole] { return hole->getPosition(); }, [hole](const double* v) { hole->setPosition(v); });
        }
        else if (auto* profile = dynamic_cast<IContouring*>(&entity))
        {
            profile->setParameters(
                lengths(profile->getParameters(), contouringAnglePosition(profile->contouringType())));
            profile->setHorizontalOffset(length(profile->getHorizontalOffset()));
            profile->setLength(length(profile->getLength()));
        }
        else if (auto* joint = dynamic_cast<IJoinery*>(&entity))
        {
            joint->setDimensions(lengths(joint->getDimensions(), joineryAnglePosition(joint->joineryType())));
            joint->setHorizontalOffset(length(joint->getHorizontalOffset()));
            joint->setVerticalOffset(length(joint->getVerticalOffset()));
            joint->setLength(length(joint->getLength()));
            joint->setHeight(length(joint->getHeight()));
        }
        else if (auto* slant = dynamic_cast<ISlantingData*>(&entity))
        {
            slant->setReferenceDimension0(length(slant->getReferenceDimension0()));
            slant->setReferenceDimension1(length(slant->getReferenceDimension1()));
            slant->setReferenceDimension2(length(slant->getReferenceDimension2()));
            slant->setParameterA(length(slant->getParameterA()));
            slant->setParameterB(length(slant->getParameterB()));
            triple([slant] { return slant->getBoxMinimum(); },
                   [slant](const double* v) { slant->setBoxMinimum(v); });
            triple([slant] { return slant->getBoxMaximum(); },
                   [slant](const double* v) { slant->setBoxMaximum(v); });
        }
        else if (auto* line = dynamic_cast<IDimensionLine*>(&entity))
            line->setOffset(length(line->getOffset()));
    }

    Units m_from;
    Units m_to;
    // A record reached twice is converted once.
    std::set<IEntity*> m_done;
};

// The location and size of a box entity; false for any other entity.
bool boxOf(IEntity* entity, const double*& location, const double*& size)
{
    auto take = [&](auto* item)
    {
        if (!item)
            return false;
        location = item->getLocation();
        size = item->getDimensions();
        return true;
    };
    return take(dynamic_cast<IAssembly*>(entity)) || take(dynamic_cast<IDoor*>(entity)) ||
           take(dynamic_cast<IDrawer*>(entity)) || take(dynamic_cast<IHardware*>(entity)) ||
           take(dynamic_cast<IBoard*>(entity));
}

void setSize(IEntity* entity, const double* size)
{
    if (auto* a = dynamic_cast<IAssembly*>(entity))
        a->setDimensions(size);
    else if (auto* d = dynamic_cast<IDoor*>(entity))
        d->setDimensions(size);
    else if (auto* r = dynamic_cast<IDrawer*>(entity))
        r->setDimensions(size);
    else if (auto* h = dynamic_cast<IHardware*>(entity))
        h->setDimensions(size);
    else if (auto* b = dynamic_cast<IBoard*>(entity))
        b->setDimensions(size);
}

// A child that ended flush with its container in the item's units may end a rounding step past it
// in the other units, where the contents checks compare exactly: its size gives up that step.
class FlushChildren : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override
    {
        const double *location = nullptr, *size = nullptr, *parentLocation = nullptr, *parentSize = nullptr;
        if (!entity || !boxOf(entity, location, size) || !entity->getParent() ||
            dynamic_cast<IBoard*>(entity->getParent()) ||
            !boxOf(entity->getParent(), parentLocation, parentSize))
            return true;
        double fitted[3] = {size[0], size[1], size[2]};
        bool changed = false;
        for (int i = 0; i < 3; ++i)
        {
            const double over = location[i] + fitted[i] - parentSize[i];
            if (over <= 0.0 || over > kFlush)
                continue;
            while (location[i] + fitted[i] > parentSize[i] && fitted[i] > 0.0)
                fitted[i] = std::nextafter(fitted[i], 0.0);
            changed = true;
        }
        if (changed)
            setSize(entity, fitted);
        return true;
    }

  private:
    // Far below a thousandth of a millimetre, far above the rounding of a conversion.
    static constexpr double kFlush = 1e-7;
};

template <class T> int recordedUnits(const IEntity& item)
{
    const auto* typed = dynamic_cast<const T*>(&item);
    return typed ? typed->getUnits() : -2;
}
} // namespace

int unitsOf(const IEntity& item)
{
    for (int units :
         {recordedUnits<IAssembly>(item), recordedUnits<IDoor>(item), recordedUnits<IDrawer>(item),
          recordedUnits<IHardware>(item), recordedUnits<IBoard>(item)})
        if (units != -2)
            return units;
    return -1;
}

bool convertTo(IEntity& item, int units)
{
    const int from = unitsOf(item);
    if (!isUnitsCode(from) || !isUnitsCode(units))
        return false;
    Converter converter(kindFromValue<Units>(from), kindFromValue<Units>(units));
    converter.visit(&item);
    // Each entity's traverse walks its own subtree with the visitor, parents before their children.
    item.traverse(&converter);
    if (from != units)
    {
        FlushChildren flush;
        item.traverse(&flush);
    }
    return true;
}
} // namespace standardunits
