// Test doubles of the entity interfaces below a board and of the dimension drawings, generated like the
// container doubles.
#pragma once

#include "TestEntityBase.h"

#include "dataaccess/IControlPoint.h"
#include "dataaccess/IDimensionDrawing.h"
#include "dataaccess/IDimensionLine.h"
#include "dataaccess/IEdge.h"
#include "dataaccess/IHole.h"
#include "dataaccess/INonslantedControlPoint.h"
#include "dataaccess/ISlantingData.h"
#include "dataaccess/ISurface.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TEdge : public TestEntityBase<IEdge, EntityType::Edge>
{
  public:
    int getBoardId() const override { return m_boardId; }
    void setBoardId(int v) override { m_boardId = v; }
    int getEdgingId() const override { return m_edgingId; }
    void setEdgingId(int v) override { m_edgingId = v; }
    int getContouringId() const override { return m_contouringId; }
    void setContouringId(int v) override { m_contouringId = v; }
    int getEdgeIndex() const override { return m_edgeIndex; }
    void setEdgeIndex(int v) override { m_edgeIndex = v; }
    int getStartPointId() const override { return m_startPointId; }
    void setStartPointId(int v) override { m_startPointId = v; }
    int getEndPointId() const override { return m_endPointId; }
    void setEndPointId(int v) override { m_endPointId = v; }
    int getJoineryId() const override { return m_joineryId; }
    void setJoineryId(int v) override { m_joineryId = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setBoardId(seed * 100 + 1);
        setEdgingId(seed * 100 + 2);
        setContouringId(seed * 100 + 3);
        setEdgeIndex(seed * 100 + 4);
        setStartPointId(seed * 100 + 5);
        setEndPointId(seed * 100 + 6);
        setJoineryId(seed * 100 + 7);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TEdge& o) const
    {
        std::vector<std::string> diff;
        if (getBoardId() != o.getBoardId())
            diff.push_back("getBoardId");
        if (getEdgingId() != o.getEdgingId())
            diff.push_back("getEdgingId");
        if (getContouringId() != o.getContouringId())
            diff.push_back("getContouringId");
        if (getEdgeIndex() != o.getEdgeIndex())
            diff.push_back("getEdgeIndex");
        if (getStartPointId() != o.getStartPointId())
            diff.push_back("getStartPointId");
        if (getEndPointId() != o.getEndPointId())
            diff.push_back("getEndPointId");
        if (getJoineryId() != o.getJoineryId())
            diff.push_back("getJoineryId");
        return diff;
    }

    int m_boardId{};
    int m_edgingId{};
    int m_contouringId{};
    int m_edgeIndex{};
    int m_startPointId{};
    int m_endPointId{};
    int m_joineryId{};
};

class TControlPoint : public TestEntityBase<IControlPoint, EntityType::ControlPoint>
{
  public:
    int getBoardId() const override { return m_boardId; }
    void setBoardId(int v) override { m_boardId = v; }
    double getX() const override { return m_x; }
    void setX(double v) override { m_x = v; }
    double getY() const override { return m_y; }
    void setY(double v) override { m_y = v; }
    double getTangent1X() const override { return m_tangent1X; }
    void setTangent1X(double v) override { m_tangent1X = v; }
    double getTangent1Y() const override { return m_tangent1Y; }
    void setTangent1Y(double v) override { m_tangent1Y = v; }
    double getTangent2X() const override { return m_tangent2X; }
    void setTangent2X(double v) override { m_tangent2X = v; }
    double getTangent2Y() const override { return m_tangent2Y; }
    void setTangent2Y(double v) override { m_tangent2Y = v; }
    bool hasTangent1() const override { return m_hasTangent1; }
    void setHasTangent1(bool v) override { m_hasTangent1 = v; }
    bool hasTangent2() const override { return m_hasTangent2; }
    void setHasTangent2(bool v) override { m_hasTangent2 = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setBoardId(seed * 100 + 1);
        setX(seed * 10.5 + 1 + 0.0625);
        setY(seed * 10.5 + 2 + 0.0625);
        setTangent1X(seed * 10.5 + 3 + 0.0625);
        setTangent1Y(seed * 10.5 + 4 + 0.0625);
        setTangent2X(seed * 10.5 + 5 + 0.0625);
        setTangent2Y(seed * 10.5 + 6 + 0.0625);
        setHasTangent1((seed + 7) % 2 == 1);
        setHasTangent2((seed + 8) % 2 == 1);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TControlPoint& o) const
    {
        std::vector<std::string> diff;
        if (getBoardId() != o.getBoardId())
            diff.push_back("getBoardId");
        if (getX() != o.getX())
            diff.push_back("getX");
        if (getY() != o.getY())
            diff.push_back("getY");
        if (getTangent1X() != o.getTangent1X())
            diff.push_back("getTangent1X");
        if (getTangent1Y() != o.getTangent1Y())
            diff.push_back("getTangent1Y");
        if (getTangent2X() != o.getTangent2X())
            diff.push_back("getTangent2X");
        if (getTangent2Y() != o.getTangent2Y())
            diff.push_back("getTangent2Y");
        if (hasTangent1() != o.hasTangent1())
            diff.push_back("hasTangent1");
        if (hasTangent2() != o.hasTangent2())
            diff.push_back("hasTangent2");
        return diff;
    }

    int m_boardId{};
    double m_x{};
    double m_y{};
    double m_tangent1X{};
    double m_tangent1Y{};
    double m_tangent2X{};
    double m_tangent2Y{};
    bool m_hasTangent1{};
    bool m_hasTangent2{};
};

class TSurface : public TestEntityBase<ISurface, EntityType::Surface>
{
  public:
    int getBoardId() const override { return m_boardId; }
    void setBoardId(int v) override { m_boardId = v; }
    int getSurfacingId() const override { return m_surfacingId; }
    void setSurfacingId(int v) override { m_surfacingId = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setBoardId(seed * 100 + 1);
        setSurfacingId(seed * 100 + 2);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TSurface& o) const
    {
        std::vector<std::string> diff;
        if (getBoardId() != o.getBoardId())
            diff.push_back("getBoardId");
        if (getSurfacingId() != o.getSurfacingId())
            diff.push_back("getSurfacingId");
        return diff;
    }

    int m_boardId{};
    int m_surfacingId{};
};

class THole : public TestEntityBase<IHole, EntityType::Hole>
{
  public:
    bool isRound() const override { return m_round; }
    void setRound(bool v) override { m_round = v; }
    int getEdgeId() const override { return m_edgeId; }
    void setEdgeId(int v) override { m_edgeId = v; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    double getDiameter() const override { return m_diameter; }
    void setDiameter(double v) override { m_diameter = v; }
    const double* getSize() const override { return m_size; }
    void setSize(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_size[i] = v[i];
    }
    const double* getPosition() const override { return m_position; }
    void setPosition(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_position[i] = v[i];
    }
    int getContouringId() const override { return m_contouringId; }
    void setContouringId(int v) override { m_contouringId = v; }
    int getAuxiliaryId() const override { return m_auxiliaryId; }
    void setAuxiliaryId(int v) override { m_auxiliaryId = v; }
    int getSurfaceId() const override { return m_surfaceId; }
    void setSurfaceId(int v) override { m_surfaceId = v; }
    int getUnits() const override { return m_units; }
    void setUnits(int v) override { m_units = v; }
    double getDepth() const override { return m_depth; }
    void setDepth(double v) override { m_depth = v; }
    double getRotationAngle() const override { return m_rotationAngle; }
    void setRotationAngle(double v) override { m_rotationAngle = v; }
    int isAlternativeShape() const override { return m_alternativeShape; }
    void setAlternativeShape(int v) override { m_alternativeShape = v; }
    int getAuxiliaryIndex() const override { return m_auxiliaryIndex; }
    void setAuxiliaryIndex(int v) override { m_auxiliaryIndex = v; }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& v) override { m_notes = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setRound((seed + 0) % 2 == 1);
        setEdgeId(seed * 100 + 2);
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setDiameter(seed * 10.5 + 3 + 0.0625);
        {
            const double v[3] = {seed + 4 + 0.25, seed * 2.5 + 4, -seed - 4 - 0.125};
            setSize(v);
        }
        {
            const double v[3] = {seed + 5 + 0.25, seed * 2.5 + 5, -seed - 5 - 0.125};
            setPosition(v);
        }
        setContouringId(seed * 100 + 7);
        setAuxiliaryId(seed * 100 + 8);
        setSurfaceId(seed * 100 + 9);
        setUnits(seed * 100 + 10);
        setDepth(seed * 10.5 + 10 + 0.0625);
        setRotationAngle(seed * 10.5 + 11 + 0.0625);
        setAlternativeShape(seed * 100 + 13);
        setAuxiliaryIndex(seed * 100 + 14);
        setNotes("Notes \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const THole& o) const
    {
        std::vector<std::string> diff;
        if (isRound() != o.isRound())
            diff.push_back("isRound");
        if (getEdgeId() != o.getEdgeId())
            diff.push_back("getEdgeId");
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getDiameter() != o.getDiameter())
            diff.push_back("getDiameter");
        for (int i = 0; i < 3; ++i)
            if (getSize()[i] != o.getSize()[i])
                diff.push_back("getSize");
        for (int i = 0; i < 3; ++i)
            if (getPosition()[i] != o.getPosition()[i])
                diff.push_back("getPosition");
        if (getContouringId() != o.getContouringId())
            diff.push_back("getContouringId");
        if (getAuxiliaryId() != o.getAuxiliaryId())
            diff.push_back("getAuxiliaryId");
        if (getSurfaceId() != o.getSurfaceId())
            diff.push_back("getSurfaceId");
        if (getUnits() != o.getUnits())
            diff.push_back("getUnits");
        if (getDepth() != o.getDepth())
            diff.push_back("getDepth");
        if (getRotationAngle() != o.getRotationAngle())
            diff.push_back("getRotationAngle");
        if (isAlternativeShape() != o.isAlternativeShape())
            diff.push_back("isAlternativeShape");
        if (getAuxiliaryIndex() != o.getAuxiliaryIndex())
            diff.push_back("getAuxiliaryIndex");
        if (getNotes() != o.getNotes())
            diff.push_back("getNotes");
        return diff;
    }

    bool m_round{};
    int m_edgeId{};
    std::string m_name{};
    double m_diameter{};
    double m_size[3] = {0, 0, 0};
    double m_position[3] = {0, 0, 0};
    int m_contouringId{};
    int m_auxiliaryId{};
    int m_surfaceId{};
    int m_units{};
    double m_depth{};
    double m_rotationAngle{};
    int m_alternativeShape{};
    int m_auxiliaryIndex{};
    std::string m_notes{};
};

class TSlantingData : public TestEntityBase<ISlantingData, EntityType::SlantingData>
{
  public:
    double getReferenceDimension0() const override { return m_referenceDimension0; }
    void setReferenceDimension0(double v) override { m_referenceDimension0 = v; }
    double getReferenceDimension1() const override { return m_referenceDimension1; }
    void setReferenceDimension1(double v) override { m_referenceDimension1 = v; }
    double getReferenceDimension2() const override { return m_referenceDimension2; }
    void setReferenceDimension2(double v) override { m_referenceDimension2 = v; }
    std::uint16_t getModeFlags() const override { return m_modeFlags; }
    void setModeFlags(std::uint16_t v) override { m_modeFlags = v; }
    double getParameterA() const override { return m_parameterA; }
    void setParameterA(double v) override { m_parameterA = v; }
    double getParameterB() const override { return m_parameterB; }
    void setParameterB(double v) override { m_parameterB = v; }
    const double* getBoxMinimum() const override { return m_boxMinimum; }
    void setBoxMinimum(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_boxMinimum[i] = v[i];
    }
    const double* getBoxMaximum() const override { return m_boxMaximum; }
    void setBoxMaximum(const double* v) override
    {
        for (int i = 0; i < 3; ++i)
            m_boxMaximum[i] = v[i];
    }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setReferenceDimension0(seed * 10.5 + 0 + 0.0625);
        setReferenceDimension1(seed * 10.5 + 1 + 0.0625);
        setReferenceDimension2(seed * 10.5 + 2 + 0.0625);
        setModeFlags(static_cast<std::uint16_t>(0x0500 + seed % 256));
        setParameterA(seed * 10.5 + 4 + 0.0625);
        setParameterB(seed * 10.5 + 5 + 0.0625);
        {
            const double v[3] = {seed + 6 + 0.25, seed * 2.5 + 6, -seed - 6 - 0.125};
            setBoxMinimum(v);
        }
        {
            const double v[3] = {seed + 7 + 0.25, seed * 2.5 + 7, -seed - 7 - 0.125};
            setBoxMaximum(v);
        }
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TSlantingData& o) const
    {
        std::vector<std::string> diff;
        if (getReferenceDimension0() != o.getReferenceDimension0())
            diff.push_back("getReferenceDimension0");
        if (getReferenceDimension1() != o.getReferenceDimension1())
            diff.push_back("getReferenceDimension1");
        if (getReferenceDimension2() != o.getReferenceDimension2())
            diff.push_back("getReferenceDimension2");
        if (getModeFlags() != o.getModeFlags())
            diff.push_back("getModeFlags");
        if (getParameterA() != o.getParameterA())
            diff.push_back("getParameterA");
        if (getParameterB() != o.getParameterB())
            diff.push_back("getParameterB");
        for (int i = 0; i < 3; ++i)
            if (getBoxMinimum()[i] != o.getBoxMinimum()[i])
                diff.push_back("getBoxMinimum");
        for (int i = 0; i < 3; ++i)
            if (getBoxMaximum()[i] != o.getBoxMaximum()[i])
                diff.push_back("getBoxMaximum");
        return diff;
    }

    double m_referenceDimension0{};
    double m_referenceDimension1{};
    double m_referenceDimension2{};
    std::uint16_t m_modeFlags{};
    double m_parameterA{};
    double m_parameterB{};
    double m_boxMinimum[3] = {0, 0, 0};
    double m_boxMaximum[3] = {0, 0, 0};
};

class TNonslantedControlPoint
    : public TestEntityBase<INonslantedControlPoint, EntityType::NonslantedControlPoint>
{
  public:
    int getSlantingDataId() const override { return m_slantingDataId; }
    void setSlantingDataId(int v) override { m_slantingDataId = v; }
    int getIndex() const override { return m_index; }
    void setIndex(int v) override { m_index = v; }
    int getControlPointId() const override { return m_controlPointId; }
    void setControlPointId(int v) override { m_controlPointId = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setSlantingDataId(seed * 100 + 1);
        setIndex(seed * 100 + 2);
        setControlPointId(seed * 100 + 3);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TNonslantedControlPoint& o) const
    {
        std::vector<std::string> diff;
        if (getSlantingDataId() != o.getSlantingDataId())
            diff.push_back("getSlantingDataId");
        if (getIndex() != o.getIndex())
            diff.push_back("getIndex");
        if (getControlPointId() != o.getControlPointId())
            diff.push_back("getControlPointId");
        return diff;
    }

    int m_slantingDataId{};
    int m_index{};
    int m_controlPointId{};
};

class TDimensionDrawing : public TestEntityBase<IDimensionDrawing, EntityType::DimensionDrawing>
{
  public:
    std::string getName() const override { return m_name; }
    void setName(const std::string& v) override { m_name = v; }
    QPixmap* getPreviewImage() const override { return m_previewImage; }
    void setPreviewImage(QPixmap* v) override { m_previewImage = v; }
    int getViewNumber() const override { return m_viewNumber; }
    void setViewNumber(int v) override { m_viewNumber = v; }
    int getViewType() const override { return m_viewType; }
    void setViewType(int v) override { m_viewType = v; }
    std::vector<int> getOwnerPath() const override { return m_ownerPath; }
    void setOwnerPath(const std::vector<int>& v) override { m_ownerPath = v; }
    int getOwnerKind() const override { return m_ownerKind; }
    void setOwnerKind(int v) override { m_ownerKind = v; }
    QByteArray getPreviewImageData() const override { return m_previewImageData; }
    void setPreviewImageData(const QByteArray& v) override { m_previewImageData = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setName("Name \xc3\xbc\xe6\xa9\xa1 O'Brien; --" + std::to_string(seed));
        setViewNumber(seed * 100 + 3);
        setViewType(seed * 100 + 4);
        setOwnerPath(std::vector<int>{seed, 4, -1, 12});
        setOwnerKind(seed * 100 + 6);
        setPreviewImageData(QByteArray("\x89PNG\0\x01") + QByteArray::number(seed));
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TDimensionDrawing& o) const
    {
        std::vector<std::string> diff;
        if (getName() != o.getName())
            diff.push_back("getName");
        if (getViewNumber() != o.getViewNumber())
            diff.push_back("getViewNumber");
        if (getViewType() != o.getViewType())
            diff.push_back("getViewType");
        if (getOwnerPath() != o.getOwnerPath())
            diff.push_back("getOwnerPath");
        if (getOwnerKind() != o.getOwnerKind())
            diff.push_back("getOwnerKind");
        if (getPreviewImageData() != o.getPreviewImageData())
            diff.push_back("getPreviewImageData");
        return diff;
    }

    std::string m_name{};
    QPixmap* m_previewImage = nullptr;
    int m_viewNumber{};
    int m_viewType{};
    std::vector<int> m_ownerPath{};
    int m_ownerKind{};
    QByteArray m_previewImageData{};
};

class TDimensionLine : public TestEntityBase<IDimensionLine, EntityType::DimensionLine>
{
  public:
    int getDimensionDrawingId() const override { return m_dimensionDrawingId; }
    void setDimensionDrawingId(int v) override { m_dimensionDrawingId = v; }
    std::vector<int> getFirstPath() const override { return m_firstPath; }
    void setFirstPath(const std::vector<int>& v) override { m_firstPath = v; }
    int getFirstKind() const override { return m_firstKind; }
    void setFirstKind(int v) override { m_firstKind = v; }
    int getFirstClass() const override { return m_firstClass; }
    void setFirstClass(int v) override { m_firstClass = v; }
    int getFirstFaceKind() const override { return m_firstFaceKind; }
    void setFirstFaceKind(int v) override { m_firstFaceKind = v; }
    int getFirstFaceLevel() const override { return m_firstFaceLevel; }
    void setFirstFaceLevel(int v) override { m_firstFaceLevel = v; }
    int getFirstAttributeKind() const override { return m_firstAttributeKind; }
    void setFirstAttributeKind(int v) override { m_firstAttributeKind = v; }
    int getFirstAttributeLevel() const override { return m_firstAttributeLevel; }
    void setFirstAttributeLevel(int v) override { m_firstAttributeLevel = v; }
    std::vector<int> getSecondPath() const override { return m_secondPath; }
    void setSecondPath(const std::vector<int>& v) override { m_secondPath = v; }
    int getSecondKind() const override { return m_secondKind; }
    void setSecondKind(int v) override { m_secondKind = v; }
    int getSecondClass() const override { return m_secondClass; }
    void setSecondClass(int v) override { m_secondClass = v; }
    int getSecondFaceKind() const override { return m_secondFaceKind; }
    void setSecondFaceKind(int v) override { m_secondFaceKind = v; }
    int getSecondFaceLevel() const override { return m_secondFaceLevel; }
    void setSecondFaceLevel(int v) override { m_secondFaceLevel = v; }
    int getSecondAttributeKind() const override { return m_secondAttributeKind; }
    void setSecondAttributeKind(int v) override { m_secondAttributeKind = v; }
    int getSecondAttributeLevel() const override { return m_secondAttributeLevel; }
    void setSecondAttributeLevel(int v) override { m_secondAttributeLevel = v; }
    int getFirstPoint() const override { return m_firstPoint; }
    void setFirstPoint(int v) override { m_firstPoint = v; }
    int getSecondPoint() const override { return m_secondPoint; }
    void setSecondPoint(int v) override { m_secondPoint = v; }
    double getOffset() const override { return m_offset; }
    void setOffset(double v) override { m_offset = v; }
    int getOrientation() const override { return m_orientation; }
    void setOrientation(int v) override { m_orientation = v; }

    // Gives every stored property a value that depends on the seed.
    void fill(int seed) override
    {
        setDimensionDrawingId(seed * 100 + 1);
        setFirstPath(std::vector<int>{seed, 1, -1, 12});
        setFirstKind(seed * 100 + 3);
        setFirstClass(seed * 100 + 4);
        setFirstFaceKind(seed * 100 + 5);
        setFirstFaceLevel(seed * 100 + 6);
        setFirstAttributeKind(seed * 100 + 7);
        setFirstAttributeLevel(seed * 100 + 8);
        setSecondPath(std::vector<int>{seed, 8, -1, 12});
        setSecondKind(seed * 100 + 10);
        setSecondClass(seed * 100 + 11);
        setSecondFaceKind(seed * 100 + 12);
        setSecondFaceLevel(seed * 100 + 13);
        setSecondAttributeKind(seed * 100 + 14);
        setSecondAttributeLevel(seed * 100 + 15);
        setFirstPoint(seed * 100 + 16);
        setSecondPoint(seed * 100 + 17);
        setOffset(seed * 10.5 + 17 + 0.0625);
        setOrientation(seed * 100 + 19);
    }
    // The getters whose values differ.
    std::vector<std::string> differences(const TDimensionLine& o) const
    {
        std::vector<std::string> diff;
        if (getDimensionDrawingId() != o.getDimensionDrawingId())
            diff.push_back("getDimensionDrawingId");
        if (getFirstPath() != o.getFirstPath())
            diff.push_back("getFirstPath");
        if (getFirstKind() != o.getFirstKind())
            diff.push_back("getFirstKind");
        if (getFirstClass() != o.getFirstClass())
            diff.push_back("getFirstClass");
        if (getFirstFaceKind() != o.getFirstFaceKind())
            diff.push_back("getFirstFaceKind");
        if (getFirstFaceLevel() != o.getFirstFaceLevel())
            diff.push_back("getFirstFaceLevel");
        if (getFirstAttributeKind() != o.getFirstAttributeKind())
            diff.push_back("getFirstAttributeKind");
        if (getFirstAttributeLevel() != o.getFirstAttributeLevel())
            diff.push_back("getFirstAttributeLevel");
        if (getSecondPath() != o.getSecondPath())
            diff.push_back("getSecondPath");
        if (getSecondKind() != o.getSecondKind())
            diff.push_back("getSecondKind");
        if (getSecondClass() != o.getSecondClass())
            diff.push_back("getSecondClass");
        if (getSecondFaceKind() != o.getSecondFaceKind())
            diff.push_back("getSecondFaceKind");
        if (getSecondFaceLevel() != o.getSecondFaceLevel())
            diff.push_back("getSecondFaceLevel");
        if (getSecondAttributeKind() != o.getSecondAttributeKind())
            diff.push_back("getSecondAttributeKind");
        if (getSecondAttributeLevel() != o.getSecondAttributeLevel())
            diff.push_back("getSecondAttributeLevel");
        if (getFirstPoint() != o.getFirstPoint())
            diff.push_back("getFirstPoint");
        if (getSecondPoint() != o.getSecondPoint())
            diff.push_back("getSecondPoint");
        if (getOffset() != o.getOffset())
            diff.push_back("getOffset");
        if (getOrientation() != o.getOrientation())
            diff.push_back("getOrientation");
        return diff;
    }

    int m_dimensionDrawingId{};
    std::vector<int> m_firstPath{};
    int m_firstKind{};
    int m_firstClass{};
    int m_firstFaceKind{};
    int m_firstFaceLevel{};
    int m_firstAttributeKind{};
    int m_firstAttributeLevel{};
    std::vector<int> m_secondPath{};
    int m_secondKind{};
    int m_secondClass{};
    int m_secondFaceKind{};
    int m_secondFaceLevel{};
    int m_secondAttributeKind{};
    int m_secondAttributeLevel{};
    int m_firstPoint{};
    int m_secondPoint{};
    double m_offset{};
    int m_orientation{};
};
