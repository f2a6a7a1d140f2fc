// The columns of the dimension_line table and the reads by parent.
#include "dataaccess/CDimensionLineService.h"

CDimensionLineService::CDimensionLineService()
    : CTableService<IDimensionLine>(
          "dimension_line", &IEntityFactory::createDimensionLine,
          {binding::reference("dimension_drawing_id", &IDimensionLine::getDimensionDrawingId,
                              &IDimensionLine::setDimensionDrawingId),
           binding::keyPath("dimension_line_first_path", &IDimensionLine::getFirstPath,
                            &IDimensionLine::setFirstPath),
           binding::integer("dimension_line_first_kind", &IDimensionLine::getFirstKind,
                            &IDimensionLine::setFirstKind),
           binding::integer("dimension_line_first_class", &IDimensionLine::getFirstClass,
                            &IDimensionLine::setFirstClass),
           binding::integer("dimension_line_first_face_kind", &IDimensionLine::getFirstFaceKind,
                            &IDimensionLine::setFirstFaceKind),
           binding::integer("dimension_line_first_face_level", &IDimensionLine::getFirstFaceLevel,
                            &IDimensionLine::setFirstFaceLevel),
           binding::integer("dimension_line_first_attribute_kind", &IDimensionLine::getFirstAttributeKind,
                            &IDimensionLine::setFirstAttributeKind),
           binding::integer("dimension_line_first_attribute_level", &IDimensionLine::getFirstAttributeLevel,
                            &IDimensionLine::setFirstAttributeLevel),
           binding::keyPath("dimension_line_second_path", &IDimensionLine::getSecondPath,
                            &IDimensionLine::setSecondPath),
           binding::integer("dimension_line_second_kind", &IDimensionLine::getSecondKind,
                            &IDimensionLine::setSecondKind),
           binding::integer("dimension_line_second_class", &IDimensionLine::getSecondClass,
                            &IDimensionLine::setSecondClass),
           binding::integer("dimension_line_second_face_kind", &IDimensionLine::getSecondFaceKind,
                            &IDimensionLine::setSecondFaceKind),
           binding::integer("dimension_line_second_face_level", &IDimensionLine::getSecondFaceLevel,
                            &IDimensionLine::setSecondFaceLevel),
           binding::integer("dimension_line_second_attribute_kind", &IDimensionLine::getSecondAttributeKind,
                            &IDimensionLine::setSecondAttributeKind),
           binding::integer("dimension_line_second_attribute_level", &IDimensionLine::getSecondAttributeLevel,
                            &IDimensionLine::setSecondAttributeLevel),
           binding::integer("dimension_line_first_point", &IDimensionLine::getFirstPoint,
                            &IDimensionLine::setFirstPoint),
           binding::integer("dimension_line_second_point", &IDimensionLine::getSecondPoint,
                            &IDimensionLine::setSecondPoint),
           binding::real("dimension_line_offset", &IDimensionLine::getOffset, &IDimensionLine::setOffset),
           binding::integer("dimension_line_orientation", &IDimensionLine::getOrientation,
                            &IDimensionLine::setOrientation)})
{
}

bool CDimensionLineService::getByDimensionDrawingId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "dimension_drawing_id", id, sink);
}

bool CDimensionLineService::getByDimensionDrawingId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByDimensionDrawingId(db, id, sink); });
}
