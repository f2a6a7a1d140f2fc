// The columns of the slanting_data table and the reads by parent.
#include "dataaccess/CSlantingDataService.h"

CSlantingDataService::CSlantingDataService()
    : CTableService<ISlantingData>(
          "slanting_data", &IEntityFactory::createSlantingData,
          {binding::real("slanting_data_reference_dimension_0", &ISlantingData::getReferenceDimension0,
                         &ISlantingData::setReferenceDimension0),
           binding::real("slanting_data_reference_dimension_1", &ISlantingData::getReferenceDimension1,
                         &ISlantingData::setReferenceDimension1),
           binding::real("slanting_data_reference_dimension_2", &ISlantingData::getReferenceDimension2,
                         &ISlantingData::setReferenceDimension2),
           binding::word16("slanting_data_mode_flags", &ISlantingData::getModeFlags,
                           &ISlantingData::setModeFlags),
           binding::real("slanting_data_parameter_a", &ISlantingData::getParameterA,
                         &ISlantingData::setParameterA),
           binding::real("slanting_data_parameter_b", &ISlantingData::getParameterB,
                         &ISlantingData::setParameterB),
           binding::triple("slanting_data_box_minimum_0", "slanting_data_box_minimum_1",
                           "slanting_data_box_minimum_2", &ISlantingData::getBoxMinimum,
                           &ISlantingData::setBoxMinimum),
           binding::triple("slanting_data_box_maximum_0", "slanting_data_box_maximum_1",
                           "slanting_data_box_maximum_2", &ISlantingData::getBoxMaximum,
                           &ISlantingData::setBoxMaximum)})
{
}
