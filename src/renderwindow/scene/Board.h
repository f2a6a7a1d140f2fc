// The scene object of one board: a box whose two surfaces and four edges can be picked and
// highlighted one by one.
#pragma once

#include "renderwindow/scene/BoardMaterials.h"
#include "renderwindow/scene/BoardOutlineEdits.h"
#include "renderwindow/scene/BoardShape.h"
#include "renderwindow/scene/Object.h"

class EngineMaterial;

class Board : public Object
{
    Q_OBJECT

  public:
    // size in model axes; orientation is the axis of size that is the board's thickness.
    Board(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size, int orientation,
          const Ogre::ColourValue& colour = Ogre::ColourValue(0.85f, 0.7f, 0.5f, 1.0f));

    std::string getTypeName() const override { return "Board"; }
    int getOrientation() const { return m_orientation; }
    Ogre::Vector3 getSize() const override { return m_size; }
    bool isValid() const { return m_entity != nullptr; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

    bool isSlanted(bool includeArc) const override;
    void setSlanting(float angle, float arc);

    // The edge (0-3) or surface (0-1) whose index range holds a hit triangle's position, or -1.
    int getEdgeAtTriangle(int position, int subMesh) const override;
    int getSurfaceAtTriangle(int position, int subMesh) const override;
    void setEdgeHighlight(int edge, bool on, const Ogre::ColourValue& colour) override;
    void setSurfaceHighlight(int surface, bool on, const Ogre::ColourValue& colour) override;

    EngineMaterial* getMaterial() const { return m_material; }

    // The board's data that needs no display: outline, size by orientation (0 thickness along the
    // height, 1 along the width, 2 along the depth), slanting, holes, planes; and its texture mappings
    // with their overrides.
    BoardShape& getShape() { return m_shape; }
    const BoardShape& getShape() const { return m_shape; }
    BoardMaterials& getMaterials() { return m_materials; }
    // The outline editor's edits with their change records, on this board's outline.
    BoardOutlineEdits outlineEdits() { return BoardOutlineEdits(m_shape.getOuterContour()); }

  private:
    void colourFace(int face, const Ogre::ColourValue& colour);

    int m_orientation;
    bool m_hidden = false;
    float m_slantAngle = 0.0f;
    float m_arc = 0.0f;
    EngineMaterial* m_material = nullptr;
    BoardShape m_shape;
    BoardMaterials m_materials;
};
