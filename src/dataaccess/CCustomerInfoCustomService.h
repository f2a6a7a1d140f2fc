// The custom queries of customer records: name uniqueness and deleting a customer with its projects.
#pragma once

#include "dataaccess/CCustomerInfoService.h"

class CCustomerInfoCustomService : public CCustomerInfoService
{
  public:
    // True when no customer other than the given one (0: a new customer) bears the name.
    bool isCustomerInfoNameUnique(IDatabase* database, int customerId, const std::string& name);
    bool isCustomerInfoNameUnique(int customerId, const std::string& name);
    // As above; answered is false when the database could not be asked (the result is then false).
    bool isCustomerInfoNameUnique(int customerId, const std::string& name, bool* answered);
    // Deletes the customer, its projects and everything below them.
    bool deleteWithChildrenById(IDatabase* database, int id);
    bool deleteWithChildrenById(int id);

  private:
    // The number of other customers with the name; -1 when the query failed.
    static int countOthersNamed(IDatabase* database, int customerId, const std::string& name);
};
