// Test double of the board interface, generated like the container doubles.
#pragma once

#include "TestEntityBase.h"
#include "dataaccess/IBoard.h"

#include <QByteArray>

#include <string>
#include <vector>

class TBoard : public TestEntityBase<IBoard, EntityType::Board>
{
  public:
    int getAuxiliaryId() const override { return m_auxiliaryId; }
    void setAuxiliaryId(int v) override { m_auxiliaryId = v; }
    int getAssemblyId() const override { return m_assemblyId; }
    void setAssemblyId(int v) override { m_assemblyId = v; }
    int getDoorId() const override { return m_doorId; }
    void setDoorId(int v) override { m_doorId = v; }
    int getDrawerId() const override { return m_drawerId; }
    void setDrawerId(int v) override { m_drawerId = v; }
    int getHardwareId() const override { return m_hardwareId; }
    void setHardwareId(int v) override { m_hardwareId = v; }
    int getSlantingDataId() const override { return m_slantingDataId; }
    void setSlantingDataId(int v) override { m_slantingDataId = v; }
    double getAuxiliaryValue() const override { return m_auxiliaryValue; }
    void setAuxiliaryValue(double v) override { m_auxiliaryValue = v; }
    int getThicknessDirection() const override { return m_thicknessDirection; }
    void setThicknessDirection(int v) override { m_thicknessDirection = v; }
    int getGrainDirection() const override { return m_grainDirection; }
    void setGrainDirection(int v) override { m_grainDirection = v; }
    int getMaterialId() const override { return m_materialId; }
    void setMaterialId(int v) override { m_materialId = v; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    const double* getLocation() const override { return m_location; }
    void setLocation(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_location[i] = v[i];
    }
    const double* getDimensions() const override { return m_dimensions; }
    void setDimensions(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_dimensions[i] = v[i];
    }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& v) override { m_notes = v; }
    const double* getPivotPoint() const override { return m_pivotPoint; }
    void setPivotPoint(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_pivotPoint[i] = v[i];
    }
    const double* getHandlePoint() const override { return m_handlePoint; }
    void setHandlePoint(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_handlePoint[i] = v[i];
    }
    int getRotationDirection() const override { return m_rotationDirection; }
    void setRotationDirection(int v) override { m_rotationDirection = v; }
    double getRotationAngle() const override { return m_rotationAngle; }
    void setRotationAngle(double v) override { m_rotationAngle = v; }
    bool isStandard() const override { return m_standard; }
    void setStandard(bool v) override { m_standard = v; }
    bool isCostEnabled() const override { return m_costEnabled; }
    void setCostEnabled(bool v) override { m_costEnabled = v; }
    bool isDisplayed() const override { return m_displayed; }
    void setDisplayed(bool v) override { m_displayed = v; }
    QPixmap* getPreviewImage() const override { return m_previewImage; }
    void setPreviewImage(QPixmap* v) override { m_previewImage = v; }
    QByteArray getPreviewImageData() const override { return m_previewImageData; }
    void setPreviewImageData(const QByteArray& v) override { m_previewImageData = v; }
    int getUnits() const override { return m_units; }
    void setUnits(int v) override { m_units = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setAuxiliaryId(seed * 100 + 1);
        setAssemblyId(seed * 100 + 2);
        setDoorId(seed * 100 + 3);
        setDrawerId(seed * 100 + 4);
        setHardwareId(seed * 100 + 5);
        setSlantingDataId(seed * 100 + 6);
        setAuxiliaryValue(seed * 10.5 + 6 + 0.0625);
        setThicknessDirection(seed * 100 + 8);
        setGrainDirection(seed * 100 + 9);
        setMaterialId(seed * 100 + 10);
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 11 + 0.25, seed * 2.5 + 11, -seed - 11 - 0.125};
            setLocation(v);
        }
        {
            const double v[3] = {seed + 12 + 0.25, seed * 2.5 + 12, -seed - 12 - 0.125};
            setDimensions(v);
        }
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 14 + 0.25, seed * 2.5 + 14, -seed - 14 - 0.125};
            setPivotPoint(v);
        }
        {
            const double v[3] = {seed + 15 + 0.25, seed * 2.5 + 15, -seed - 15 - 0.125};
            setHandlePoint(v);
        }
        setRotationDirection(seed * 100 + 17);
        setRotationAngle(seed * 10.5 + 17 + 0.0625);
        setStandard((seed + 18) % 2 == 1);
        setCostEnabled((seed + 19) % 2 == 1);
        setDisplayed((seed + 20) % 2 == 1);
        setPreviewImageData(QByteArray("\x89PNG\0\x01") + QByteArray::number(seed));
        setUnits((seed + 1) % 3 - 1); // -1 (not recorded, NULL), 0 or 1
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TBoard& o) const
    {
        std::vector<std::string> diff;
        if (getAuxiliaryId() != o.getAuxiliaryId())
            diff.push_back("getAuxiliaryId");
        if (getAssemblyId() != o.getAssemblyId())
            diff.push_back("getAssemblyId");
        if (getDoorId() != o.getDoorId())
            diff.push_back("getDoorId");
        if (getDrawerId() != o.getDrawerId())
            diff.push_back("getDrawerId");
        if (getHardwareId() != o.getHardwareId())
            diff.push_back("getHardwareId");
        if (getSlantingDataId() != o.getSlantingDataId())
            diff.push_back("getSlantingDataId");
        if (getAuxiliaryValue() != o.getAuxiliaryValue())
            diff.push_back("getAuxiliaryValue");
        if (getThicknessDirection() != o.getThicknessDirection())
            diff.push_back("getThicknessDirection");
        if (getGrainDirection() != o.getGrainDirection())
            diff.push_back("getGrainDirection");
        if (getMaterialId() != o.getMaterialId())
            diff.push_back("getMaterialId");
        if (getName() != o.getName())
            diff.push_back("getName");
        for (int i = 0; i < 3; ++i)
            if (getLocation()[i] != o.getLocation()[i])
                diff.push_back("getLocation");
        for (int i = 0; i < 3; ++i)
            if (getDimensions()[i] != o.getDimensions()[i])
                diff.push_back("getDimensions");
        if (getNotes() != o.getNotes())
            diff.push_back("getNotes");
        for (int i = 0; i < 3; ++i)
            if (getPivotPoint()[i] != o.getPivotPoint()[i])
                diff.push_back("getPivotPoint");
        for (int i = 0; i < 3; ++i)
            if (getHandlePoint()[i] != o.getHandlePoint()[i])
                diff.push_back("getHandlePoint");
        if (getRotationDirection() != o.getRotationDirection())
            diff.push_back("getRotationDirection");
        if (getRotationAngle() != o.getRotationAngle())
            diff.push_back("getRotationAngle");
        if (isStandard() != o.isStandard())
            diff.push_back("isStandard");
        if (isCostEnabled() != o.isCostEnabled())
            diff.push_back("isCostEnabled");
        if (isDisplayed() != o.isDisplayed())
            diff.push_back("isDisplayed");
        if (getPreviewImageData() != o.getPreviewImageData())
            diff.push_back("getPreviewImageData");
        if (getUnits() != o.getUnits())
            diff.push_back("getUnits");
        return diff;
    }

    int m_auxiliaryId{};
    int m_assemblyId{};
    int m_doorId{};
    int m_drawerId{};
    int m_hardwareId{};
    int m_slantingDataId{};
    double m_auxiliaryValue{};
    int m_thicknessDirection{};
    int m_grainDirection{};
    int m_materialId{};
    std::string m_name{};
    double m_location[3] = {0, 0, 0};
    double m_dimensions[3] = {0, 0, 0};
    std::string m_notes{};
    double m_pivotPoint[3] = {0, 0, 0};
    double m_handlePoint[3] = {0, 0, 0};
    int m_rotationDirection{};
    double m_rotationAngle{};
    bool m_standard{};
    bool m_costEnabled{};
    bool m_displayed{};
    QPixmap* m_previewImage = nullptr;
    QByteArray m_previewImageData{};
    int m_units{};
};
