// Customer name checks and deletion with children.
#include "dataaccess/CCustomerInfoCustomService.h"

#include "dataaccess/CCascadeDelete.h"

int CCustomerInfoCustomService::countOthersNamed(IDatabase* database, int customerId, const std::string& name)
{
    bool ok = false;
    const QVariant count = selectValue(
        database,
        QStringLiteral(
            "SELECT COUNT(*) FROM customer_info WHERE customer_info_name = ? AND customer_info_id <> ?"),
        {QString::fromStdString(name), customerId}, &ok);
    return ok ? count.toInt() : -1;
}

bool CCustomerInfoCustomService::isCustomerInfoNameUnique(IDatabase* database, int customerId,
                                                          const std::string& name)
{
    return countOthersNamed(database, customerId, name) == 0;
}

bool CCustomerInfoCustomService::isCustomerInfoNameUnique(int customerId, const std::string& name)
{
    return isCustomerInfoNameUnique(customerId, name, nullptr);
}

bool CCustomerInfoCustomService::isCustomerInfoNameUnique(int customerId, const std::string& name,
                                                          bool* answered)
{
    int count = -1;
    withDefault(
        [&](IDatabase* db)
        {
            count = countOthersNamed(db, customerId, name);
            return count >= 0;
        });
    if (answered)
        *answered = count >= 0;
    return count == 0;
}

bool CCustomerInfoCustomService::deleteWithChildrenById(IDatabase* database, int id)
{
    return CCascadeDelete::deleteCustomer(database, id);
}

bool CCustomerInfoCustomService::deleteWithChildrenById(int id)
{
    return withDefault([&](IDatabase* db) { return deleteWithChildrenById(db, id); });
}
