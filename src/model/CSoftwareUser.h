// The shop's own general information: the contact and company that print on documents.
#pragma once

#include "dataaccess/ISoftwareUser.h"
#include "model/CEntityBase.h"
#include "model/IClonable.h"

class CSoftwareUser : public CEntityBase<ISoftwareUser>, public IClonable<ISoftwareUser>
{
  public:
    CSoftwareUser() = default;
    CSoftwareUser(const CSoftwareUser& other) = default;
    CSoftwareUser& operator=(const CSoftwareUser&) = delete;

    EntityType getEntityType() const override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent arguments are not read.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    // Keeps the database id: the record does not travel with a project.
    bool prepareForImport(ImportNameMap& context) override;

    // Name is the contact person.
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
    std::string getTaxpayerId() const override { return m_taxpayerId; }
    void setTaxpayerId(const std::string& value) override { m_taxpayerId = value; }
    std::string getCompany() const override { return m_company; }
    void setCompany(const std::string& value) override { m_company = value; }

    ISoftwareUser* clone(bool deep, bool keepDatabaseIds) const override;
    ISoftwareUser* cloneShallow() const override { return clone(false, false); }

  private:
    std::string m_name;
    std::string m_address;
    std::string m_city;
    std::string m_state;
    std::string m_postalCode;
    std::string m_phone;
    std::string m_fax;
    std::string m_email;
    std::string m_taxpayerId;
    std::string m_company;
};
