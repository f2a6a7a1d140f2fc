// The columns of the project table and the reads by parent.
#include "dataaccess/CProjectService.h"

CProjectService::CProjectService()
    : CTableService<IProject>(
          "project", &IEntityFactory::createProject,
          {binding::integer("customer_info_id", &IProject::getCustomerInfoId, &IProject::setCustomerInfoId),
           binding::text("project_project_name", &IProject::getName, &IProject::setName),
           binding::dateTime("project_time_spent", &IProject::getTimeSpent, &IProject::setTimeSpent),
           binding::date("project_start_date", &IProject::getStartDate, &IProject::setStartDate),
           binding::date("project_delivery_date", &IProject::getDeliveryDate, &IProject::setDeliveryDate),
           binding::date("project_due_date", &IProject::getDueDate, &IProject::setDueDate),
           binding::triple("project_height", "project_width", "project_length", &IProject::getSize,
                           &IProject::setSize),
           binding::integer("project_acceptance_status", &IProject::getAcceptanceStatus,
                            &IProject::setAcceptanceStatus),
           binding::integer("project_completeness", &IProject::getCompleteness, &IProject::setCompleteness),
           binding::integer("project_units", &IProject::getUnits, &IProject::setUnits),
           binding::text("project_project_notes", &IProject::getNotes, &IProject::setNotes),
           binding::picture("project_preview_image", &IProject::getPreviewImageData,
                            &IProject::setPreviewImageData)})
{
}

bool CProjectService::getByCustomerInfoId(IDatabase* database, int id, Sink& sink)
{
    return getByColumn(database, "customer_info_id", id, sink);
}

bool CProjectService::getByCustomerInfoId(int id, Sink& sink)
{
    return withDefault([&](IDatabase* db) { return getByCustomerInfoId(db, id, sink); });
}
