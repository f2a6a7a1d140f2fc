// Customer name checks and deletion with children.
#include "dataaccess/CCustomerInfoCustomService.h"

#include "dataaccess/CCascadeDelete.h"

bool CCustomerInfoCustomService::isCustomerInfoNameUnique(IDatabase* database, int customerId,
                                                          const std::string& name)
{
    bool ok = false;
    const QVariant count = selectValue(
        database,
        QStringLiteral(
            "SELECT COUNT(*) FROM customer_info WHERE customer_info_name = ? AND customer_info_id <> ?"),
        {QString::fromStdString(name), customerId}, &ok);
    return ok && count.toInt() == 0;
}

bool CCustomerInfoCustomService::isCustomerInfoNameUnique(int customerId, const std::string& name)
{
    return withDefault([&](IDatabase* db) { return isCustomerInfoNameUnique(db, customerId, name); });
}

bool CCustomerInfoCustomService::deleteWithChildrenById(IDatabase* database, int id)
{
    return CCascadeDelete::deleteCustomer(database, id);
}

bool CCustomerInfoCustomService::deleteWithChildrenById(int id)
{
    return withDefault([&](IDatabase* db) { return deleteWithChildrenById(db, id); });
}
