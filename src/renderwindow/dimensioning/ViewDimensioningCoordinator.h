// The dimensioning of one view: turns the view's mouse and key events into dimension lines while a
// dimension drawing is open in it. Picks reference points on the scene objects (corners of boards and
// other objects, corners and centres of holes), snaps them within a pixel tolerance, lets the finished
// line be dragged to its offset and orientation, and announces every insertion, move and deletion.
#pragma once

#include "codes/ItemKind.h"
#include "codes/JoineryType.h"
#include "codes/ProfileType.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/views/DimensioningCoordinator.h"

#include <map>
#include <utility>

class Board;
class Hole;
class Object;
class OgreView;

class ViewDimensioningCoordinator : public DimensioningCoordinator
{
    Q_OBJECT

  public:
    enum DimensionToolMode
    {
        Select = 0,
        DeleteLine = 1,
        Size = 2,
        HorizontalSize = 3,
        VerticalSize = 4,
        Location = 5,
        LocationProjections = 6
    };
    enum PickState
    {
        PickingPoints = 0,
        DraggingLine = 1,
        WaitingForLine = 2
    };

    // The view is the coordinator's Qt parent.
    explicit ViewDimensioningCoordinator(OgreView* view);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    void setShowOnly(bool on) { m_showOnly = on; }
    bool isShowOnly() const { return m_showOnly; }
    void setOwnerKind(ObjectKind kind) { m_ownerKind = kind; }
    ObjectKind getOwnerKind() const { return m_ownerKind; }
    void setToolMode(int mode);
    int getToolMode() const { return m_toolMode; }
    int getPickState() const { return m_pickState; }
    int getPickCount() const { return m_pickCount; }
    int getCurrentIndex() const { return m_currentIndex; }
    OgreView* getOgreView() const { return m_ogreView; }

    // Lines of the open drawing, as the model reports them.
    void addDimensionLine(int lineId, DimensionItem item, const int pointIndices[2], double carryOver,
                          DimensionItem::LineOrientation orientation);
    void removeDimensionLine(int lineId);
    void updateDimensionLine(int lineId, double carryOver, DimensionItem::LineOrientation orientation);
    // The line id of a list entry, -1 when it has none.
    int lineIdAt(int index) const;

    // The view's events.
    bool onMousePress(const Ogre::Ray& ray, const Ogre::Vector2& cursor) override;
    bool onMouseMove(const Ogre::Ray& ray) override;
    bool onMouseRelease() override;
    bool onKeyPress(int key) override;
    bool onKeyRelease(int key) override;
    Ogre::AxisAlignedBox fitDimensions() override;
    void copyDimensionsFrom(const DimensioningCoordinator& source);

    void emitSave();
    // The offset and orientation of the current line for the mouse m, from its two points a and b, in
    // the view's 2D coordinates.
    void setLineOffset(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& m);

    // Candidate builders (DimensioningCandidates.cpp), in the object's frame, model axes.
    static void collectSnapPoints(Object* object, std::vector<Ogre::Vector3>& points,
                                  std::vector<std::pair<int, int>>* segments);
    static Ogre::Vector3 outlinePoint(Board* board, int index);
    static Ogre::Vector3 boxCorner(Object* object, int index);
    static void holeCornerPoints(Board* board, int edge, Hole* hole, std::vector<Ogre::Vector3>& points,
                                 std::vector<std::pair<int, int>>* segments);
    static bool holeCentre(Board* board, int edge, Hole* hole, Ogre::Vector3& first, Ogre::Vector3* second);
    static bool isBoardFaceOn(Board* board, ViewType viewType);
    // The corners of a profiled edge's cross-section at both ends of its profile; empty for profiles
    // that offer none.
    static void edgeProfilePoints(Board* board, int edge, std::vector<Ogre::Vector3>& points);
    static bool isSnappableEdgeProfile(ProfileType profileCode, JoineryType joineryType);
    // The nearest candidate within the tolerance; the later of equally near ones wins.
    static int nearestPoint(const Ogre::Vector3& pick, const std::vector<Ogre::Vector3>& points,
                            float tolerance);
    static std::pair<int, int> nearestSegment(const Ogre::Vector3& pick,
                                              const std::vector<Ogre::Vector3>& points,
                                              const std::vector<std::pair<int, int>>& segments,
                                              float tolerance);
    bool isSegmentVisibleInView(const Ogre::Vector3& a, const Ogre::Vector3& b) const;
    bool checkSegmentDirection(const DimensionItem& item) const;
    // One pixel in world units.
    float pixel() const;

    // Picking (DimensioningPicking.cpp).
    // One try of the object pick (attempt 0 or 1, by the owner's kind masks); stop is set when the
    // pick is to fail outright (a board of a door, drawer or hardware in an assembly drawing).
    Object* pickObjectTry(const Ogre::Ray& ray, Ogre::Vector3& hit, int attempt, bool& stop);
    // The object under the mouse and the reference taken on it: the first try's object, and when none
    // of its candidates lies near the pointer, the second try's (the owner: a room's corners and walls).
    bool pickAndTake(const Ogre::Ray& ray, DimensionItem& item, int& pickCount);
    bool pickReference(DimensionItem& item, int& pickCount, const Ogre::Vector3& hit);
    Ogre::Ray constrainRay(const Ogre::Ray& ray) const;
    bool acceptConstrainedPoint(const Ogre::Vector3& point) const;
    bool isConstrained() const;

  signals:
    void notifyInsertDimension(int viewNumber, const DimensionItem& item);
    void notifyUpdateDimension(int viewNumber, int lineId, double carryOver,
                               DimensionItem::LineOrientation orientation);
    void notifyDeleteDimLine(int viewNumber, int lineId);
    void notifySaveDimension(int viewNumber);

  public slots:
    void onEnterDimensioningMode() { setEnabled(true); }
    void onSelectionChanged(const SelectionManager::ActionData& data);

  private:
    bool isSizeMode() const { return m_toolMode >= Size && m_toolMode <= VerticalSize; }
    bool isLocationMode() const { return m_toolMode == Location || m_toolMode == LocationProjections; }
    // The view kind's drag plane axis and its 2D axes (scene) and model axes.
    bool viewAxes(int& planeAxis, int& h, int& v) const;
    bool modelAxes(int& h, int& v) const;
    Ogre::Vector2 to2D(const Ogre::Vector3& scene) const;
    // A world point in the frame of the drawing's owner, model axes.
    Ogre::Vector3 toOwnerModel(const Ogre::Vector3& world) const;
    Ogre::Vector3 toWorld(const Ogre::Vector3& ownerModel) const;
    bool pickPoint(const Ogre::Vector3& pick, DimensionItem& item, int r);
    bool pickSegment(const Ogre::Vector3& pick, DimensionItem& item);
    void emitInsert(int index);
    void emitUpdate(int index);
    void emitDeleteLine(int index);
    void reindexLines(int erased);
    // The marker for the pointer's ray: the reference a click there takes; true when one is found.
    bool probePending(const Ogre::Ray& ray);
    // Shift down or up; true when the marker was taken again under the changed constraint.
    bool setShiftHeld(bool held);

    OgreView* m_ogreView;
    bool m_enabled = false;
    bool m_showOnly = false;
    ObjectKind m_ownerKind = ObjectKind::Project;
    int m_toolMode = Select;
    int m_pickState = WaitingForLine;
    int m_pickCount = 0;
    bool m_shiftHeld = false;
    // The last pointer ray while points are picked, for taking the marker again when Shift changes.
    Ogre::Ray m_lastRay;
    bool m_hasLastRay = false;
    Object* m_currentObject = nullptr;
    bool m_pickedOwner = false;
    // The view's looking direction in the owner's frame, model axes, while a reference is picked: points
    // are compared as the view shows them, across it, whatever the depth of the face the click met.
    Ogre::Vector3 m_viewAxis = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_firstPoint = Ogre::Vector3::ZERO;
    int m_currentIndex = 0;
    std::map<int, int> m_lineIndexById;
    std::map<int, int> m_lineIdByIndex;
    DimensionItem m_building;
    bool m_emitting = false;
};
