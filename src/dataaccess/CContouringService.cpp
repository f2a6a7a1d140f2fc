// The columns of the contouring table and the reads by parent.
#include "dataaccess/CContouringService.h"

CContouringService::CContouringService()
    : CTableService<IContouring>(
          "contouring", &IEntityFactory::createContouring,
          {binding::real("contouring_first_real", &IContouring::getFirstReal, &IContouring::setFirstReal),
           binding::text("contouring_notes", &IContouring::getNotes, &IContouring::setNotes),
           binding::realList("contouring_parameters", &IContouring::getParameters,
                             &IContouring::setParameters),
           binding::integer("contouring_machine", &IContouring::getMachine, &IContouring::setMachine),
           binding::integer("contouring_contouring_type", &IContouring::getContourType,
                            &IContouring::setContourType),
           binding::real("contouring_horizontal_offset", &IContouring::getHorizontalOffset,
                         &IContouring::setHorizontalOffset),
           binding::real("contouring_length", &IContouring::getLength, &IContouring::setLength),
           binding::flag("contouring_flipped_x", &IContouring::isFlippedX, &IContouring::setFlippedX),
           binding::flag("contouring_flipped_y", &IContouring::isFlippedY, &IContouring::setFlippedY)})
{
}
