// The data-access interface of the customer record a project is made for.
#pragma once

#include "dataaccess/IEntity.h"

#include <string>

class ICustomerInfo : public IEntity
{
  public:
    ICustomerInfo() = default;
    ICustomerInfo(const ICustomerInfo&) = default;
    ICustomerInfo& operator=(const ICustomerInfo&) = default;

    // From slot 16: a getter and its setter each.
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& value) = 0;
    virtual std::string getAddress() const = 0;
    virtual void setAddress(const std::string& value) = 0;
    virtual std::string getCity() const = 0;
    virtual void setCity(const std::string& value) = 0;
    virtual std::string getState() const = 0;
    virtual void setState(const std::string& value) = 0;
    virtual std::string getPostalCode() const = 0;
    virtual void setPostalCode(const std::string& value) = 0;
    virtual std::string getPhone() const = 0;
    virtual void setPhone(const std::string& value) = 0;
    virtual std::string getFax() const = 0;
    virtual void setFax(const std::string& value) = 0;
    virtual std::string getEmail() const = 0;
    virtual void setEmail(const std::string& value) = 0;
};
