// Test doubles of the flat-record entity interfaces (shop records, customers, materials, textures and
// attribute records), generated like the design-tree doubles.
#pragma once

#include "TestEntityBase.h"

#include "dataaccess/IContouring.h"
#include "dataaccess/ICustomerInfo.h"
#include "dataaccess/IEdging.h"
#include "dataaccess/IJoinery.h"
#include "dataaccess/IMachines.h"
#include "dataaccess/IMaterial.h"
#include "dataaccess/IPersonnel.h"
#include "dataaccess/ISoftwareUser.h"
#include "dataaccess/ISurfacing.h"
#include "dataaccess/ITexture.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TContouring : public TestEntityBase<IContouring, EntityType::Contouring>
{
  public:
    double getFirstReal() const override { return m_firstReal; }
    void setFirstReal(double v) override { m_firstReal = v; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& v) override { m_notes = v; }
    std::vector<double> getParameters() const override { return m_parameters; }
    void setParameters(const std::vector<double>& v) override { m_parameters = v; }
    int getMachine() const override { return m_machine; }
    void setMachine(int v) override { m_machine = v; }
    int getContourType() const override { return m_contourType; }
    void setContourType(int v) override { m_contourType = v; }
    double getHorizontalOffset() const override { return m_horizontalOffset; }
    void setHorizontalOffset(double v) override { m_horizontalOffset = v; }
    double getLength() const override { return m_length; }
    void setLength(double v) override { m_length = v; }
    bool isFlippedX() const override { return m_flippedX; }
    void setFlippedX(bool v) override { m_flippedX = v; }
    bool isFlippedY() const override { return m_flippedY; }
    void setFlippedY(bool v) override { m_flippedY = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setFirstReal(seed * 10.5 + 0 + 0.0625);
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setParameters(std::vector<double>{seed + 0.1, 1.0 / 3.0, -2.5, 1e-9});
        setMachine(seed * 100 + 4);
        setContourType(seed * 100 + 5);
        setHorizontalOffset(seed * 10.5 + 5 + 0.0625);
        setLength(seed * 10.5 + 6 + 0.0625);
        setFlippedX((seed + 7) % 2 == 1);
        setFlippedY((seed + 8) % 2 == 1);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TContouring& o) const
    {
        std::vector<std::string> diff;
        if (getFirstReal() != o.getFirstReal())
            diff.push_back("getFirstReal");
        if (getNotes() != o.getNotes())
            diff.push_back("getNotes");
        if (getParameters() != o.getParameters())
            diff.push_back("getParameters");
        if (getMachine() != o.getMachine())
            diff.push_back("getMachine");
        if (getContourType() != o.getContourType())
            diff.push_back("getContourType");
        if (getHorizontalOffset() != o.getHorizontalOffset())
            diff.push_back("getHorizontalOffset");
        if (getLength() != o.getLength())
            diff.push_back("getLength");
        if (isFlippedX() != o.isFlippedX())
            diff.push_back("isFlippedX");
        if (isFlippedY() != o.isFlippedY())
            diff.push_back("isFlippedY");
        return diff;
    }

    double m_firstReal{};
    std::string m_notes{};
    std::vector<double> m_parameters{};
    int m_machine{};
    int m_contourType{};
    double m_horizontalOffset{};
    double m_length{};
    bool m_flippedX{};
    bool m_flippedY{};
};

class TCustomerInfo : public TestEntityBase<ICustomerInfo, EntityType::CustomerInfo>
{
  public:
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    std::string getAddress() const override { return m_address; }
    void setAddress(const std::string& v) override { m_address = v; }
    std::string getCity() const override { return m_city; }
    void setCity(const std::string& v) override { m_city = v; }
    std::string getState() const override { return m_state; }
    void setState(const std::string& v) override { m_state = v; }
    std::string getPostalCode() const override { return m_postalCode; }
    void setPostalCode(const std::string& v) override { m_postalCode = v; }
    std::string getPhone() const override { return m_phone; }
    void setPhone(const std::string& v) override { m_phone = v; }
    std::string getFax() const override { return m_fax; }
    void setFax(const std::string& v) override { m_fax = v; }
    std::string getEmail() const override { return m_email; }
    void setEmail(const std::string& v) override { m_email = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setAddress("Address \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setCity("City \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setState("State \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setPostalCode("PostalCode \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setPhone("Phone \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setFax("Fax \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setEmail("Email \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TCustomerInfo& o) const
    {
        std::vector<std::string> diff;
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getAddress() != o.getAddress())
            diff.push_back("getAddress");
        if (getCity() != o.getCity())
            diff.push_back("getCity");
        if (getState() != o.getState())
            diff.push_back("getState");
        if (getPostalCode() != o.getPostalCode())
            diff.push_back("getPostalCode");
        if (getPhone() != o.getPhone())
            diff.push_back("getPhone");
        if (getFax() != o.getFax())
            diff.push_back("getFax");
        if (getEmail() != o.getEmail())
            diff.push_back("getEmail");
        return diff;
    }

    std::string m_name{};
    std::string m_address{};
    std::string m_city{};
    std::string m_state{};
    std::string m_postalCode{};
    std::string m_phone{};
    std::string m_fax{};
    std::string m_email{};
};

class TEdging : public TestEntityBase<IEdging, EntityType::Edging>
{
  public:
    int getMaterialId() const override { return m_materialId; }
    void setMaterialId(int v) override { m_materialId = v; }
    double getValue() const override { return m_value; }
    void setValue(double v) override { m_value = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setMaterialId(seed * 100 + 1);
        setValue(seed * 10.5 + 1 + 0.0625);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TEdging& o) const
    {
        std::vector<std::string> diff;
        if (getMaterialId() != o.getMaterialId())
            diff.push_back("getMaterialId");
        if (getValue() != o.getValue())
            diff.push_back("getValue");
        return diff;
    }

    int m_materialId{};
    double m_value{};
};

class TJoinery : public TestEntityBase<IJoinery, EntityType::Joinery>
{
  public:
    std::string getLabel() const override { return m_label; }
    void setLabel(const std::string& v) override { m_label = v; }
    double getFirstReal() const override { return m_firstReal; }
    void setFirstReal(double v) override { m_firstReal = v; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& v) override { m_notes = v; }
    double getHorizontalOffset() const override { return m_horizontalOffset; }
    void setHorizontalOffset(double v) override { m_horizontalOffset = v; }
    double getLength() const override { return m_length; }
    void setLength(double v) override { m_length = v; }
    bool isCenteredHorizontally() const override { return m_centeredHorizontally; }
    void setCenteredHorizontally(bool v) override { m_centeredHorizontally = v; }
    bool isCenteredVertically() const override { return m_centeredVertically; }
    void setCenteredVertically(bool v) override { m_centeredVertically = v; }
    double getVerticalOffset() const override { return m_verticalOffset; }
    void setVerticalOffset(double v) override { m_verticalOffset = v; }
    double getHeight() const override { return m_height; }
    void setHeight(double v) override { m_height = v; }
    int getMachine() const override { return m_machine; }
    void setMachine(int v) override { m_machine = v; }
    int getJoineryType() const override { return m_joineryType; }
    void setJoineryType(int v) override { m_joineryType = v; }
    std::vector<double> getDimensions() const override { return m_dimensions; }
    void setDimensions(const std::vector<double>& v) override { m_dimensions = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setLabel("Label \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setFirstReal(seed * 10.5 + 1 + 0.0625);
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setHorizontalOffset(seed * 10.5 + 3 + 0.0625);
        setLength(seed * 10.5 + 4 + 0.0625);
        setCenteredHorizontally((seed + 5) % 2 == 1);
        setCenteredVertically((seed + 6) % 2 == 1);
        setVerticalOffset(seed * 10.5 + 7 + 0.0625);
        setHeight(seed * 10.5 + 8 + 0.0625);
        setMachine(seed * 100 + 10);
        setJoineryType(seed * 100 + 11);
        setDimensions(std::vector<double>{seed + 0.1, 1.0 / 3.0, -11.5, 1e-9});
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TJoinery& o) const
    {
        std::vector<std::string> diff;
        if (getLabel() != o.getLabel())
            diff.push_back("getLabel");
        if (getFirstReal() != o.getFirstReal())
            diff.push_back("getFirstReal");
        if (getNotes() != o.getNotes())
            diff.push_back("getNotes");
        if (getHorizontalOffset() != o.getHorizontalOffset())
            diff.push_back("getHorizontalOffset");
        if (getLength() != o.getLength())
            diff.push_back("getLength");
        if (isCenteredHorizontally() != o.isCenteredHorizontally())
            diff.push_back("isCenteredHorizontally");
        if (isCenteredVertically() != o.isCenteredVertically())
            diff.push_back("isCenteredVertically");
        if (getVerticalOffset() != o.getVerticalOffset())
            diff.push_back("getVerticalOffset");
        if (getHeight() != o.getHeight())
            diff.push_back("getHeight");
        if (getMachine() != o.getMachine())
            diff.push_back("getMachine");
        if (getJoineryType() != o.getJoineryType())
            diff.push_back("getJoineryType");
        if (getDimensions() != o.getDimensions())
            diff.push_back("getDimensions");
        return diff;
    }

    std::string m_label{};
    double m_firstReal{};
    std::string m_notes{};
    double m_horizontalOffset{};
    double m_length{};
    bool m_centeredHorizontally{};
    bool m_centeredVertically{};
    double m_verticalOffset{};
    double m_height{};
    int m_machine{};
    int m_joineryType{};
    std::vector<double> m_dimensions{};
};

class TMachines : public TestEntityBase<IMachines, EntityType::Machines>
{
  public:
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    double getHourlyCost() const override { return m_hourlyCost; }
    void setHourlyCost(double v) override { m_hourlyCost = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setHourlyCost(seed * 10.5 + 1 + 0.0625);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TMachines& o) const
    {
        std::vector<std::string> diff;
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getHourlyCost() != o.getHourlyCost())
            diff.push_back("getHourlyCost");
        return diff;
    }

    std::string m_name{};
    double m_hourlyCost{};
};

class TMaterial : public TestEntityBase<IMaterial, EntityType::Material>
{
  public:
    int getMaterialGroup() const override { return m_materialGroup; }
    void setMaterialGroup(int v) override { m_materialGroup = v; }
    int getMaterialType() const override { return m_materialType; }
    void setMaterialType(int v) override { m_materialType = v; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    int getGrainDirection() const override { return m_grainDirection; }
    void setGrainDirection(int v) override { m_grainDirection = v; }
    int getTextureId() const override { return m_textureId; }
    void setTextureId(int v) override { m_textureId = v; }
    int getTransparency() const override { return m_transparency; }
    void setTransparency(int v) override { m_transparency = v; }
    int getMetrics() const override { return m_metrics; }
    void setMetrics(int v) override { m_metrics = v; }
    const double* getSize() const override { return m_size; }
    void setSize(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_size[i] = v[i];
    }
    int getUnits() const override { return m_units; }
    void setUnits(int v) override { m_units = v; }
    double getCostPerUnits() const override { return m_costPerUnits; }
    void setCostPerUnits(double v) override { m_costPerUnits = v; }
    int getCurrencyUnits() const override { return m_currencyUnits; }
    void setCurrencyUnits(int v) override { m_currencyUnits = v; }
    QDate getCostUpdateDate() const override { return m_costUpdateDate; }
    void setCostUpdateDate(const QDate& v) override { m_costUpdateDate = v; }
    int getUnitsOnHand() const override { return m_unitsOnHand; }
    void setUnitsOnHand(int v) override { m_unitsOnHand = v; }
    std::string getSupplier() const override { return m_supplier; }
    void setSupplier(const std::string& v) override { m_supplier = v; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& v) override { m_notes = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setMaterialGroup(seed * 100 + 1);
        setMaterialType(seed * 100 + 2);
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setGrainDirection(seed * 100 + 4);
        setTextureId(seed * 100 + 5);
        setTransparency(seed * 100 + 6);
        setMetrics(seed * 100 + 7);
        {
            const double v[3] = {seed + 7 + 0.25, seed * 2.5 + 7, -seed - 7 - 0.125};
            setSize(v);
        }
        setUnits(seed * 100 + 9);
        setCostPerUnits(seed * 10.5 + 9 + 0.0625);
        setCurrencyUnits(seed * 100 + 11);
        setCostUpdateDate(QDate(2020 + seed % 7, 1 + 11 % 12, 1 + seed % 28));
        setUnitsOnHand(seed * 100 + 13);
        setSupplier("Supplier \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TMaterial& o) const
    {
        std::vector<std::string> diff;
        if (getMaterialGroup() != o.getMaterialGroup())
            diff.push_back("getMaterialGroup");
        if (getMaterialType() != o.getMaterialType())
            diff.push_back("getMaterialType");
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getGrainDirection() != o.getGrainDirection())
            diff.push_back("getGrainDirection");
        if (getTextureId() != o.getTextureId())
            diff.push_back("getTextureId");
        if (getTransparency() != o.getTransparency())
            diff.push_back("getTransparency");
        if (getMetrics() != o.getMetrics())
            diff.push_back("getMetrics");
        for (int i = 0; i < 3; ++i)
            if (getSize()[i] != o.getSize()[i])
                diff.push_back("getSize");
        if (getUnits() != o.getUnits())
            diff.push_back("getUnits");
        if (getCostPerUnits() != o.getCostPerUnits())
            diff.push_back("getCostPerUnits");
        if (getCurrencyUnits() != o.getCurrencyUnits())
            diff.push_back("getCurrencyUnits");
        if (getCostUpdateDate() != o.getCostUpdateDate())
            diff.push_back("getCostUpdateDate");
        if (getUnitsOnHand() != o.getUnitsOnHand())
            diff.push_back("getUnitsOnHand");
        if (getSupplier() != o.getSupplier())
            diff.push_back("getSupplier");
        if (getNotes() != o.getNotes())
            diff.push_back("getNotes");
        return diff;
    }

    int m_materialGroup{};
    int m_materialType{};
    std::string m_name{};
    int m_grainDirection{};
    int m_textureId{};
    int m_transparency{};
    int m_metrics{};
    double m_size[3] = {0, 0, 0};
    int m_units{};
    double m_costPerUnits{};
    int m_currencyUnits{};
    QDate m_costUpdateDate{};
    int m_unitsOnHand{};
    std::string m_supplier{};
    std::string m_notes{};
};

class TPersonnel : public TestEntityBase<IPersonnel, EntityType::Personnel>
{
  public:
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    double getHourlyCost() const override { return m_hourlyCost; }
    void setHourlyCost(double v) override { m_hourlyCost = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setHourlyCost(seed * 10.5 + 1 + 0.0625);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TPersonnel& o) const
    {
        std::vector<std::string> diff;
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getHourlyCost() != o.getHourlyCost())
            diff.push_back("getHourlyCost");
        return diff;
    }

    std::string m_name{};
    double m_hourlyCost{};
};

class TSoftwareUser : public TestEntityBase<ISoftwareUser, EntityType::SoftwareUser>
{
  public:
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    std::string getAddress() const override { return m_address; }
    void setAddress(const std::string& v) override { m_address = v; }
    std::string getCity() const override { return m_city; }
    void setCity(const std::string& v) override { m_city = v; }
    std::string getState() const override { return m_state; }
    void setState(const std::string& v) override { m_state = v; }
    std::string getPostalCode() const override { return m_postalCode; }
    void setPostalCode(const std::string& v) override { m_postalCode = v; }
    std::string getPhone() const override { return m_phone; }
    void setPhone(const std::string& v) override { m_phone = v; }
    std::string getFax() const override { return m_fax; }
    void setFax(const std::string& v) override { m_fax = v; }
    std::string getEmail() const override { return m_email; }
    void setEmail(const std::string& v) override { m_email = v; }
    std::string getTaxpayerId() const override { return m_taxpayerId; }
    void setTaxpayerId(const std::string& v) override { m_taxpayerId = v; }
    std::string getCompany() const override { return m_company; }
    void setCompany(const std::string& v) override { m_company = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setAddress("Address \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setCity("City \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setState("State \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setPostalCode("PostalCode \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setPhone("Phone \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setFax("Fax \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setEmail("Email \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setTaxpayerId("TaxpayerId \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setCompany("Company \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TSoftwareUser& o) const
    {
        std::vector<std::string> diff;
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getAddress() != o.getAddress())
            diff.push_back("getAddress");
        if (getCity() != o.getCity())
            diff.push_back("getCity");
        if (getState() != o.getState())
            diff.push_back("getState");
        if (getPostalCode() != o.getPostalCode())
            diff.push_back("getPostalCode");
        if (getPhone() != o.getPhone())
            diff.push_back("getPhone");
        if (getFax() != o.getFax())
            diff.push_back("getFax");
        if (getEmail() != o.getEmail())
            diff.push_back("getEmail");
        if (getTaxpayerId() != o.getTaxpayerId())
            diff.push_back("getTaxpayerId");
        if (getCompany() != o.getCompany())
            diff.push_back("getCompany");
        return diff;
    }

    std::string m_name{};
    std::string m_address{};
    std::string m_city{};
    std::string m_state{};
    std::string m_postalCode{};
    std::string m_phone{};
    std::string m_fax{};
    std::string m_email{};
    std::string m_taxpayerId{};
    std::string m_company{};
};

class TSurfacing : public TestEntityBase<ISurfacing, EntityType::Surfacing>
{
  public:
    int getMaterialId() const override { return m_materialId; }
    void setMaterialId(int v) override { m_materialId = v; }
    int getOrientation() const override { return m_orientation; }
    void setOrientation(int v) override { m_orientation = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setMaterialId(seed * 100 + 1);
        setOrientation(seed % 4);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TSurfacing& o) const
    {
        std::vector<std::string> diff;
        if (getMaterialId() != o.getMaterialId())
            diff.push_back("getMaterialId");
        if (getOrientation() != o.getOrientation())
            diff.push_back("getOrientation");
        return diff;
    }

    int m_materialId{};
    int m_orientation{};
};

class TTexture : public TestEntityBase<ITexture, EntityType::Texture>
{
  public:
    std::shared_ptr<QPixmap> getImage() const override { return m_image; }
    void setImage(QPixmap*) override {}
    std::string getFileName() const override { return m_fileName; }
    void setFileName(const std::string& v) override { m_fileName = v; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    double getFactor1() const override { return m_factor1; }
    void setFactor1(double v) override { m_factor1 = v; }
    double getFactor2() const override { return m_factor2; }
    void setFactor2(double v) override { m_factor2 = v; }
    double getFactor3() const override { return m_factor3; }
    void setFactor3(double v) override { m_factor3 = v; }
    QByteArray getImageData() const override { return m_imageData; }
    void setImageData(const QByteArray& v) override { m_imageData = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setFileName("FileName \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setFactor1(seed * 10.5 + 3 + 0.0625);
        setFactor2(seed * 10.5 + 4 + 0.0625);
        setFactor3(seed * 10.5 + 5 + 0.0625);
        setImageData(QByteArray("\x89PNG\0\x01") + QByteArray::number(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TTexture& o) const
    {
        std::vector<std::string> diff;
        if (getFileName() != o.getFileName())
            diff.push_back("getFileName");
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getFactor1() != o.getFactor1())
            diff.push_back("getFactor1");
        if (getFactor2() != o.getFactor2())
            diff.push_back("getFactor2");
        if (getFactor3() != o.getFactor3())
            diff.push_back("getFactor3");
        if (getImageData() != o.getImageData())
            diff.push_back("getImageData");
        return diff;
    }

    std::shared_ptr<QPixmap> m_image;
    std::string m_fileName{};
    std::string m_name{};
    double m_factor1{};
    double m_factor2{};
    double m_factor3{};
    QByteArray m_imageData{};
};
