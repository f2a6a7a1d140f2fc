// An overlay element that draws, in viewport pixels with y up, straight lines and dimensions (two
// extension lines, a dimension line with arrowheads and a caption along it): the lines in one draw
// through its geometry renderable, the captions in one draw with the font's glyph texture.
#pragma once

#include "renderwindow/views/OgreDimensionOverlayRenderable.h"

#include <OGRE/OgreVector.h>
#include <OGRE/Overlay/OgreFont.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreUTFString.h>

#include <vector>

class OgreDimensionOverlayElement : public Ogre::OverlayContainer
{
  public:
    struct Line
    {
        Ogre::Vector2 start;
        Ogre::Vector2 end;
    };
    // p0 and p1 are the measured points, p2 and p3 the ends of the dimension line.
    struct Dimension
    {
        Ogre::Vector2 p0, p1, p2, p3;
        Ogre::UTFString caption;
        bool highlighted = false;
    };

    explicit OgreDimensionOverlayElement(const Ogre::String& name);
    ~OgreDimensionOverlayElement() override;

    void addLine(const Ogre::Vector2& start, const Ogre::Vector2& end);
    void addDimension(const Ogre::Vector2& p0, const Ogre::Vector2& p1, const Ogre::Vector2& p2,
                      const Ogre::Vector2& p3, const Ogre::UTFString& caption, bool highlighted);
    void clear();
    const std::vector<Line>& getLines() const { return m_lines; }
    const std::vector<Dimension>& getDimensions() const { return m_dimensions; }

    // Throws Ogre::ItemIdentityException for an unknown font and keeps no font then.
    void setFontName(const Ogre::String& name);
    const Ogre::FontPtr& getFont() const { return m_font; }
    void setCharHeight(float height);
    float getCharHeight() const { return m_charHeight; }
    // 0 takes the width of the digit zero at the next layout.
    void setSpaceWidth(float width);
    float getSpaceWidth() const { return m_spaceWidth; }
    void setTextColour(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& getTextColour() const { return m_textColour; }
    void setLineColour(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& getLineColour() const { return m_lineColour; }
    void setHighlightColour(const Ogre::ColourValue& colour);
    const Ogre::ColourValue& getHighlightColour() const { return m_highlightColour; }
    void setExtensionOvershoot(int pixels) { m_extensionOvershoot = pixels; }
    void setTextOffset(int pixels) { m_textOffset = pixels; }
    void setArrowSize(int pixels) { m_arrowSize = pixels; }
    void setLineWidth(int pixels) { m_lineWidth = pixels; }
    int getArrowSize() const { return m_arrowSize; }

    // What the last layout wrote: text vertices and solid triangles.
    size_t getTextVertexCount() const { return mRenderOp.vertexData ? mRenderOp.vertexData->vertexCount : 0; }
    int getTextCapacity() const { return m_textCapacity; }
    OgreDimensionOverlayRenderable& geometry() { return m_geometry; }

    // Ogre's element interface.
    void initialise() override;
    const Ogre::String& getTypeName() const override;
    void setColour(const Ogre::ColourValue& colour) override;
    const Ogre::ColourValue& getColour() const override { return m_lineColour; }
    void _update() override;
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void getRenderOperation(Ogre::RenderOperation& op) override { op = mRenderOp; }
    void getWorldTransforms(Ogre::Matrix4* xform) const override { *xform = m_transform; }

  protected:
    void updatePositionGeometry() override;
    void updateTextureGeometry() override {}

  private:
    void ensureCapacity();
    void updateColours();

    Ogre::RenderOperation mRenderOp;
    OgreDimensionOverlayRenderable m_geometry;
    Ogre::Matrix4 m_transform = Ogre::Matrix4::IDENTITY;
    std::vector<Line> m_lines;
    std::vector<Dimension> m_dimensions;
    Ogre::FontPtr m_font;
    float m_charHeight = 12.0f;
    float m_spaceWidth = 0.0f;
    int m_textCapacity = 0;
    int m_extensionOvershoot = 5;
    int m_textOffset = 0;
    int m_arrowSize = 15;
    int m_lineWidth = 2;
    Ogre::ColourValue m_textColour = Ogre::ColourValue::White;
    Ogre::ColourValue m_lineColour = Ogre::ColourValue::White;
    Ogre::ColourValue m_highlightColour{0.0f, 0.7f, 0.0f, 1.0f};
    bool m_coloursChanged = true;
};
