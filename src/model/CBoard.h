// A board (panel) of an assembly, door, drawer or hardware item: its placement, size, material and
// orientation, the edges and control points of its outline, its two surfaces, its dimension
// drawings and its slanting data, with their loading, saving, deleting and cloning.
#pragma once

#include "dataaccess/IBoard.h"
#include "model/CControlPointMixinCollection.h"
#include "model/CDetachedRecords.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CEdgeMixinCollection.h"
#include "model/CEntityBase.h"
#include "model/CStoredPicture.h"
#include "model/CSurfaceMixinCollection.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"
#include "model/IHoldsDetachedRecords.h"
#include "model/IVerifiable.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>
#include <QColor>

#include <functional>
#include <utility>
#include <vector>

class CControlPoint;
class CEdge;
class CSlantingData;
class CSurface;
class IBoardEnvironment;

class CBoard : public CEntityBase<IBoard>,
               public IClonable<IBoard>,
               public CEdgeMixinCollection,
               public CSurfaceMixinCollection,
               public CControlPointMixinCollection,
               public CDimensionDrawingMixinCollection,
               public IVerifiable,
               public IHoldsDetachedRecords
{
  public:
    // A new board: four corner control points, four edges around them and two surfaces.
    CBoard();
    // createDefaultChildren false: a board without any child, as the data-access library makes it
    // before it loads the stored children.
    explicit CBoard(bool createDefaultChildren);
    // Copies the properties (copyProperties); no children and no slanting data.
    CBoard(const CBoard& other);
    CBoard& operator=(const CBoard&) = delete;
    ~CBoard() override;

    // The scene link of every board (not owned; null for none).
    static void setEnvironment(IBoardEnvironment* environment);
    static IBoardEnvironment* getEnvironment();

    // IEntity
    EntityType getEntityType() const override;
    // Replaces the slanting data and the children by those stored. False when the slanting data,
    // a child query, a child's own load or the stored outline order fails; the board is then left
    // without children and slanting data, so that a save writes no child rows.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    // Parent type 6, 7, 8 or 9 writes the assembly, door, drawer or hardware id; the edges are
    // numbered in outline order and linked to their control points' ids.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    // The whole subtree below the board, then the slanting data.
    bool traverse(IItemDelegate* delegate) override;
    // From the parent's kind: 5 -> 6, 8 -> 10, 9 -> 11, 7 -> 14, 12 -> 15, 13 -> 16; else -1.
    ItemKind getItemKind() const override;
    bool makeIdentifier(ItemIdentifier* identifier) const override;
    // "Board" followed by the number.
    void setDefaultName(const int& number) override;

    // IBoard
    int getAuxiliaryId() const override { return m_auxiliaryId; }
    void setAuxiliaryId(int value) override { m_auxiliaryId = value; }
    int getAssemblyId() const override { return m_assemblyId; }
    void setAssemblyId(int value) override { m_assemblyId = value; }
    int getDoorId() const override { return m_doorId; }
    void setDoorId(int value) override { m_doorId = value; }
    int getDrawerId() const override { return m_drawerId; }
    void setDrawerId(int value) override { m_drawerId = value; }
    int getHardwareId() const override { return m_hardwareId; }
    void setHardwareId(int value) override { m_hardwareId = value; }
    int getSlantingDataId() const override { return m_slantingDataId; }
    void setSlantingDataId(int value) override { m_slantingDataId = value; }
    double getAuxiliaryValue() const override { return m_auxiliaryValue; }
    void setAuxiliaryValue(double value) override { m_auxiliaryValue = value; }
    int getThicknessDirection() const override { return m_thicknessDirection; }
    void setThicknessDirection(int value) override { m_thicknessDirection = value; }
    int getGrainDirection() const override { return m_grainDirection; }
    void setGrainDirection(int value) override { m_grainDirection = value; }
    int getMaterialId() const override { return m_materialId; }
    void setMaterialId(int value) override { m_materialId = value; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    const double* getLocation() const override { return m_location; }
    void setLocation(const double* values) override;
    const double* getDimensions() const override { return m_dimensions; }
    void setDimensions(const double* values) override;
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }
    const double* getPivotPoint() const override { return m_pivotPoint; }
    void setPivotPoint(const double* values) override;
    const double* getHandlePoint() const override { return m_handlePoint; }
    void setHandlePoint(const double* values) override;
    int getRotationDirection() const override { return m_rotationDirection; }
    void setRotationDirection(int value) override { m_rotationDirection = value; }
    double getRotationAngle() const override { return m_rotationAngle; }
    void setRotationAngle(double value) override { m_rotationAngle = value; }
    bool isStandard() const override { return m_standard; }
    void setStandard(bool value) override { m_standard = value; }
    bool isCostEnabled() const override { return m_costEnabled; }
    void setCostEnabled(bool value) override { m_costEnabled = value; }
    bool isDisplayed() const override { return m_displayed; }
    void setDisplayed(bool value) override { m_displayed = value; }
    // Owned by the board; null for none.
    QPixmap* getPreviewImage() const override;
    // Takes ownership and releases the previous picture.
    void setPreviewImage(QPixmap* value) override;
    QByteArray getPreviewImageData() const override { return m_preview.getData(); }
    void setPreviewImageData(const QByteArray& data) override { m_preview.setData(data); }
    int getUnits() const override { return m_units; }
    void setUnits(int value) override { m_units = value; }

    // IClonable: a copy of the properties and the slanting data (with its points); with deep also
    // every child under the same key, the outline order and the edge-to-point links. Without
    // keepDatabaseIds nothing of the copy names a stored row.
    IBoard* clone(bool deep, bool keepDatabaseIds) const override;
    IBoard* cloneShallow() const override { return clone(false, false); }
    // Takes over the other board's properties and slanting data (and with deep its children); keeps
    // its own database id unless keepDatabaseIds.
    void copyFrom(const CBoard& other, bool deep, bool keepDatabaseIds);
    // Drops the own slanting data, then copies the database id, every property, the picture, the
    // display-units flags, the quarter-turn counter, the colour, the collection key and the parent.
    void copyProperties(const CBoard& other);

    // IVerifiable: inside the container of the item kind (6 assembly, 10 door, 11 drawer, 14-16
    // hardware; any other kind throws std::logic_error), fitting the material, valid edge profiles and
    // joineries, a buildable outline, legal holes and a name of at most 150 characters. Messages are
    // appended in that order.
    bool verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages) override;
    // How the verification recognises a rotation command (installed by the command layer); without
    // one no command counts as a rotation.
    static void setRotationCommandTest(std::function<bool(ICommand*)> test);
    // Builds a display-free board of this one and checks every hole on it; text receives
    // "(hole name) error: reason" for the first hole refused.
    bool verifyBoardShapeInScene(std::string& text) const;

    // The slanting data (null for none). With take the caller owns it; it then names no stored row
    // and the stored rows are deleted at the board's next save.
    CSlantingData* getSlantingData(bool take = false);
    const CSlantingData* getSlantingData() const { return m_slantingData; }
    // Owns the slanting data (or none) and takes its id; the rows of the previous one are deleted at
    // the next save. Slanting data that names rows set aside so is written as new rows.
    void setSlantingData(CSlantingData* slantingData);

    // The slanting data replaced or handed away since the last save.
    CDetachedRecords& getDetachedRecords() override { return m_detached; }

    // Appends the four corner points of the outline: (0, 0), (A, 0), (A, B), (0, B) with A and B the
    // board's dimensions on the outline axes, truncated to whole numbers.
    void createDefaultControlPoints();
    // The two dimension indices that span the outline (x, y) for the thickness direction.
    static void getOutlineAxes(ThicknessAxis thicknessDirection, int& xAxis, int& yAxis);
    // The control points in key order.
    std::vector<CControlPoint*> getControlPoints() const;
    // Copies the i-th point of the list into the i-th control point (ids, coordinates, handles and
    // flags), for the shorter of the two counts.
    void assignControlPoints(const std::vector<CControlPoint*>& points);
    // The start point of the index-th edge of the outline; null when there is none.
    CControlPoint* getEdgeStartPoint(int index) const;
    // The collection list in its fixed order: edges, surfaces, control points, dimension drawings.
    const EntityCollectionList& getChildCollections() const { return m_childCollections; }

    // Shown with the project's units (false) or imperial units (true) in the board panel.
    bool isDisplayImperial() const { return m_displayImperial; }
    void setDisplayImperial(bool value) { m_displayImperial = value; }
    // Once set, the board panel uses the board's own display units.
    bool isDisplayUnitsChosen() const { return m_displayUnitsChosen; }
    void setDisplayUnitsChosen(bool value) { m_displayUnitsChosen = value; }
    // Quarter turns about the height axis made so far (0-3).
    int getQuarterTurns() const { return m_quarterTurns; }
    void setQuarterTurns(int value) { m_quarterTurns = value; }

    // --- Geometry (CBoardGeometry.cpp) ---
    void getLocationAndDimensions(double location[3], double dimensions[3]) const;
    // The slanting data's origin and extent for a board with a non-zero slant, else the plain box.
    void getEffectiveLocationAndDimensions(double location[3], double dimensions[3]) const;
    // The box in scene axes: minimum (l1, l2, l0), maximum minimum + (d1, d2, d0).
    Ogre::AxisAlignedBox getWorldBox() const;
    // The origin of the board's parent in project coordinates (sum of the container locations).
    void getParentOrigin(double& height, double& width, double& depth) const;
    // The face box grown by joinery that sticks out of the edges.
    void getBoundingBoxWithJoinery(double location[3], double dimensions[3]) const;
    // The smallest and largest outline x and y over the control points (zero without points).
    std::pair<Ogre::Vector2, Ogre::Vector2> getOutlineExtent() const;
    // False only when the outline is the plain face rectangle.
    bool hasShapedOutline() const;
    // Slanting data with a first or second slant value above 1e-6 in magnitude.
    bool hasNonZeroSlant() const;
    // Where a slanted board goes for a new box (L, D) of its slanted extent.
    // May rescale the first slant value.
    void getSlantedPlacement(const double L[3], const double D[3], double outL[3], double outD[3]);
    // The tilted face axis u, the other face axis v and whether the slant moves the location (codes 1
    // and 2), by thickness direction and slanted-edge code.
    static void getSlantAxes(ThicknessAxis thicknessDirection, int edgeCode, int& u, int& v, bool& flag);
    // Shrinks the slanted face extent by the tilt and rescales the first slant value.
    static void applySlantToPlacement(CSlantingData& data, double dimensions[3], double location[3],
                                      int thicknessDirection);
    // The dimensions of the slanted board's material (cached); the plain dimensions when unslanted.
    const double* getSlantedDimensions();
    double getRealDimension(int index) const;
    // Rebuilds the outline from the slanting data's non-slanted points and stores the slanted box.
    void updateSlantedOutline();
    // The thickness direction argument of the resizes that keeps the board's own.
    static constexpr int kKeepThicknessDirection = 3;
    // Sets location, dimensions and thickness direction (or keeps it) and keeps the outline in step;
    // thickness matters only for a slanted board; limits (or null) keep points below them unscaled.
    void resize(const double location[3], const double dimensions[3], int thicknessDirection,
                double thickness, const double* limits);
    void resizeToBox(const Ogre::AxisAlignedBox& box, int thicknessDirection, double thickness);
    // Re-orients and rescales the slanting data's non-slanted outline and reference dimensions for
    // new dimensions and thickness direction (or the board's own kept); a thickness at most 1e-6 takes the
    // board's dimension on the new thickness axis.
    void resizeSlantedOutline(const double dimensions[3], int thicknessDirection, double thickness);
    // The two face axes (a, b) of a thickness direction: (2, 1) for 0, (0, 1) for 2, (2, 0) otherwise;
    // the outline's x runs along b and its y along a.
    static void getFaceAxesOf(ThicknessAxis thicknessDirection, int& a, int& b);
    bool hasSurfaceWithHoles() const;
    bool hasEdgeWithHoles() const;
    bool hasAttributes() const { return hasSurfaceWithHoles() || hasEdgeWithHoles(); }
    bool hasEdgeWithContouring() const;
    bool hasEdgeWithJoinery() const;
    bool hasSurfaceWithSurfacing() const;
    // The current edge or the current surface; null when both or neither are current.
    IEntity* getCurrentFace() const;
    using CEdgeMixinCollection::getEdgeAt;
    CEdge* getEdgeAt(int position) const;
    // The outline position of the edge with the same collection key; -1 when none.
    int getEdgeIndex(const CEdge* edge) const;

    // --- Turns and mirrors (CBoardRotation.cpp) ---
    // Angle code 0 a quarter, 1 a half, 2 three quarters of a turn about the height axis; in place or
    // in the parent. Other codes do nothing.
    void rotate(int angleCode, bool inPlace);
    void rotateQuarterTurn(bool inPlace);
    void rotateHalfTurn(bool inPlace);
    void rotateThreeQuarterTurn(bool inPlace);
    // Mirrors the board across the parent's axis (0 height, 1 width, 2 depth).
    void mirror(int axis);

    // The override colour; all components 0 means none. Setting it recolours the scene object.
    QColor getColor() const { return m_color; }
    void setColor(const QColor& color);
    void setHiddenInScene(bool hidden);
    bool isHiddenInScene() const;
    bool hasColorInScene() const;

  private:
    // Turns (CBoardRotation.cpp).
    void turn(int quarters, bool inPlace);
    void turnSlantingData(int quarters);
    // Each edge's index becomes its outline position.
    void renumberEdges();
    // Renumbers, reverses edge 0 and exchanges the point pairs of the edges (i, n - i) reversed; with
    // exchangeAttributes the pairs also exchange their attributes and mirrorEdge runs on edge 0 and on
    // both edges of each pair.
    void reverseEdgePairs(bool exchangeAttributes, const std::function<void(CEdge&)>& mirrorEdge);
    // The two surfaces exchange surfacings and holes (through the face view); turnHole, when given,
    // then turns each exchanged hole's position and size.
    void exchangeSurfaces(const std::function<void(double p[3], double s[3], bool round)>& turnHole);

    void createDefaultChildren();
    // Rebuilds the outline order from the source's and links each edge to the points that have the
    // keys of the source edge's points.
    void rebuildOutlineFrom(const CBoard& source);
    // Orders the edges by their stored index and links them to the points by id; false when an
    // index is outside the outline or taken twice.
    bool rebuildOutlineFromStoredIndices();
    // Forgets what a failed load left: children and slanting data.
    bool failLoad();
    // The loading step of a slanted board: its box and outline from the slanting data.
    // Reads the holes of all edges and surfaces at once and hands each face its own; false when the
    // read fails.
    bool preloadFaceHoles(IDatabase* database);
    void restoreSlantedPlacement();
    void dropSlantingData();

    int m_auxiliaryId = 0;
    int m_assemblyId = 0;
    int m_doorId = 0;
    int m_drawerId = 0;
    int m_hardwareId = 0;
    int m_slantingDataId = 0;
    double m_auxiliaryValue = 0.0;
    int m_thicknessDirection = 0;
    int m_grainDirection = 0;
    int m_materialId = 0;
    std::string m_name;
    double m_location[3] = {0.0, 0.0, 0.0};
    double m_dimensions[3] = {1.0, 1.0, 1.0};
    std::string m_notes;
    double m_pivotPoint[3] = {0.0, 0.0, 0.0};
    double m_handlePoint[3] = {0.0, 0.0, 0.0};
    int m_rotationDirection = 1;
    double m_rotationAngle = 0.0;
    bool m_standard = false;
    int m_units = -1;
    bool m_costEnabled = false;
    bool m_displayed = false;
    CStoredPicture m_preview;

    CSlantingData* m_slantingData = nullptr;
    bool m_displayImperial = false;
    bool m_displayUnitsChosen = false;
    QColor m_color{0, 0, 0, 0};
    int m_quarterTurns = 0;
    double m_slantedDimensions[3] = {0.0, 0.0, 0.0};
    EntityCollectionList m_childCollections;
    CDetachedRecords m_detached;
};
