// Test doubles of the project, its walls and the container entity interfaces, generated from the
// interfaces: property holders with a fill of distinct values and a comparison; the IEntity operations
// are inert unless a test sets them.
#pragma once

#include "TestEntityBase.h"

#include "dataaccess/IAssembly.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IHardware.h"
#include "dataaccess/IProject.h"
#include "dataaccess/IWall.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProject : public TestEntityBase<IProject, EntityType::Project>
{
  public:
    int getCustomerInfoId() const override { return m_customerInfoId; }
    void setCustomerInfoId(int v) override { m_customerInfoId = v; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    QDateTime getTimeSpent() const override { return m_timeSpent; }
    void setTimeSpent(const QDateTime& v) override { m_timeSpent = v; }
    QDate getStartDate() const override { return m_startDate; }
    void setStartDate(const QDate& v) override { m_startDate = v; }
    QDate getDeliveryDate() const override { return m_deliveryDate; }
    void setDeliveryDate(const QDate& v) override { m_deliveryDate = v; }
    QDate getDueDate() const override { return m_dueDate; }
    void setDueDate(const QDate& v) override { m_dueDate = v; }
    const double* getSize() const override { return m_size; }
    void setSize(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_size[i] = v[i];
    }
    int getAcceptanceStatus() const override { return m_acceptanceStatus; }
    void setAcceptanceStatus(int v) override { m_acceptanceStatus = v; }
    int getCompleteness() const override { return m_completeness; }
    void setCompleteness(int v) override { m_completeness = v; }
    int getUnits() const override { return m_units; }
    void setUnits(int v) override { m_units = v; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& v) override { m_notes = v; }
    QPixmap* getPreviewImage() const override { return m_previewImage; }
    void setPreviewImage(QPixmap* v) override { m_previewImage = v; }
    QByteArray getPreviewImageData() const override { return m_previewImageData; }
    void setPreviewImageData(const QByteArray& v) override { m_previewImageData = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setCustomerInfoId(seed * 100 + 1);
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setTimeSpent(QDateTime(QDate(2021, 3, 1 + seed % 28), QTime(1, 2 % 60, seed % 60, 123)));
        setStartDate(QDate(2020 + seed % 7, 1 + 3 % 12, 1 + seed % 28));
        setDeliveryDate(QDate(2020 + seed % 7, 1 + 4 % 12, 1 + seed % 28));
        setDueDate(QDate(2020 + seed % 7, 1 + 5 % 12, 1 + seed % 28));
        {
            const double v[3] = {seed + 6 + 0.25, seed * 2.5 + 6, -seed - 6 - 0.125};
            setSize(v);
        }
        setAcceptanceStatus(seed * 100 + 8);
        setCompleteness(seed * 100 + 9);
        setUnits(seed * 100 + 10);
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setPreviewImageData(QByteArray("\x89PNG\0\x01") + QByteArray::number(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TProject& o) const
    {
        std::vector<std::string> diff;
        if (getCustomerInfoId() != o.getCustomerInfoId())
            diff.push_back("getCustomerInfoId");
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getTimeSpent() != o.getTimeSpent())
            diff.push_back("getTimeSpent");
        if (getStartDate() != o.getStartDate())
            diff.push_back("getStartDate");
        if (getDeliveryDate() != o.getDeliveryDate())
            diff.push_back("getDeliveryDate");
        if (getDueDate() != o.getDueDate())
            diff.push_back("getDueDate");
        for (int i = 0; i < 3; ++i)
            if (getSize()[i] != o.getSize()[i])
                diff.push_back("getSize");
        if (getAcceptanceStatus() != o.getAcceptanceStatus())
            diff.push_back("getAcceptanceStatus");
        if (getCompleteness() != o.getCompleteness())
            diff.push_back("getCompleteness");
        if (getUnits() != o.getUnits())
            diff.push_back("getUnits");
        if (getNotes() != o.getNotes())
            diff.push_back("getNotes");
        if (getPreviewImageData() != o.getPreviewImageData())
            diff.push_back("getPreviewImageData");
        return diff;
    }

    int m_customerInfoId{};
    std::string m_name{};
    QDateTime m_timeSpent{};
    QDate m_startDate{};
    QDate m_deliveryDate{};
    QDate m_dueDate{};
    double m_size[3] = {0, 0, 0};
    int m_acceptanceStatus{};
    int m_completeness{};
    int m_units{};
    std::string m_notes{};
    QPixmap* m_previewImage = nullptr;
    QByteArray m_previewImageData{};
};

class TAssembly : public TestEntityBase<IAssembly, EntityType::Assembly>
{
  public:
    int getAuxiliaryId() const override { return m_auxiliaryId; }
    void setAuxiliaryId(int v) override { m_auxiliaryId = v; }
    int getProjectId() const override { return m_projectId; }
    void setProjectId(int v) override { m_projectId = v; }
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
    QPixmap* getPreviewImage() const override { return m_previewImage; }
    void setPreviewImage(QPixmap* v) override { m_previewImage = v; }
    bool isExploded() const override { return m_exploded; }
    void setExploded(bool v) override { m_exploded = v; }
    QByteArray getPreviewImageData() const override { return m_previewImageData; }
    void setPreviewImageData(const QByteArray& v) override { m_previewImageData = v; }
    int getUnits() const override { return m_units; }
    void setUnits(int v) override { m_units = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setAuxiliaryId(seed * 100 + 1);
        setProjectId(seed * 100 + 2);
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 3 + 0.25, seed * 2.5 + 3, -seed - 3 - 0.125};
            setLocation(v);
        }
        {
            const double v[3] = {seed + 4 + 0.25, seed * 2.5 + 4, -seed - 4 - 0.125};
            setDimensions(v);
        }
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 6 + 0.25, seed * 2.5 + 6, -seed - 6 - 0.125};
            setPivotPoint(v);
        }
        {
            const double v[3] = {seed + 7 + 0.25, seed * 2.5 + 7, -seed - 7 - 0.125};
            setHandlePoint(v);
        }
        setRotationDirection(seed * 100 + 9);
        setRotationAngle(seed * 10.5 + 9 + 0.0625);
        setStandard((seed + 10) % 2 == 1);
        setExploded((seed + 12) % 2 == 1);
        setPreviewImageData(QByteArray("\x89PNG\0\x01") + QByteArray::number(seed));
        setUnits((seed + 1) % 3 - 1); // -1 (not recorded, NULL), 0 or 1
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TAssembly& o) const
    {
        std::vector<std::string> diff;
        if (getAuxiliaryId() != o.getAuxiliaryId())
            diff.push_back("getAuxiliaryId");
        if (getProjectId() != o.getProjectId())
            diff.push_back("getProjectId");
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
        if (isExploded() != o.isExploded())
            diff.push_back("isExploded");
        if (getPreviewImageData() != o.getPreviewImageData())
            diff.push_back("getPreviewImageData");
        if (getUnits() != o.getUnits())
            diff.push_back("getUnits");
        return diff;
    }

    int m_auxiliaryId{};
    int m_projectId{};
    std::string m_name{};
    double m_location[3] = {0, 0, 0};
    double m_dimensions[3] = {0, 0, 0};
    std::string m_notes{};
    double m_pivotPoint[3] = {0, 0, 0};
    double m_handlePoint[3] = {0, 0, 0};
    int m_rotationDirection{};
    double m_rotationAngle{};
    bool m_standard{};
    QPixmap* m_previewImage = nullptr;
    bool m_exploded{};
    QByteArray m_previewImageData{};
    int m_units{};
};

// Doors and drawers hold the same properties.
template <class I, EntityType TypeCode> class TDoorOrDrawer : public TestEntityBase<I, TypeCode>
{
  public:
    int getAuxiliaryId() const override { return m_auxiliaryId; }
    void setAuxiliaryId(int v) override { m_auxiliaryId = v; }
    int getAssemblyId() const override { return m_assemblyId; }
    void setAssemblyId(int v) override { m_assemblyId = v; }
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
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 3 + 0.25, seed * 2.5 + 3, -seed - 3 - 0.125};
            setLocation(v);
        }
        {
            const double v[3] = {seed + 4 + 0.25, seed * 2.5 + 4, -seed - 4 - 0.125};
            setDimensions(v);
        }
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 6 + 0.25, seed * 2.5 + 6, -seed - 6 - 0.125};
            setPivotPoint(v);
        }
        {
            const double v[3] = {seed + 7 + 0.25, seed * 2.5 + 7, -seed - 7 - 0.125};
            setHandlePoint(v);
        }
        setRotationDirection(seed * 100 + 9);
        setRotationAngle(seed * 10.5 + 9 + 0.0625);
        setStandard((seed + 10) % 2 == 1);
        setPreviewImageData(QByteArray("\x89PNG\0\x01") + QByteArray::number(seed));
        setUnits((seed + 1) % 3 - 1); // -1 (not recorded, NULL), 0 or 1
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TDoorOrDrawer& o) const
    {
        std::vector<std::string> diff;
        if (getAuxiliaryId() != o.getAuxiliaryId())
            diff.push_back("getAuxiliaryId");
        if (getAssemblyId() != o.getAssemblyId())
            diff.push_back("getAssemblyId");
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
        if (getPreviewImageData() != o.getPreviewImageData())
            diff.push_back("getPreviewImageData");
        if (getUnits() != o.getUnits())
            diff.push_back("getUnits");
        return diff;
    }

    int m_auxiliaryId{};
    int m_assemblyId{};
    std::string m_name{};
    double m_location[3] = {0, 0, 0};
    double m_dimensions[3] = {0, 0, 0};
    std::string m_notes{};
    double m_pivotPoint[3] = {0, 0, 0};
    double m_handlePoint[3] = {0, 0, 0};
    int m_rotationDirection{};
    double m_rotationAngle{};
    bool m_standard{};
    QPixmap* m_previewImage = nullptr;
    QByteArray m_previewImageData{};
    int m_units{};
};

using TDoor = TDoorOrDrawer<IDoor, EntityType::Door>;
using TDrawer = TDoorOrDrawer<IDrawer, EntityType::Drawer>;

class THardware : public TestEntityBase<IHardware, EntityType::Hardware>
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
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 5 + 0.25, seed * 2.5 + 5, -seed - 5 - 0.125};
            setLocation(v);
        }
        {
            const double v[3] = {seed + 6 + 0.25, seed * 2.5 + 6, -seed - 6 - 0.125};
            setDimensions(v);
        }
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        {
            const double v[3] = {seed + 8 + 0.25, seed * 2.5 + 8, -seed - 8 - 0.125};
            setPivotPoint(v);
        }
        {
            const double v[3] = {seed + 9 + 0.25, seed * 2.5 + 9, -seed - 9 - 0.125};
            setHandlePoint(v);
        }
        setRotationDirection(seed * 100 + 11);
        setRotationAngle(seed * 10.5 + 11 + 0.0625);
        setStandard((seed + 12) % 2 == 1);
        setPreviewImageData(QByteArray("\x89PNG\0\x01") + QByteArray::number(seed));
        setUnits((seed + 1) % 3 - 1); // -1 (not recorded, NULL), 0 or 1
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const THardware& o) const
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
    std::string m_name{};
    double m_location[3] = {0, 0, 0};
    double m_dimensions[3] = {0, 0, 0};
    std::string m_notes{};
    double m_pivotPoint[3] = {0, 0, 0};
    double m_handlePoint[3] = {0, 0, 0};
    int m_rotationDirection{};
    double m_rotationAngle{};
    bool m_standard{};
    QPixmap* m_previewImage = nullptr;
    QByteArray m_previewImageData{};
    int m_units{};
};

class TWall : public TestEntityBase<IWall, EntityType::Wall>
{
  public:
    int getProjectId() const override { return m_projectId; }
    void setProjectId(int v) override { m_projectId = v; }
    double getStartWidth() const override { return m_startWidth; }
    void setStartWidth(double v) override { m_startWidth = v; }
    double getStartDepth() const override { return m_startDepth; }
    void setStartDepth(double v) override { m_startDepth = v; }
    double getEndWidth() const override { return m_endWidth; }
    void setEndWidth(double v) override { m_endWidth = v; }
    double getEndDepth() const override { return m_endDepth; }
    void setEndDepth(double v) override { m_endDepth = v; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& v) override { m_notes = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setProjectId(seed * 100 + 1);
        setStartWidth(seed * 10.5 + 1 + 0.0625);
        setStartDepth(seed * 10.5 + 2 + 0.0625);
        setEndWidth(seed * 10.5 + 3 + 0.0625);
        setEndDepth(seed * 10.5 + 4 + 0.0625);
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TWall& o) const
    {
        std::vector<std::string> diff;
        if (getProjectId() != o.getProjectId())
            diff.push_back("getProjectId");
        if (getStartWidth() != o.getStartWidth())
            diff.push_back("getStartWidth");
        if (getStartDepth() != o.getStartDepth())
            diff.push_back("getStartDepth");
        if (getEndWidth() != o.getEndWidth())
            diff.push_back("getEndWidth");
        if (getEndDepth() != o.getEndDepth())
            diff.push_back("getEndDepth");
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getNotes() != o.getNotes())
            diff.push_back("getNotes");
        return diff;
    }

    int m_projectId{};
    double m_startWidth{};
    double m_startDepth{};
    double m_endWidth{};
    double m_endDepth{};
    std::string m_name{};
    std::string m_notes{};
};
