// The data-access interface of the shop's own general information printed on documents.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

// Offers ten text values as virtual getter and setter pairs and stores none of them itself.
// Getters return strings by value, so a caller's copy stays valid after a later set.
class ISoftwareUser : public IEntity
{
  public:
    // Needed because the declared copy constructor suppresses the implicit default constructor.
    ISoftwareUser() = default;
    ISoftwareUser(const ISoftwareUser&) = default;
    ISoftwareUser& operator=(const ISoftwareUser&) = default;

    // From slot 16: a getter and its setter each.
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual std::string getAddress() const = 0;
    virtual void setAddress(const std::string& value) = 0;
    virtual std::string getCity() const = 0;
    virtual void setCity(const std::string& value) = 0;
    virtual std::string getState() const = 0;
    virtual void setState(const std::string& value) = 0;
    // Text like the phone and fax numbers, so leading zeros, spaces and letters can be kept.
    virtual std::string getPostalCode() const = 0;
    virtual void setPostalCode(const std::string& value) = 0;
    virtual std::string getPhone() const = 0;
    virtual void setPhone(const std::string& value) = 0;
    virtual std::string getFax() const = 0;
    virtual void setFax(const std::string& value) = 0;
    virtual std::string getEmail() const = 0;
    virtual void setEmail(const std::string& value) = 0;
    virtual std::string getTaxpayerId() const = 0;
    virtual void setTaxpayerId(const std::string& value) = 0;
    virtual std::string getCompany() const = 0;
    virtual void setCompany(const std::string& value) = 0;
};
