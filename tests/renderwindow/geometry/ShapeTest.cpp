// Intersection shapes: edge lists, mesh against mesh, transforms and combined shapes.
#include "CombinedShape.h"
#include "MeshShape.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Ogre::Vector3;

namespace
{
// Copies both lists into fresh arrays and passes those to the MeshShape, so the mesh never points
// into the caller's vectors, which are often temporaries. The caller owns the returned shape.
MeshShape* makeMesh(const std::vector<Vector3>& vertices, const std::vector<int>& indices)
{
    auto* v = new Vector3[vertices.size()];
    std::copy(vertices.begin(), vertices.end(), v);
    auto* i = new int[indices.size()];
    std::copy(indices.begin(), indices.end(), i);
    return new MeshShape(v, int(vertices.size()), i, int(indices.size()));
}

MeshShape* box(const Vector3& lo, const Vector3& hi)
{
    std::vector<Vector3> v;
    // The bits of k choose the corner: bit 0 takes x, bit 1 y and bit 2 z from hi, so k = 5 is
    // (hi.x, lo.y, hi.z).
    for (int k = 0; k < 8; ++k)
        v.emplace_back(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z);
    // Two triangles a side, wound to face outwards. The first pair joins the corners with bit 2
    // clear, which is the side z = lo.z.
    const std::vector<int> faces{0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return makeMesh(v, faces);
}

// A single triangle in the plane z = 0 and a stick along z through a point of it.
MeshShape* triangle()
{
    return makeMesh({{0, 0, 0}, {9, 0, 0}, {0, 9, 0}}, {0, 1, 2});
}
// The second and third points coincide, so the triangle has no area and acts as a line from z = -1
// to z = 1.
MeshShape* stick(float x, float y)
{
    return makeMesh({{x, y, -1}, {x, y, 1}, {x, y, 1}}, {0, 1, 2});
}
} // namespace

TEST(Shape, EdgeLists)
{
    std::unique_ptr<MeshShape> tetrahedron(
        makeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0}));
    EXPECT_EQ(tetrahedron->getEdgeCount(), 6);
    std::unique_ptr<MeshShape> closedBox(box({0, 0, 0}, {1, 1, 1}));
    // 12 triangles have 36 sides, shared in pairs: the 12 box edges and 6 face diagonals remain.
    EXPECT_EQ(closedBox->getEdgeCount(), 18);
    for (int e = 1; e < closedBox->getEdgeCount(); ++e)
        EXPECT_LT(closedBox->getEdges()[e - 1], closedBox->getEdges()[e]); // sorted, unique
}

TEST(Shape, MeshAgainstMesh)
{
    std::unique_ptr<MeshShape> a(box({0, 0, 0}, {1, 1, 1}));
    std::unique_ptr<MeshShape> touching(box({1, 0, 0}, {2, 1, 1}));
    EXPECT_FALSE(a->crosses(*touching));

    std::unique_ptr<MeshShape> plate(triangle());
    std::unique_ptr<MeshShape> inside(stick(2, 2));
    // Pierces the triangle 0.0005 from its side y = 0, which is less than the tolerance of 0.001,
    // so it must not count as a hit.
    std::unique_ptr<MeshShape> nearSide(stick(2, 0.0005f));
    EXPECT_TRUE(inside->intersects(*plate, 0.001f));
    EXPECT_FALSE(nearSide->intersects(*plate, 0.001f));
    // One-sided: the plate's edges do not pierce the stick's degenerate triangle.
    EXPECT_FALSE(plate->intersects(*inside, 0.001f));

    CombinedShape combined;
    EXPECT_FALSE(inside->intersects(combined, 0.001f)); // another kind
}

TEST(Shape, SetTransformClampsSmallCoordinates)
{
    std::unique_ptr<MeshShape> m(makeMesh({{-5, 2, 0.0005f}, {1, 1, 1}, {2, 2, 2}}, {0, 1, 2}));
    m->setTransform(Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    // Both the negative x and the z of 0.0005 become exactly 0.
    EXPECT_EQ(m->getVertices()[0], Vector3(0, 2, 0));
    Ogre::Matrix4 shift;
    shift.makeTrans(Vector3(-3, 0, 0));
    m->transformByMatrix(shift);
    EXPECT_EQ(m->getVertices()[1], Vector3(-2, 1, 1)); // no clamping here
}

TEST(Shape, CombinedShapeNamesAndDump)
{
    CombinedShape combined;
    combined.addShape(box({0, 0, 0}, {1, 1, 1}), "Edge0");
    auto* nested = new CombinedShape;
    nested->addShape(triangle());
    combined.addShape(nested);
    combined.addShape(box({5, 5, 5}, {6, 6, 6}), "Surface0");
    EXPECT_EQ(combined.getShapeCount(), 3);
    EXPECT_EQ(combined.findShape("Edge0"), combined.getShape(0));
    EXPECT_EQ(combined.findShape("Surface0"), combined.getShape(2));
    EXPECT_EQ(combined.findShape("Edge1"), nullptr);
    // The nested triangle supplies x and y (9, 9, 0) and the last box supplies z, so nested
    // members count too.
    EXPECT_EQ(combined.getBoundingBox().getMaximum(), Vector3(9, 9, 6));

    std::unique_ptr<MeshShape> probe(stick(2, 2));
    EXPECT_TRUE(combined.intersects(*probe, 0.001f) == false); // members' edges against the stick
    EXPECT_TRUE(probe->intersects(*static_cast<CombinedShape*>(combined.getShape(1))->getShape(0), 0.001f));

    QTemporaryDir folder;
    combined.dumpMeshes(folder.path().toStdString());
    EXPECT_TRUE(QDir(folder.path()).exists("mesh0.obj"));
    // Files are numbered by member position. The nested shape at 1 writes none, yet the box after
    // it keeps number 2.
    EXPECT_FALSE(QDir(folder.path()).exists("mesh1.obj"));
    EXPECT_TRUE(QDir(folder.path()).exists("mesh2.obj"));
    QFile file(folder.path() + "/mesh0.obj");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString obj = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(obj.startsWith("v 0 0 0\n"));
    // OBJ indices start at 1, so the first triangle 0 2 3 is written as 1 3 4.
    EXPECT_TRUE(obj.contains("\n\nf 1// 3// 4//\n"));

    // Removal hands the shape back to the caller, and its name goes with it.
    std::unique_ptr<Shape> taken(combined.removeShape(0));
    EXPECT_EQ(combined.findShape("Edge0"), nullptr);
    EXPECT_EQ(combined.getShapeCount(), 2);
}
