// The columns of the joinery table and the reads by parent.
#include "dataaccess/CJoineryService.h"

namespace
{
// The first dimension value again in its own column, which the reports read; written only.
FieldBinding<IJoinery> firstDimension()
{
    return {QStringList{QStringLiteral("joinery_dimension_0")},
            [](const IJoinery& joinery, CStatementRun& out)
            {
                const std::vector<double> dimensions = joinery.getDimensions();
                out.bindReal(dimensions.empty() ? 0.0 : dimensions.front());
            },
            [](IJoinery&, const CStatementRun&, int) {}};
}
} // namespace

CJoineryService::CJoineryService()
    : CTableService<IJoinery>(
          "joinery", &IEntityFactory::createJoinery,
          {binding::text("joinery_label", &IJoinery::getLabel, &IJoinery::setLabel),
           binding::real("joinery_first_real", &IJoinery::getFirstReal, &IJoinery::setFirstReal),
           binding::text("joinery_notes", &IJoinery::getNotes, &IJoinery::setNotes),
           binding::real("joinery_horizontal_offset", &IJoinery::getHorizontalOffset,
                         &IJoinery::setHorizontalOffset),
           binding::real("joinery_length", &IJoinery::getLength, &IJoinery::setLength),
           binding::flag("joinery_centered_horizontally", &IJoinery::isCenteredHorizontally,
                         &IJoinery::setCenteredHorizontally),
           binding::flag("joinery_centered_vertically", &IJoinery::isCenteredVertically,
                         &IJoinery::setCenteredVertically),
           binding::real("joinery_vertical_offset", &IJoinery::getVerticalOffset,
                         &IJoinery::setVerticalOffset),
           binding::real("joinery_height", &IJoinery::getHeight, &IJoinery::setHeight),
           binding::integer("joinery_machine", &IJoinery::getMachine, &IJoinery::setMachine),
           binding::integer("joinery_joinery_type", &IJoinery::getJoineryType, &IJoinery::setJoineryType),
           firstDimension(),
           binding::realList("joinery_dimensions", &IJoinery::getDimensions, &IJoinery::setDimensions)})
{
}
