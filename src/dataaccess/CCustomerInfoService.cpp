// The columns of the customer_info table and the reads by parent.
#include "dataaccess/CCustomerInfoService.h"

CCustomerInfoService::CCustomerInfoService()
    : CTableService<ICustomerInfo>(
          "customer_info", &IEntityFactory::createCustomerInfo,
          {binding::text("customer_info_name", &ICustomerInfo::getName, &ICustomerInfo::setName),
           binding::text("customer_info_address", &ICustomerInfo::getAddress, &ICustomerInfo::setAddress),
           binding::text("customer_info_city", &ICustomerInfo::getCity, &ICustomerInfo::setCity),
           binding::text("customer_info_state", &ICustomerInfo::getState, &ICustomerInfo::setState),
           binding::text("customer_info_postal_code", &ICustomerInfo::getPostalCode,
                         &ICustomerInfo::setPostalCode),
           binding::text("customer_info_phone", &ICustomerInfo::getPhone, &ICustomerInfo::setPhone),
           binding::text("customer_info_fax", &ICustomerInfo::getFax, &ICustomerInfo::setFax),
           binding::text("customer_info_email", &ICustomerInfo::getEmail, &ICustomerInfo::setEmail)})
{
}
