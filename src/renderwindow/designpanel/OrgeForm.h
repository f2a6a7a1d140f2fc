// The 3D design panel: keeps the scene in step with the design model. It builds the scene when a
// project loads, turns every change record the controller announces into the least scene update and
// turns picks in the views into commands. Model to scene runs one way: nothing here changes an entity.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/GrainDirection.h"
#include "codes/ItemKind.h"
#include "commands/BoardActionData.h"
#include "commands/SlantingActionData.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/ItemIdentifier.h"
#include "renderwindow/designpanel/DesignViews.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/views/DimensionItem.h"
#include "renderwindow/views/View.h"
#include "renderwindow/views/ViewPanel.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class Assembly;
class Board;
class CAssembly;
class CBoard;
class CContouring;
class CHole;
class CDimensionDrawing;
class CDimensionDrawingMixinCollection;
class CDimensionLine;
class CDoor;
class DimLineActionDetails;
class DimensioningToolbar;
class ICommand;
class ViewDimensioningCoordinator;
class CDrawer;
class CHardware;
class Hardware;
class IModel;
class Object;
class Project;

class OrgeForm : public ViewPanel
{
    Q_OBJECT

  public:
    explicit OrgeForm(QWidget* parent);
    ~OrgeForm() override;

    // Installs the panel as the central frame's view panel and the in-view editors its views open.
    static void install();
    // The print of a dimensioned view (the picture reports lie above the panel); the composition root
    // installs it.
    static void setPrintDimensioningHook(std::function<void(int viewNumber)> print);

    Project* getProjectNode() const { return m_project.get(); }
    // The views draw the scene changes of the notifications so far now rather than when control is back
    // in the event loop; false when no frame was asked for.
    bool drawPendingFrame() { return m_views.drawPendingFrame(); }
    // The dispatch of one model change.
    void refreshFromModel(IModel* model, eElementChangeSource source, ActionDetails* details);

    // The board's contents from its model board: box, orientation, outline, profiles, holes, materials.
    void buildBoard(CBoard* model, Board* board, bool repaintNow);
    // The engine material for a model material; empty when there is no such material.
    std::string prepareMaterial(int materialId, ThicknessAxis thicknessAxis, BoardGrain grain,
                                double* textureSize, double* rotation);
    void initEdges(CBoard* model, Board* board);
    void initSurfaces(CBoard* model, Board* board);
    void forgetFaces(Object* board, ItemKind faceKind);
    Object* findCurrentObject(IModel* model, ItemKind kind) const;
    // The item kind (5 to 16) of a scene node from its own kind and its parents'; -1 for none.
    static ItemKind itemKindOfObject(Object* object);
    Board* currentBoardNode(IModel* model) const;

    // The engine material of boards without a material.
    static const std::string& defaultBoardMaterial();

    // Holes (OrgeFormHoles.cpp). One change of a model hole mirrored on its scene board; faceKey is the
    // key of the face that holds it (0: the contouring's flipped X is inverted) and rebuild asks for the
    // board's rebuild and a refocus after an insert outside the board levels.
    void UpdateHoleInEdge2(IModel* model, AttributeIdentifier* hole, int action, int faceKey, bool rebuild);
    void UpdateHoleInSurface2(IModel* model, AttributeIdentifier* hole, int action, int faceKey, bool rebuild);
    // The scene hole's profile from the model hole's contouring; none clears it. edgeIndex -9999 marks a
    // surface hole.
    void applyHoleContouring(Board* board, const CContouring* contouring, int holeId, bool round,
                             bool firstFace, int edgeIndex);
    // Turns the perspective view to the hole's face and, in board view, outlines the hole.
    void showHoleInView(AttributeIdentifier hole);
    void setCurrentHole(const ItemIdentifier* hole);
    const AttributeIdentifier* getCurrentHole() const { return m_currentHole.get(); }

  signals:
    void deselectAll();

  public slots:
    // Removes the current hole's outline and forgets the current hole.
    void HideHoleSelection();
    void onModelChanged(eElementChangeSource source, ActionDetails* details) override;
    void onSelectionChanged(const SelectionManager::ActionData& data);
    // Highlights the project's picked elements in every view.
    void showSelection();
    // A committed outline edit of the outline editor becomes a shape command.
    void onShapeChanged(const std::vector<BoardActionData>& changes);
    // An accepted slant of the slanting editor becomes a slant command.
    void onSlantingChanged(const SlantingActionData& data);
    // Dimension drawings (OrgeFormDimensions.cpp).
    void onCloseDimMode(int view);
    void onPrintDim(View::ViewType type, int view);
    void onOpenDimMode(int view, int drawing, bool showOnly);
    void onInsertDimDrawing(int view);
    void onSelectDimDrawing(int view, bool showOnly);
    void onDeleteDimDrawing(int) {}
    void onInsertDimLine(int view, const DimensionItem& item);
    void onDeleteDimLine(int view, int line);
    void onUpdateDimLine(int view, int line, double offset, DimensionItem::LineOrientation orientation);
    void onNotifySaveDimension(int view);

  public:
    DimensioningToolbar* getDimensioningToolbar(int view) const;
    ViewDimensioningCoordinator* getDimensioningCoordinator(int view) const;
    // The name dialog's command for a drawing saved for the first time; null when it is cancelled.
    ICommand* askDrawingName(int drawing, ViewType viewType, int view, const QString& defaultName);
    // The names of the hidden boards of the current level's element, and their number.
    int describeHiddenBoards(QString& text) const;
    // Asks for a drawing's name; tests answer it.
    using NameAsker =
        std::function<bool(ViewType viewType, const QString& base, const QString& suffix, QString& name)>;
    void setNameAsker(NameAsker asker) { m_nameAsker = std::move(asker); }

  protected:
    void repaintViews() override;

  private:
    void clearScene();
    void buildScene(IModel* model);
    void applyCurrentLevel(IModel* model);
    // The views' explosion follows the current assembly's explode flag.
    void applyExplodeMode(IModel* model);
    void focusCurrentElement(IModel* model);
    void updateProjectInScene(IModel* model);
    // The per-kind steps of one element change; the change itself runs the same for every kind.
    struct SceneSteps
    {
        IModel* model;
        const ItemIdentifier& id;
        ItemKind currentKind;
        std::function<Object*()> create = {}; // the new node; null when there is nothing to add
        std::function<Object*()> find = {};
        std::function<bool(Object*)> rebuild = {}; // false when the model element is missing
    };
    void applySceneChange(ActionDetails* details, const SceneSteps& steps);
    void updateAssemblyInScene(IModel* model, ActionDetails* details);
    void updateDoorOrDrawerInScene(IModel* model, const ItemIdentifier& id, ActionDetails* details);
    void updateHardwareInScene(IModel* model, const ItemIdentifier& id, ActionDetails* details);
    void updateBoardInScene(IModel* model, const ItemIdentifier& id, ActionDetails* details);
    void updateCurrentFace(IModel* model, ActionDetails* details, bool edge);
    void applyHoleChange(IModel* model, ActionDetails* details);
    struct HoleSteps;
    void changeSceneHole(IModel* model, AttributeIdentifier& id, CHole* hole, Board* board, int action,
                         bool rebuild, const HoleSteps& steps);
    void finishHoleChange(IModel* model, Board* board, const AttributeIdentifier& id, int action, bool rebuild,
                          bool hide, bool show);
    // Dimension drawings (OrgeFormDimensions.cpp).
    void createDimensioningToolbars();
    void showDrawingInView(IModel* model, ActionDetails* details);
    void applyDimensionLineChange(IModel* model, ActionDetails* details);
    void addLineToView(int line, int drawing, int view, CDimensionDrawing* shown);
    bool lineToItem(const CDimensionLine& line, DimensionItem& item, int codes[2]) const;
    void refreshDrawingPreviews(IModel* model);
    // In-view edits (OrgeFormEdits.cpp).
    void applyOutlineEditMode(IModel* model);
    void applyOutlineChange(IModel* model, ActionDetails* details);
    void applySlantingEditMode(IModel* model);
    void applySlantChange(IModel* model, ActionDetails* details);

    Assembly* createAssembly(CAssembly* entity, const ItemIdentifier& id, bool withChildren);
    template <typename T>
    Assembly* createDoorOrDrawer(T* entity, const ItemIdentifier& id, ObjectKind objectKind,
                                 ItemKind boardKind, ItemKind hardwareKind);
    template <typename T> void createBoardsAndHardware(T* entity);
    Hardware* createHardware(CHardware* entity, const ItemIdentifier& id, bool withChildren);
    Board* createBoard(CBoard* entity, const ItemIdentifier& id);
    void removeNode(Object* node, const ItemIdentifier& id);

    // Takes a node that is about to go, and the nodes under it, out of the 3D selection lists.
    void forgetSelected(Object* node);
    // The highlights showSelection drew last.
    std::vector<SelectionItem> m_drawnSelection;
    void suspend(bool on);
    // Rebuilds the board now, or inside a run of announcements (platform::DeferredUpdates) once when
    // the run ends, together with the other boards changed in it.
    void rebuildBoard(Board* board, uint32_t flags);
    void rebuildBatchBoards();

    std::unique_ptr<Project> m_project;
    DesignViews m_views;
    // The current board as it was when outline editing was switched on: what a restore record
    // of the outline editor's cancel brings back in the model.
    std::unique_ptr<CBoard> m_outlineSnapshot;
    // The hole last changed or made current; its outline is shown until the next selection change.
    std::unique_ptr<AttributeIdentifier> m_currentHole;
    bool m_applying = false;
    // Per view number: the controller's applied-command count when its dimension mode was opened or
    // last saved; closing without saving takes back what came after.
    std::vector<int> m_historyMarks;
    bool m_recordMarkOnOpen = true;
    CDimensionDrawing* m_shownDrawing = nullptr;
    std::vector<DimensioningToolbar*> m_toolbars;
    NameAsker m_nameAsker;
    int m_suspended = 0;
    // While a whole scene is built: the boards whose rebuild waits for the end of the build, when
    // they are rebuilt together (Board::rebuildAll).
    bool m_deferringBoards = false;
    std::vector<Board*> m_deferredBoards;
    // The boards rebuildBoard keeps for the end of a run of announcements, with their rebuild flags.
    std::vector<std::pair<QPointer<Board>, uint32_t>> m_batchBoards;
    // The place of each board in m_batchBoards (an entry whose board went is found no more).
    std::unordered_map<const Board*, size_t> m_batchBoardPlaces;
    // A new board node is being built: its meshes may wait for the end of the run of announcements.
    bool m_creatingBoard = false;
    // The key of the focus that a run of hole announcements leaves for its end.
    bool m_focusQueued = false;
    // The views were just given the project built by buildScene, in the announcements still running
    // (a load announces the level next): focusing the same project again would refit every view over
    // the whole scene for nothing. Cleared by any other announcement and when the event loop runs.
    bool m_projectJustShown = false;
};
