// The scene node of one board: its outline, holes, slant state and texture mappings (the display-free
// BoardShape and BoardMaterials) and the two meshes that draw it: the detailed mesh with holes and
// edge profiles (pass 0) and the plain mesh (pass 1). Faces and edges are picked and coloured through
// the index ranges kept per pass.
#pragma once

#include "codes/JoineryType.h"
#include "renderwindow/boardshape/BoardMaterials.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/scene/BoardDrawing.h"
#include "renderwindow/scene/BoardNodeShape.h"
#include "renderwindow/scene/BoardOutlineEdits.h"
#include "renderwindow/scene/Object.h"

#include <QColor>

#include <map>
#include <vector>

class EngineMaterial;
class Hole;

class Board : public Object
{
    Q_OBJECT

  public:
    // The parameters of a non-round surface hole.
    struct NonRoundHoleParameters
    {
        int id = -1;
        NonRoundHoleKind kind = NonRoundHoleKind::Alternative;
        Ogre::Vector3 position = Ogre::Vector3::ZERO; // model axes
        Ogre::Vector3 size = Ogre::Vector3::ZERO;     // model axes
        float angle = 0.0f;
        bool profileFlag = false;
        bool valid = true;
    };

    explicit Board(Object* parent);
    Board(int id, Object* parent);
    ~Board() override;

    // Object.
    Ogre::Vector3 getSize() const override;
    void rebuild(uint32_t flags) override;
    // rebuild(flags) of every listed board (one listed twice is rebuilt once), in list order: the
    // engine-free part of each (outline, hole checks, mesh data) on worker threads first. For a
    // whole scene built at once; each board owns its shape, so their builds share nothing.
    static void rebuildAll(const std::vector<Board*>& boards, uint32_t flags);
    // Builds the meshes again at the tessellation now in force (see ExactBoardMeshes); what is shown
    // stays as it is.
    void rebuildMeshes();
    bool isValid() const override;
    void setVisible(bool visible, bool recursive) override;
    void setSolid(bool solid) override;
    void setOverlayVisible(bool show) override;
    void setSelected(bool selected, const Ogre::ColourValue& colour) override;
    void setEditingMode(bool active, int viewMode) override;
    Ogre::Entity* getEntity() const override { return m_entities[1]; }
    const std::string& getTypeName() const override;
    ObjectKind getObjectKind() const override { return ObjectKind::Board; }

    // Geometry, model axes.
    void setModelSize(const Ogre::Vector3& size, bool resetOutline);
    void setModelSizeAndOrientation(const Ogre::Vector3& size, ThicknessAxis orientation, bool resetOutline);
    void setOrientation(ThicknessAxis orientation, bool resetOutline);
    ThicknessAxis getOrientation() const { return m_shape.getOrientation(); }
    bool isGeometrySet() const { return m_shape.isGeometrySet(); }
    void resetGeometry();
    // resetGeometry and every surface hole deleted.
    void reset();
    OuterContour& getOuterContour() { return m_shape.getOuterContour(); }
    float getThickness() const { return m_shape.getThickness(); }

    // Materials and colour.
    void setMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                     const Ogre::Vector2& offset);
    void setSurfaceMaterial(int surface, const std::string& name, float textureSize, Ogre::Radian rotation,
                            const Ogre::Vector2& offset);
    const TextureSettings& getSurfaceMapping(int surface, bool fallBack) const;
    void setColour(const QColor& colour);
    void overrideMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                          const Ogre::Vector2& offset);
    void resetColour();
    bool hasColour() const { return m_materials.isOverridden(); }
    QColor getOverrideColour() const;

    bool isSelected() const { return m_selected; }
    // Whether an editing mode shows the board (it is drawn on its own then, not in a batch).
    bool isEditingActive() const { return m_editingActive; }
    // Changes whenever the board's meshes or their colours are written (see BoardBatches).
    uint64_t getDrawingVersion() const { return m_drawingVersion; }
    void setHidden(bool hidden);
    bool isHidden() const { return m_hidden; }

    // Colouring and picking of single faces, in the ranges of the pass shown.
    void colourSurface(int surface, bool selected, const Ogre::ColourValue& colour);
    void colourEdge(int edge, bool selected, const Ogre::ColourValue& colour);
    int findSurfaceAt(int position, int16_t subMesh) const;
    int findEdgeAt(int position, int16_t subMesh) const;
    const SurfaceRange& getSurfaceRange(int pass, int surface) const
    {
        return m_surfaceRanges[pass & 1][surface & 1];
    }
    const std::vector<EdgeMeshRange>& getEdgeRanges(int pass) const { return m_edgeRanges[pass & 1]; }
    Ogre::Entity* getDetailedEntity() const { return m_entities[0]; }
    const Ogre::MeshPtr& getMesh(int pass) const { return m_meshes[pass & 1]; }

    // The joinery of one edge as the model gives it.
    struct JoineryRecord
    {
        int32_t edge = 0;
        JoineryType joineryType = JoineryType::None;
        float verticalPosition = -1.0f; // negative: centred
        float depth = 0.0f;
        float height = 0.0f;
        float angle = 0.0f;
        bool mirrorHorizontal = false;
        bool mirrorVertical = false;
    };

    // Edge profiles.
    EdgeProfile* getEdge(int edge) { return m_shape.getOuterContour().getEdge(edge); }
    void setEdgeProfile(int edge, ProfileType type, const float* R, int countR, const float* V, int countV,
                        const float* A, int countA, bool mirrorHorizontal, bool mirrorVertical);
    void setEdgeProfileExtent(int edge, float offset, float length);
    void setEdgeJoinery(JoineryRecord joinery);
    void setEdgeJoineryExtent(int edge, float offset, float length);
    bool isOutlineValid() { return m_shape.getOuterContour().isOutlineValid(); }
    Ogre::Vector2 getEdgeHoleOffset(int edge) { return m_shape.getEdgeHoleOffset(edge); }
    Ogre::Vector2 getEdgeHoleEndOffset(int edge) { return m_shape.getEdgeHoleEndOffset(edge); }
    void refreshEdgeHoleOffsets(int edge);

    // Surface holes (BoardHoles.cpp); positions and sizes in model axes.
    int addRoundSurfaceHole(const Ogre::Vector3& position, float diameter, float depth, bool valid);
    void updateRoundSurfaceHole(int id, const Ogre::Vector3& position, float diameter, float depth,
                                bool valid);
    int addNonRoundSurfaceHole(const NonRoundHoleParameters& parameters);
    void updateNonRoundSurfaceHole(const NonRoundHoleParameters& parameters);
    void removeSurfaceHole(int id);
    Hole* findHole(int id) const;
    int getSurfaceHoleCount() const { return int(m_shape.getSurfaceHoles().size()); }
    Hole* setRoundHoleProfile(int id, ProfileType type, const float* R, int countR, const float* V, int countV,
                              const float* A, int countA, bool mirrorHorizontal, bool mirrorVertical);
    Hole* setNonRoundHoleProfile(int id, int profileIndex, ProfileType type, const float* R, int countR,
                                 const float* V, int countV, const float* A, int countA,
                                 bool mirrorHorizontal, bool mirrorVertical);
    Hole* setHoleProfileMapping(int id, const std::string& material, float scale, float rotation,
                                const Ogre::Vector2& offset);
    // Edge holes: position (distance along the edge, height across the thickness).
    int addRoundEdgeHole(int edge, const Ogre::Vector2& position, float diameter, float depth, bool valid);
    void updateRoundEdgeHole(int id, int edge, const Ogre::Vector2& position, float diameter, float depth,
                             bool valid);
    int addNonRoundEdgeHole(int edge, NonRoundHoleKind kind, EdgeDirection quadrant, const Ogre::Vector2& position,
                            const Ogre::Vector3& size, bool valid);
    void updateNonRoundEdgeHole(int id, int edge, NonRoundHoleKind kind, EdgeDirection quadrant,
                                const Ogre::Vector2& position, const Ogre::Vector3& size, bool valid);
    Hole* setRoundEdgeHoleProfile(int id, int edge, ProfileType type, const float* R, int countR, const float* V,
                                  int countV, const float* A, int countA, bool mirrorHorizontal,
                                  bool mirrorVertical);
    Hole* setNonRoundEdgeHoleProfile(int id, int edge, int profileIndex, ProfileType type, const float* R, int countR,
                                     const float* V, int countV, const float* A, int countA,
                                     bool mirrorHorizontal, bool mirrorVertical);
    void removeEdgeHole(int edge, int id);
    Hole* findEdgeHole(int edge, int id);
    // The line overlay of the hole outlines: every valid hole for an empty list, else the listed ones.
    void buildHoleContourLines(bool flipped, const std::vector<int>& ids);
    void showHoleSelection(bool show, const std::vector<int>& ids);
    Ogre::Entity* getHoleOutlineEntity() const { return m_holeOutlineEntity; }
    Ogre::Entity* getSelectedHoleOutlineEntity() const { return m_selectedHoleOutlineEntity; }
    const Ogre::MeshPtr& getHoleOutlineMesh() const { return m_holeOutlineMesh; }

    // The display-free data (outline, size, slant, holes) and the texture mappings.
    BoardShape& getShape() { return m_shape; }
    const BoardShape& getShape() const { return m_shape; }
    BoardMaterials& getMaterials() { return m_materials; }
    BoardOutlineEdits outlineEdits() { return BoardOutlineEdits(m_shape.getOuterContour()); }

    // The engine's picking and highlight interface.
    bool isSlanted(bool includeArc) const override { return m_shape.isSlanted(includeArc); }
    int getEdgeAtTriangle(int position, int subMesh) const override
    {
        return findEdgeAt(position, int16_t(subMesh));
    }
    int getSurfaceAtTriangle(int position, int subMesh) const override
    {
        return findSurfaceAt(position, int16_t(subMesh));
    }
    void setEdgeHighlight(int edge, bool on, const Ogre::ColourValue& colour) override
    {
        colourEdge(edge, on, colour);
    }
    void setSurfaceHighlight(int surface, bool on, const Ogre::ColourValue& colour) override
    {
        colourSurface(surface, on, colour);
    }

    // Both faces and the surface holes' walls of a pass (BoardSurfaces.cpp): sub-meshes 0 (and 1 when
    // the faces differ in material), then the hole walls. Returns the number of face sub-meshes.
    int buildSurfaces(BoardPassDrawing& pass, const std::map<Hole*, int>& holeFlags);

  private:
    // The engine-free part of rebuild(flags); touches nothing but the board's shape and flags.
    BoardDrawing prepareDrawing(uint32_t flags);
    void rebuild(uint32_t flags, BoardDrawing& drawing);
    // holeFlags: the surface holes to cut or fill, by the faces they reach (empty for pass 1).
    void buildPass(int pass, const std::map<Hole*, int>& holeFlags, BoardDrawing& drawing);
    void writePass(int pass, BoardPassDrawing& drawing);
    // The hole outline lines of every valid hole (all) or of the listed ones.
    BoardHoleLines collectHoleContourLines(bool flipped, const std::vector<int>& ids);
    void writeHoleContourLines(const BoardHoleLines& lines, const std::vector<int>& ids);
    void colourRange(const EdgeMeshRange& range, int pass, const Ogre::ColourValue& colour);
    const TextureSettings& mainMapping() const;
    void pullShapeChanges();
    void markDrawingChanged();
    // Shared meshes: a pass whose drawing has a key draws the one mesh of that key through an entity
    // of its own; before colouring its vertices a board takes a copy of a mesh others draw too.
    bool writeSharedPass(int pass, BoardPassDrawing& drawing);
    void takeOwnMesh(int pass);
    // The pass's entity destroyed and its mesh released (removed once no board draws it).
    void dropPassMesh(int pass);
    Ogre::Entity* createPassEntity(const Ogre::MeshPtr& mesh);
    void keepRanges(int pass, BoardPassDrawing& drawing);

    BoardNodeShape m_shape{*this};
    BoardMaterials m_materials;
    bool m_hidden = false;
    bool m_selected = false;
    bool m_editingActive = false;
    uint64_t m_drawingVersion = 0;
    Ogre::Entity* m_entities[2] = {nullptr, nullptr};
    Ogre::MeshPtr m_meshes[2];
    uint64_t m_sharedKeys[2] = {0, 0};
    Ogre::Entity* m_holeOutlineEntity = nullptr;
    Ogre::MeshPtr m_holeOutlineMesh;
    Ogre::Entity* m_selectedHoleOutlineEntity = nullptr;
    Ogre::MeshPtr m_selectedHoleOutlineMesh;
    SurfaceRange m_surfaceRanges[2][2];
    std::vector<EdgeMeshRange> m_edgeRanges[2];
};
