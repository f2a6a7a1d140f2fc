// The customer record: the person or firm a project is made for, with a name and contact details.
#pragma once

#include "dataaccess/ICustomerInfo.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

#include <cstdint>
#include <vector>

class CCustomerInfo : public CEntityBase<ICustomerInfo>, public IClonable<ICustomerInfo>
{
  public:
    CCustomerInfo() = default;
    // The interface's copy (parent and key), then the id, the eight strings and the value list.
    CCustomerInfo(const CCustomerInfo& other) = default;
    CCustomerInfo& operator=(const CCustomerInfo&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;

    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    std::string getAddress() const override { return m_address; }
    void setAddress(const std::string& value) override { m_address = value; }
    std::string getCity() const override { return m_city; }
    void setCity(const std::string& value) override { m_city = value; }
    std::string getState() const override { return m_state; }
    void setState(const std::string& value) override { m_state = value; }
    std::string getPostalCode() const override { return m_postalCode; }
    void setPostalCode(const std::string& value) override { m_postalCode = value; }
    std::string getPhone() const override { return m_phone; }
    void setPhone(const std::string& value) override { m_phone = value; }
    std::string getFax() const override { return m_fax; }
    void setFax(const std::string& value) override { m_fax = value; }
    std::string getEmail() const override { return m_email; }
    void setEmail(const std::string& value) override { m_email = value; }

    ICustomerInfo* clone(bool deep, bool keepDatabaseIds) const override;
    ICustomerInfo* cloneShallow() const override { return clone(false, false); }

  private:
    std::string m_name;
    std::string m_address;
    std::string m_city;
    std::string m_state;
    std::string m_postalCode;
    std::string m_phone;
    std::string m_fax;
    std::string m_email;
    // Carried and copied with the record; not stored.
    std::vector<std::int32_t> m_values;
};
