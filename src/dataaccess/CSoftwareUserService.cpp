// The columns of the software_user table and the reads by parent.
#include "dataaccess/CSoftwareUserService.h"

CSoftwareUserService::CSoftwareUserService()
    : CTableService<ISoftwareUser>(
          "software_user", &IEntityFactory::createSoftwareUser,
          {binding::text("software_user_name", &ISoftwareUser::getName, &ISoftwareUser::setName),
           binding::text("software_user_address", &ISoftwareUser::getAddress, &ISoftwareUser::setAddress),
           binding::text("software_user_city", &ISoftwareUser::getCity, &ISoftwareUser::setCity),
           binding::text("software_user_state", &ISoftwareUser::getState, &ISoftwareUser::setState),
           binding::text("software_user_postal_code", &ISoftwareUser::getPostalCode,
                         &ISoftwareUser::setPostalCode),
           binding::text("software_user_phone", &ISoftwareUser::getPhone, &ISoftwareUser::setPhone),
           binding::text("software_user_fax", &ISoftwareUser::getFax, &ISoftwareUser::setFax),
           binding::text("software_user_email", &ISoftwareUser::getEmail, &ISoftwareUser::setEmail),
           binding::text("software_user_taxpayer_id", &ISoftwareUser::getTaxpayerId,
                         &ISoftwareUser::setTaxpayerId),
           binding::text("software_user_company", &ISoftwareUser::getCompany, &ISoftwareUser::setCompany)})
{
}
