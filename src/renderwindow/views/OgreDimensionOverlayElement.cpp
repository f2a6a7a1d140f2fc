#include "renderwindow/views/OgreDimensionOverlayElement.h"

#include "renderwindow/views/PackedColour.h"

#include "appcore/StaticData.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

namespace
{
constexpr unsigned short kPositionTexSource = 0;
constexpr unsigned short kColourSource = 1;

bool endsLine(Ogre::UTFString::unicode_char c)
{
    return c == 13 || c == 10 || c == 133;
}

// A quad A, B, C, D as the triangles A, B, C and C, B, D.
void writeQuad(float*& out, const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c,
               const Ogre::Vector2& d)
{
    for (const Ogre::Vector2* p : {&a, &b, &c, &c, &b, &d})
    {
        *out++ = p->x;
        *out++ = p->y;
        *out++ = -1.0f;
    }
}

void writeTriangle(float*& out, const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c)
{
    for (const Ogre::Vector2* p : {&a, &b, &c})
    {
        *out++ = p->x;
        *out++ = p->y;
        *out++ = -1.0f;
    }
}
} // namespace

OgreDimensionOverlayElement::OgreDimensionOverlayElement(const Ogre::String& name)
    : Ogre::OverlayContainer(name)
{
}

OgreDimensionOverlayElement::~OgreDimensionOverlayElement()
{
    delete mRenderOp.vertexData;
}

const Ogre::String& OgreDimensionOverlayElement::getTypeName() const
{
    static const Ogre::String name = statics::kDimensionOverlayType;
    return name;
}

void OgreDimensionOverlayElement::initialise()
{
    const bool first = !mInitialised;
    Ogre::OverlayContainer::initialise();
    if (!first)
        return;
    mRenderOp.vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
    declaration->addElement(kPositionTexSource, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(kPositionTexSource, sizeof(float) * 3, Ogre::VET_FLOAT2,
                            Ogre::VES_TEXTURE_COORDINATES, 0);
    declaration->addElement(kColourSource, 0, packedColourType(), Ogre::VES_DIFFUSE);
    mRenderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.useIndexes = false;
    mRenderOp.vertexData->vertexStart = 0;
    mRenderOp.vertexData->vertexCount = 0;
    m_geometry.initialise();
    mInitialised = true;
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::addLine(const Ogre::Vector2& start, const Ogre::Vector2& end)
{
    m_lines.push_back({start, end});
    m_coloursChanged = true;
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::addDimension(const Ogre::Vector2& p0, const Ogre::Vector2& p1,
                                               const Ogre::Vector2& p2, const Ogre::Vector2& p3,
                                               const Ogre::UTFString& caption, bool highlighted)
{
    m_dimensions.push_back({p0, p1, p2, p3, caption, highlighted});
    mGeomPositionsOutOfDate = true;
    m_coloursChanged = true;
}

void OgreDimensionOverlayElement::clear()
{
    m_lines.clear();
    m_dimensions.clear();
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::setFontName(const Ogre::String& name)
{
    m_font = Ogre::FontManager::getSingleton().getByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!m_font)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + name,
                    "OgreDimensionOverlayElement::setFontName");
    m_font->load();
    mMaterial = m_font->getMaterial();
    if (mMaterial)
    {
        Ogre::Pass* pass = mMaterial->getTechnique(0)->getPass(0);
        pass->setDepthCheckEnabled(false);
        pass->setLightingEnabled(false);
    }
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::setCharHeight(float height)
{
    m_charHeight = height;
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::setSpaceWidth(float width)
{
    m_spaceWidth = width;
    mGeomPositionsOutOfDate = true;
}

void OgreDimensionOverlayElement::setTextColour(const Ogre::ColourValue& colour)
{
    m_textColour = colour;
    m_coloursChanged = true;
}

void OgreDimensionOverlayElement::setLineColour(const Ogre::ColourValue& colour)
{
    m_lineColour = colour;
    m_coloursChanged = true;
}

void OgreDimensionOverlayElement::setHighlightColour(const Ogre::ColourValue& colour)
{
    m_highlightColour = colour;
    m_coloursChanged = true;
}

void OgreDimensionOverlayElement::setColour(const Ogre::ColourValue& colour)
{
    setTextColour(colour);
    setLineColour(colour);
}

void OgreDimensionOverlayElement::_update()
{
    Ogre::OverlayContainer::_update();
    if (m_coloursChanged && mInitialised)
    {
        updateColours();
        m_coloursChanged = false;
    }
}

void OgreDimensionOverlayElement::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (!mVisible || !mInitialised)
        return;
    queue->addRenderable(this, Ogre::RENDER_QUEUE_OVERLAY, mZOrder);
    queue->addRenderable(&m_geometry, Ogre::RENDER_QUEUE_OVERLAY, mZOrder);
}

void OgreDimensionOverlayElement::ensureCapacity()
{
    int characters = 0;
    for (const Dimension& dimension : m_dimensions)
        characters += int(dimension.caption.size());
    if (m_textCapacity == 0 && characters == 0)
        characters = 12;
    if (m_textCapacity < characters)
    {
        Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
        Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
        Ogre::VertexBufferBinding* binding = mRenderOp.vertexData->vertexBufferBinding;
        const size_t vertices = size_t(characters) * 6;
        binding->setBinding(kPositionTexSource, buffers.createVertexBuffer(
                                                    declaration->getVertexSize(kPositionTexSource), vertices,
                                                    Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
        binding->setBinding(kColourSource,
                            buffers.createVertexBuffer(declaration->getVertexSize(kColourSource), vertices,
                                                       Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
        m_textCapacity = characters;
        m_coloursChanged = true;
    }
    mRenderOp.vertexData->vertexCount = size_t(std::max(characters, 0)) * 6;
    const int triangles = 8 * int(m_dimensions.size()) + 2 * int(m_lines.size());
    if (m_geometry.ensureCapacity(triangles))
        m_coloursChanged = true;
}

void OgreDimensionOverlayElement::updatePositionGeometry()
{
    if (!m_font || !mInitialised)
        return;
    ensureCapacity();
    const Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float w = float(std::max(1, overlays.getViewportWidth()));
    const float h = float(std::max(1, overlays.getViewportHeight()));
    // Pixels with the origin at the bottom-left corner to clip space.
    m_transform = Ogre::Matrix4::IDENTITY;
    m_transform.setScale(Ogre::Vector3(2.0f / w, 2.0f / h, 1.0f));
    m_transform.setTrans(Ogre::Vector3(-1.0f, -1.0f, 0.0f));
    m_geometry.setTransform(m_transform);

    if (m_spaceWidth == 0.0f)
        m_spaceWidth = m_font->getGlyphAspectRatio('0') * m_charHeight;
    const float hw = float(m_lineWidth) * 0.5f;
    const float ov = float(m_extensionOvershoot);
    const float as = float(m_arrowSize);

    Ogre::RenderOperation& solid = m_geometry.renderOperation();
    Ogre::HardwareVertexBufferSharedPtr solidBuffer =
        solid.vertexData->vertexBufferBinding->getBuffer(OgreDimensionOverlayRenderable::PositionSource);
    auto* const solidStart = static_cast<float*>(solidBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    float* out = solidStart;

    for (const Line& line : m_lines)
    {
        const Ogre::Vector2 n = (line.start - line.end).normalisedCopy().perpendicular();
        writeQuad(out, line.start + n * hw, line.start - n * hw, line.end + n * hw, line.end - n * hw);
    }

    Ogre::HardwareVertexBufferSharedPtr textBuffer =
        mRenderOp.vertexData->vertexBufferBinding->getBuffer(kPositionTexSource);
    auto* text = static_cast<float*>(textBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    size_t textVertices = mRenderOp.vertexData->vertexCount;

    for (const Dimension& dim : m_dimensions)
    {
        const Ogre::Vector2 b = (dim.p2 - dim.p0).normalisedCopy();
        const Ogre::Vector2 c = (dim.p2 - dim.p3).normalisedCopy();
        const float length = (dim.p2 - dim.p3).length();
        const Ogre::Vector2 m = (dim.p2 + dim.p3) * 0.5f;
        writeQuad(out, dim.p2 + c * hw + b * ov, dim.p2 - c * hw + b * ov, dim.p0 + c * hw, dim.p0 - c * hw);
        const Ogre::Vector2 b2 = (dim.p3 - dim.p1).normalisedCopy();
        writeQuad(out, dim.p3 + c * hw + b2 * ov, dim.p3 - c * hw + b2 * ov, dim.p1 + c * hw,
                  dim.p1 - c * hw);
        const bool arrows = as * 2.5f < length;
        const Ogre::Vector2 shorten = arrows ? c * as * 0.5f : Ogre::Vector2::ZERO;
        writeQuad(out, dim.p2 + b2 * hw - shorten, dim.p2 - b2 * hw - shorten, dim.p3 + b2 * hw + shorten,
                  dim.p3 - b2 * hw + shorten);
        if (arrows)
        {
            writeTriangle(out, dim.p2, dim.p2 - c * as + b2 * (as / 4), dim.p2 - c * as - b2 * (as / 4));
            writeTriangle(out, dim.p3, dim.p3 + c * as + b2 * (as / 4), dim.p3 + c * as - b2 * (as / 4));
        }
        else
        {
            writeTriangle(out, dim.p2, dim.p2, dim.p2);
            writeTriangle(out, dim.p3, dim.p3, dim.p3);
        }

        // Caption in a frame along the dimension line, first line just above it.
        const Ogre::Vector2 d = -c;
        auto place = [&](float x, float y)
        { return m + Ogre::Vector2(d.x * x - d.y * y, d.y * x + d.x * y); };
        auto lineWidth = [&](Ogre::UTFString::const_iterator from)
        {
            float width = 0.0f;
            for (auto i = from; i != dim.caption.end(); i.moveNext())
            {
                const Ogre::UTFString::unicode_char ch = i.getCharacter();
                if (endsLine(ch))
                    break;
                width += ch == ' ' ? m_spaceWidth : m_font->getGlyphAspectRatio(ch) * m_charHeight;
            }
            return width;
        };
        float top = float(m_textOffset) + m_charHeight;
        bool newLine = true;
        float x = 0.0f;
        for (auto i = dim.caption.begin(); i != dim.caption.end(); i.moveNext())
        {
            if (newLine)
            {
                x = -lineWidth(i) / 2.0f;
                newLine = false;
            }
            const Ogre::UTFString::unicode_char ch = i.getCharacter();
            if (endsLine(ch))
            {
                if (ch == 13)
                {
                    auto next = i;
                    next.moveNext();
                    if (next != dim.caption.end() && next.getCharacter() == 10)
                    {
                        i = next;
                        textVertices -= 6;
                    }
                }
                top -= m_charHeight;
                newLine = true;
                textVertices -= 6;
                continue;
            }
            if (ch == ' ')
            {
                x += m_spaceWidth;
                textVertices -= 6;
                continue;
            }
            const float width = m_font->getGlyphAspectRatio(ch) * m_charHeight;
            const Ogre::Font::UVRect& uv = m_font->getGlyphTexCoords(ch);
            const Ogre::Vector2 topLeft = place(x, top);
            const Ogre::Vector2 bottomLeft = place(x, top - m_charHeight);
            const Ogre::Vector2 topRight = place(x + width, top);
            const Ogre::Vector2 bottomRight = place(x + width, top - m_charHeight);
            auto vertex = [&](const Ogre::Vector2& p, float u, float v)
            {
                *text++ = p.x;
                *text++ = p.y;
                *text++ = -1.0f;
                *text++ = u;
                *text++ = v;
            };
            vertex(topLeft, uv.left, uv.top);
            vertex(bottomLeft, uv.left, uv.bottom);
            vertex(topRight, uv.right, uv.top);
            vertex(topRight, uv.right, uv.top);
            vertex(bottomLeft, uv.left, uv.bottom);
            vertex(bottomRight, uv.right, uv.bottom);
            x += width;
        }
    }
    textBuffer->unlock();
    mRenderOp.vertexData->vertexCount = textVertices;
    const size_t written = size_t(out - solidStart) / 3;
    solidBuffer->unlock();
    solid.vertexData->vertexCount = written;
}

void OgreDimensionOverlayElement::updateColours()
{
    Ogre::RenderOperation& solid = m_geometry.renderOperation();
    if (!solid.vertexData)
        return;
    const uint32_t line = packedColour(m_lineColour);
    const uint32_t highlight = packedColour(m_highlightColour);
    Ogre::HardwareVertexBufferSharedPtr colours =
        solid.vertexData->vertexBufferBinding->getBuffer(OgreDimensionOverlayRenderable::ColourSource);
    auto* values = static_cast<uint32_t*>(colours->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    const size_t capacity = size_t(m_geometry.getCapacity()) * 3;
    for (size_t i = 0; i < capacity; ++i)
        values[i] = line;
    size_t at = m_lines.size() * 6;
    for (const Dimension& dimension : m_dimensions)
    {
        for (size_t k = 0; k < 24 && at + k < capacity; ++k)
            values[at + k] = dimension.highlighted ? highlight : line;
        at += 24;
    }
    colours->unlock();

    if (!mRenderOp.vertexData || m_textCapacity == 0)
        return;
    Ogre::HardwareVertexBufferSharedPtr textColours =
        mRenderOp.vertexData->vertexBufferBinding->getBuffer(kColourSource);
    auto* textValues = static_cast<uint32_t*>(textColours->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    const uint32_t textColour = packedColour(m_textColour);
    for (size_t i = 0; i < size_t(m_textCapacity) * 6; ++i)
        textValues[i] = textColour;
    textColours->unlock();
}
