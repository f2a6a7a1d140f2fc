// The flat record entities: defaults, code limits, copies, import preparation, and every record saved,
// read back and compared field by field on a database built from the schema.
#include "TestDatabase.h"
#include "TestImportNameMap.h"
#include "codes/KindValue.h"

#include "dataaccess/CContouringService.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CEdgingService.h"
#include "dataaccess/CJoineryService.h"
#include "dataaccess/CMachinesService.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CPersonnelService.h"
#include "dataaccess/CSoftwareUserService.h"
#include "dataaccess/CTextureService.h"
#include "dataaccess/CWallService.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CCustomerInfo.h"
#include "model/CEdging.h"
#include "model/CEntityFactory.h"
#include "model/CJoinery.h"
#include "model/CMachines.h"
#include "model/CMaterial.h"
#include "model/CPersonnel.h"
#include "model/CSoftwareUser.h"
#include "model/CTexture.h"
#include "model/CWall.h"
#include "model/ImportNameMapHooks.h"

#include "dataaccess/ItemIdentifier.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Checks the flat records in two groups, one with a database and one without. The tests on this
// fixture fill a record and pass it to roundTrip with two callbacks, one that compares two records
// and one that changes the first; roundTrip then takes it through insert, read, update, read and
// delete. Textures follow a path of their own, because only their service writes them. The
// remaining tests work in memory on setters, defaults, clones, import preparation, deletion of
// unstored records and the entity factory. Two helpers replace process-wide state, the Qt message
// handler and the import hooks, and that state has to be put back after use.
class RecordEntitiesTest : public ::testing::Test
{
  protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a database
    // that is not ready.
    void SetUp() override { ASSERT_TRUE(db.isReady()); }

    // Saves the record, reads it into a fresh object and compares; then updates it through a second
    // save and deletes it.
    template <class C, class Service>
    void roundTrip(C& original, Service* service, int parentId,
                   const std::function<void(const C&, const C&)>& same, const std::function<void(C&)>& change)
    {
        // Expects a record that is not stored yet, so that this save inserts it and puts the new
        // key into the object. A failed ASSERT leaves roundTrip only, so a test that calls it for
        // several records still goes on to the next one.
        ASSERT_TRUE(original.save(&db, parentId, EntityType::Assembly));
        const int id = original.getDatabaseId();
        ASSERT_GT(id, 0);
        // Each read goes into a new object, so a value that the service fails to load shows up as
        // a default instead of surviving from an earlier step.
        C loaded;
        ASSERT_TRUE(service->getById(&db, id, loaded));
        EXPECT_EQ(loaded.getDatabaseId(), id);
        same(original, loaded);

        // The change is made in memory only; the second save has to carry it to the same row,
        // which the read into updated then confirms.
        change(original);
        ASSERT_TRUE(original.save(&db, parentId, EntityType::Assembly));
        EXPECT_EQ(original.getDatabaseId(), id) << "a stored record is updated, not inserted again";
        C updated;
        ASSERT_TRUE(service->getById(&db, id, updated));
        same(original, updated);

        // The result of the delete alone would not show that the row is gone, so the same id is
        // read once more and must not be found.
        EXPECT_TRUE(original.deleteFromDatabase(&db));
        C gone;
        EXPECT_FALSE(service->getById(&db, id, gone));
    }

    // gtest builds a new fixture object for each test, so each test works with a TestDatabase
    // object of its own.
    TestDatabase db;
};

// Gives a small but real PNG, three by two pixels in one colour. The fill is needed because a new
// QImage has undefined pixels, which would make the bytes vary between runs.
QByteArray pngBytes(QRgb colour)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Collects the warnings logged while it lives.
class WarningCatcher
{
  public:
    // Qt takes a plain function as handler, with no room for an object pointer, so the messages
    // are kept in a static list. The constructor empties that list, which means a second catcher
    // created while the first still lives would wipe what the first had collected. The destructor
    // puts the previous handler back.
    WarningCatcher() { s_messages.clear(), m_previous = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    const QStringList& messages() const { return s_messages; }

  private:
    // Messages of other types are dropped and nothing is passed on to the previous handler, so
    // ordinary log output is silent while a catcher lives.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_messages << message;
    }
    static QStringList s_messages;
    QtMessageHandler m_previous;
};
QStringList WarningCatcher::s_messages;
} // namespace

TEST_F(RecordEntitiesTest, CustomerRoundTrip)
{
    CCustomerInfo customer;
    customer.setName("Hallam & Sons");
    customer.setAddress("12 Mill Lane");
    customer.setCity("Tarnwick");
    customer.setState("North Riding");
    customer.setPostalCode("TW1 4QX");
    customer.setPhone("+44 1632 960123");
    customer.setFax("+44 1632 960124");
    customer.setEmail("orders@hallam.example");
    // The name holds an ampersand, and the change gives the city a letter outside ASCII and double
    // quotes. The update therefore also checks that such text passes through the SQL and back
    // without being altered.
    roundTrip<CCustomerInfo>(
        customer, CDatabaseServiceManager::CustomerInfoService(), 0,
        [](const CCustomerInfo& a, const CCustomerInfo& b)
        {
            EXPECT_EQ(a.getName(), b.getName());
            EXPECT_EQ(a.getAddress(), b.getAddress());
            EXPECT_EQ(a.getCity(), b.getCity());
            EXPECT_EQ(a.getState(), b.getState());
            EXPECT_EQ(a.getPostalCode(), b.getPostalCode());
            EXPECT_EQ(a.getPhone(), b.getPhone());
            EXPECT_EQ(a.getFax(), b.getFax());
            EXPECT_EQ(a.getEmail(), b.getEmail());
        },
        [](CCustomerInfo& c) { c.setCity("Øresund \"Ny\" By"); });
}

// Neither record has a field for its owner, so the parent id 99 must leave no trace. The edging
// has material id 14, and the comparison would fail if the parent's id were stored in that field.
TEST_F(RecordEntitiesTest, EdgingAndContouringRoundTripIgnoringTheParent)
{
    CEdging edging;
    edging.setMaterialId(14);
    edging.setValue(0.75);
    roundTrip<CEdging>(
        edging, CDatabaseServiceManager::EdgingService(), 99,
        [](const CEdging& a, const CEdging& b)
        {
            EXPECT_EQ(a.getMaterialId(), b.getMaterialId());
            EXPECT_DOUBLE_EQ(a.getValue(), b.getValue());
        },
        [](CEdging& e) { e.setValue(2.5); });

    CContouring contouring;
    contouring.setFirstReal(1.25);
    contouring.setNotes("Cove on the front rim");
    // Four parameters go in first and the change then passes an empty list, while a new contouring
    // starts with three zeros. The load therefore has to replace the whole list, including its
    // length, and not just overwrite the values that are already there.
    contouring.setParameters({6.35, 3.175, 45.0, 0.5});
    contouring.setMachine(1);
    contouring.setContourType(kindValue(eContouringType::VGroove));
    contouring.setHorizontalOffset(10.0);
    contouring.setLength(20.0);
    contouring.setFlippedX(true);
    contouring.setFlippedY(true);
    roundTrip<CContouring>(
        contouring, CDatabaseServiceManager::ContouringService(), 99,
        [](const CContouring& a, const CContouring& b)
        {
            EXPECT_DOUBLE_EQ(a.getFirstReal(), b.getFirstReal());
            EXPECT_EQ(a.getNotes(), b.getNotes());
            EXPECT_EQ(a.getParameters(), b.getParameters());
            EXPECT_EQ(a.getMachine(), b.getMachine());
            EXPECT_EQ(a.getContourType(), b.getContourType());
            EXPECT_DOUBLE_EQ(a.getHorizontalOffset(), b.getHorizontalOffset());
            EXPECT_DOUBLE_EQ(a.getLength(), b.getLength());
            EXPECT_EQ(a.isFlippedX(), b.isFlippedX());
            EXPECT_EQ(a.isFlippedY(), b.isFlippedY());
        },
        [](CContouring& c) { c.setParameters({}); });
}

// The owner ids set beforehand, 5 for the point and 3 for the wall, must give way to the parent
// ids 31 and 12 passed to save. As original and loaded record are compared too, save has to update
// the object in memory as well as the row.
TEST_F(RecordEntitiesTest, ControlPointAndWallStoreTheirParentsId)
{
    CControlPoint point;
    point.setBoardId(5);
    point.setX(12.5);
    point.setY(-3.25);
    point.setTangent1X(1.0);
    point.setTangent1Y(2.0);
    point.setTangent2X(3.0);
    point.setTangent2Y(4.0);
    point.setHasTangent1(true);
    point.setHasTangent2(true);
    roundTrip<CControlPoint>(
        point, CDatabaseServiceManager::ControlPointService(), 31,
        [](const CControlPoint& a, const CControlPoint& b)
        {
            EXPECT_EQ(b.getBoardId(), 31);
            EXPECT_EQ(a.getBoardId(), b.getBoardId());
            EXPECT_DOUBLE_EQ(a.getX(), b.getX());
            EXPECT_DOUBLE_EQ(a.getY(), b.getY());
            EXPECT_DOUBLE_EQ(a.getTangent1X(), b.getTangent1X());
            EXPECT_DOUBLE_EQ(a.getTangent1Y(), b.getTangent1Y());
            EXPECT_DOUBLE_EQ(a.getTangent2X(), b.getTangent2X());
            EXPECT_DOUBLE_EQ(a.getTangent2Y(), b.getTangent2Y());
            EXPECT_EQ(a.hasTangent1(), b.hasTangent1());
            EXPECT_EQ(a.hasTangent2(), b.hasTangent2());
        },
        [](CControlPoint& p) { p.setHasTangent1(false); });

    CWall wall;
    wall.setProjectId(3);
    wall.setStartWidth(0.0);
    wall.setStartDepth(10.5);
    wall.setEndWidth(3000.0);
    wall.setEndDepth(10.5);
    wall.setName("North wall");
    wall.setNotes("Window at 1200");
    roundTrip<CWall>(
        wall, CDatabaseServiceManager::WallService(), 12,
        [](const CWall& a, const CWall& b)
        {
            EXPECT_EQ(b.getProjectId(), 12);
            EXPECT_EQ(a.getProjectId(), b.getProjectId());
            EXPECT_DOUBLE_EQ(a.getStartWidth(), b.getStartWidth());
            EXPECT_DOUBLE_EQ(a.getStartDepth(), b.getStartDepth());
            EXPECT_DOUBLE_EQ(a.getEndWidth(), b.getEndWidth());
            EXPECT_DOUBLE_EQ(a.getEndDepth(), b.getEndDepth());
            EXPECT_EQ(a.getName(), b.getName());
            EXPECT_EQ(a.getNotes(), b.getNotes());
        },
        [](CWall& w) { w.setName("East wall"); });
}

// All the codes lie within the limits the setters enforce, so what is stored is what was set.
// Metrics is set to 0 because a new material starts with 1, and the negative stock shows that the
// count on hand keeps its sign.
TEST_F(RecordEntitiesTest, MaterialRoundTrip)
{
    CMaterial material;
    material.setMaterialGroup(1);
    material.setMaterialType(2);
    material.setName("Walnut banding 22mm");
    material.setGrainDirection(2);
    material.setTextureId(7);
    material.setTransparency(35);
    material.setMetrics(0);
    const double size[3] = {0.6, 22.0, 50000.0};
    material.setSize(size);
    material.setUnits(2);
    material.setCostPerUnits(48.9);
    material.setCurrencyUnits(3);
    material.setCostUpdateDate(QDate(2026, 11, 30));
    material.setUnitsOnHand(-2);
    material.setSupplier("Brennan Timber");
    material.setNotes("Pre-glued");
    roundTrip<CMaterial>(
        material, CDatabaseServiceManager::MaterialService(), 0,
        [](const CMaterial& a, const CMaterial& b)
        {
            EXPECT_EQ(a.getMaterialGroup(), b.getMaterialGroup());
            EXPECT_EQ(a.getMaterialType(), b.getMaterialType());
            EXPECT_EQ(a.getName(), b.getName());
            EXPECT_EQ(a.getGrainDirection(), b.getGrainDirection());
            EXPECT_EQ(a.getTextureId(), b.getTextureId());
            EXPECT_EQ(a.getTransparency(), b.getTransparency());
            EXPECT_EQ(a.getMetrics(), b.getMetrics());
            // getSize returns a pointer, so comparing the two results directly would compare
            // addresses; the three values have to be compared one by one.
            for (int i = 0; i < 3; ++i)
                EXPECT_DOUBLE_EQ(a.getSize()[i], b.getSize()[i]) << "size " << i;
            EXPECT_EQ(a.getUnits(), b.getUnits());
            EXPECT_DOUBLE_EQ(a.getCostPerUnits(), b.getCostPerUnits());
            EXPECT_EQ(a.getCurrencyUnits(), b.getCurrencyUnits());
            EXPECT_EQ(a.getCostUpdateDate(), b.getCostUpdateDate());
            EXPECT_EQ(a.getUnitsOnHand(), b.getUnitsOnHand());
            EXPECT_EQ(a.getSupplier(), b.getSupplier());
            EXPECT_EQ(a.getNotes(), b.getNotes());
        },
        [](CMaterial& m)
        {
            // The update goes back to the defaults, texture id 0 and a null date, so a stored
            // value must be cleared and the empty date must come back as null, not as some real
            // day.
            m.setTextureId(0);
            m.setCostUpdateDate(QDate());
        });
}

// The list of dimensions shrinks from four values to one, while a new joinery starts with three.
// The update must leave no old values behind the first.
TEST_F(RecordEntitiesTest, JoineryRoundTrip)
{
    CJoinery joinery;
    joinery.setLabel("J1");
    joinery.setFirstReal(0.5);
    joinery.setNotes("Stopped dado");
    joinery.setHorizontalOffset(15.0);
    joinery.setLength(300.0);
    joinery.setCenteredHorizontally(true);
    joinery.setCenteredVertically(true);
    joinery.setVerticalOffset(4.0);
    joinery.setHeight(8.0);
    joinery.setMachine(1);
    joinery.setJoineryType(kindValue(JoineryType::Miter));
    joinery.setDimensions({9.5, 6.0, 90.0, 1.5});
    roundTrip<CJoinery>(
        joinery, CDatabaseServiceManager::JoineryService(), 0,
        [](const CJoinery& a, const CJoinery& b)
        {
            EXPECT_EQ(a.getLabel(), b.getLabel());
            EXPECT_DOUBLE_EQ(a.getFirstReal(), b.getFirstReal());
            EXPECT_EQ(a.getNotes(), b.getNotes());
            EXPECT_DOUBLE_EQ(a.getHorizontalOffset(), b.getHorizontalOffset());
            EXPECT_DOUBLE_EQ(a.getLength(), b.getLength());
            EXPECT_EQ(a.isCenteredHorizontally(), b.isCenteredHorizontally());
            EXPECT_EQ(a.isCenteredVertically(), b.isCenteredVertically());
            EXPECT_DOUBLE_EQ(a.getVerticalOffset(), b.getVerticalOffset());
            EXPECT_DOUBLE_EQ(a.getHeight(), b.getHeight());
            EXPECT_EQ(a.getMachine(), b.getMachine());
            EXPECT_EQ(a.getJoineryType(), b.getJoineryType());
            EXPECT_EQ(a.getDimensions(), b.getDimensions());
        },
        [](CJoinery& j) { j.setDimensions({1.0}); });
}

TEST_F(RecordEntitiesTest, ShopRecordsRoundTrip)
{
    CPersonnel person;
    person.setName("Ada Finch");
    person.setHourlyCost(38.5);
    roundTrip<CPersonnel>(
        person, CDatabaseServiceManager::PersonnelService(), 0,
        [](const CPersonnel& a, const CPersonnel& b)
        {
            EXPECT_EQ(a.getName(), b.getName());
            EXPECT_DOUBLE_EQ(a.getHourlyCost(), b.getHourlyCost());
        },
        [](CPersonnel& p) { p.setHourlyCost(40.0); });

    CMachines machine;
    machine.setName("Panel saw");
    machine.setHourlyCost(61.0);
    roundTrip<CMachines>(
        machine, CDatabaseServiceManager::MachinesService(), 0,
        [](const CMachines& a, const CMachines& b)
        {
            EXPECT_EQ(a.getName(), b.getName());
            EXPECT_DOUBLE_EQ(a.getHourlyCost(), b.getHourlyCost());
        },
        [](CMachines& m) { m.setName("CNC router"); });

    CSoftwareUser user;
    user.setName("R. Quill");
    user.setAddress("Unit 4, Tarn Works");
    user.setCity("Tarnwick");
    user.setState("NR");
    user.setPostalCode("TW2 1AA");
    user.setPhone("01632 960555");
    user.setFax("01632 960556");
    user.setEmail("shop@quill.example");
    user.setTaxpayerId("GB123456789");
    user.setCompany("Quill Joinery Ltd");
    roundTrip<CSoftwareUser>(
        user, CDatabaseServiceManager::SoftwareUserService(), 0,
        [](const CSoftwareUser& a, const CSoftwareUser& b)
        {
            EXPECT_EQ(a.getName(), b.getName());
            EXPECT_EQ(a.getAddress(), b.getAddress());
            EXPECT_EQ(a.getCity(), b.getCity());
            EXPECT_EQ(a.getState(), b.getState());
            EXPECT_EQ(a.getPostalCode(), b.getPostalCode());
            EXPECT_EQ(a.getPhone(), b.getPhone());
            EXPECT_EQ(a.getFax(), b.getFax());
            EXPECT_EQ(a.getEmail(), b.getEmail());
            EXPECT_EQ(a.getTaxpayerId(), b.getTaxpayerId());
            EXPECT_EQ(a.getCompany(), b.getCompany());
        },
        [](CSoftwareUser& u) { u.setCompany(""); });
}

// The entity's own save and delete refuse to work on a texture and report false; storing goes
// through TextureService. The test tries both refusals, the save before the texture has a row and
// the delete after it has one.
TEST_F(RecordEntitiesTest, TextureIsWrittenOnlyThroughItsServiceAndKeepsItsPictureBytes)
{
    CTexture texture;
    texture.setFileName("OakDark.jpg");
    texture.setName("Oak, dark");
    texture.setFactor1(1.5);
    texture.setFactor2(2.5);
    texture.setFactor3(0.25);
    const QByteArray picture = pngBytes(qRgb(120, 80, 40));
    texture.setImageData(picture);

    // This has to come before the service call below, which gives the texture an id; afterwards an
    // unchanged 0 could no longer be shown.
    EXPECT_FALSE(texture.save(&db, 0, EntityType::None));
    EXPECT_EQ(texture.getDatabaseId(), 0) << "the entity interface writes nothing";

    ASSERT_TRUE(CDatabaseServiceManager::TextureService()->save(&db, texture));
    ASSERT_GT(texture.getDatabaseId(), 0);
    CTexture loaded;
    ASSERT_TRUE(CDatabaseServiceManager::TextureService()->getById(&db, texture.getDatabaseId(), loaded));
    EXPECT_EQ(loaded.getFileName(), texture.getFileName());
    EXPECT_EQ(loaded.getName(), texture.getName());
    EXPECT_DOUBLE_EQ(loaded.getFactor1(), 1.5);
    EXPECT_DOUBLE_EQ(loaded.getFactor2(), 2.5);
    EXPECT_DOUBLE_EQ(loaded.getFactor3(), 0.25);
    // The picture is compared byte for byte, so a service that decoded the image and encoded it
    // again could fail here even if the pixels stayed the same.
    EXPECT_EQ(loaded.getImageData(), picture);

    EXPECT_FALSE(loaded.deleteFromDatabase(&db));
    CTexture stillThere;
    EXPECT_TRUE(CDatabaseServiceManager::TextureService()->getById(&db, texture.getDatabaseId(), stillThere));
}

// The row is written with plain SQL because the setters would already limit the codes. Loading
// turns group 9 into 3, type 4 into 3, metrics 2 into 1, units 3 into 2 and currency 5 into 4,
// while the grain direction stays at -1.
TEST_F(RecordEntitiesTest, StoredOutOfRangeMaterialCodesLoadClampedAndAreLogged)
{
    ASSERT_TRUE(db.exec("INSERT INTO material (material_id, material_material_group, material_material_type, "
                        "material_material_name, material_material_grain_direction, material_metrics, "
                        "material_units, material_currency_units) VALUES (77, 9, 4, 'Odd', -1, 2, 3, 5)"));
    // The catcher starts after the insert, so only warnings from the load are counted.
    WarningCatcher warnings;
    CMaterial material;
    ASSERT_TRUE(CDatabaseServiceManager::MaterialService()->getById(&db, 77, material));
    EXPECT_EQ(material.getMaterialGroup(), 3);
    EXPECT_EQ(material.getMaterialType(), 3);
    EXPECT_EQ(material.getGrainDirection(), -1) << "negative codes are kept as they are";
    EXPECT_EQ(material.getMetrics(), 1);
    EXPECT_EQ(material.getUnits(), 2);
    EXPECT_EQ(material.getCurrencyUnits(), 4);
    // Five codes are limited and the negative one is kept, yet six warnings are expected, one for
    // each code outside its list. Any other Qt warning during the load would also raise the count
    // and fail the test.
    EXPECT_EQ(warnings.messages().size(), 6) << warnings.messages().join('\n').toStdString();
}

TEST(RecordEntityRulesTest, MaterialSettersKeepCodesWithinTheirLists)
{
    // Each case names a setter and its getter as member pointers, so one loop can check all the
    // properties. The value is what goes in and expected is what must come out, such as 7 and 3
    // for the group.
    struct Case
    {
        const char* name;
        void (CMaterial::*set)(int);
        int (CMaterial::*get)() const;
        int value;
        int expected;
    };
    const Case cases[] = {
        {"group above 3", &CMaterial::setMaterialGroup, &CMaterial::getMaterialGroup, 7, 3},
        {"group in range", &CMaterial::setMaterialGroup, &CMaterial::getMaterialGroup, 2, 2},
        {"type above 3", &CMaterial::setMaterialType, &CMaterial::getMaterialType, 4, 3},
        {"grain above 2", &CMaterial::setGrainDirection, &CMaterial::getGrainDirection, 3, 2},
        {"grain negative kept", &CMaterial::setGrainDirection, &CMaterial::getGrainDirection, -1, -1},
        {"metrics above 1", &CMaterial::setMetrics, &CMaterial::getMetrics, 5, 1},
        {"units above 2", &CMaterial::setUnits, &CMaterial::getUnits, 3, 2},
        {"currency above 4", &CMaterial::setCurrencyUnits, &CMaterial::getCurrencyUnits, 9, 4},
        {"currency in range", &CMaterial::setCurrencyUnits, &CMaterial::getCurrencyUnits, 4, 4},
        {"transparency not limited", &CMaterial::setTransparency, &CMaterial::getTransparency, 250, 250},
        {"units on hand not limited", &CMaterial::setUnitsOnHand, &CMaterial::getUnitsOnHand, -40, -40},
    };
    for (const Case& c : cases)
    {
        CMaterial material;
        (material.*c.set)(c.value);
        EXPECT_EQ((material.*c.get)(), c.expected) << c.name;
    }
}

// Metrics is the one material code that does not start at 0, so it is checked alone while the
// others are added up. The lists of contouring and joinery start with three zeros, not empty.
TEST(RecordEntityRulesTest, NewRecordsHaveTheirDefaults)
{
    CMaterial material;
    EXPECT_EQ(material.getMetrics(), 1);
    EXPECT_EQ(material.getMaterialGroup() + material.getMaterialType() + material.getGrainDirection() +
                  material.getUnits() + material.getCurrencyUnits() + material.getTextureId(),
              0);
    EXPECT_TRUE(material.getCostUpdateDate().isNull());

    CContouring contouring;
    EXPECT_EQ(contouring.contouringType(), eContouringType::None);
    EXPECT_EQ(contouring.getParameters(), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(contouring.getMachine(), 0);
    EXPECT_FALSE(contouring.isFlippedX() || contouring.isFlippedY());

    CJoinery joinery;
    EXPECT_EQ(joinery.getDimensions(), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(joinery.joineryType(), JoineryType::None);

    CControlPoint point;
    EXPECT_FALSE(point.hasTangent1() || point.hasTangent2());
    EXPECT_EQ(point.getX() + point.getY() + point.getTangent1X() + point.getTangent2Y(), 0.0);

    CPersonnel person;
    EXPECT_TRUE(person.getName().empty());
    EXPECT_EQ(person.getHourlyCost(), 0.0);
}

namespace
{
// Hides the concrete class behind functions on IEntity, so that one loop can test all the records.
// Both make and clone return plain pointers that the caller must delete; keepsParentAndKey says
// whether a clone takes over the parent and the collection key.
struct CloneCase
{
    const char* name;
    std::function<IEntity*()> make;
    std::function<IEntity*(IEntity*, bool keepIds)> clone;
    bool keepsParentAndKey;
};

// The clone function casts back to C, so it must be given an object from the make function of the
// same case; with another class the cast would yield null and the call would go through it.
template <class C, class I> CloneCase cloneCase(const char* name, bool keepsParentAndKey)
{
    return {name, [] { return new C; },
            [](IEntity* e, bool keepIds) -> IEntity* { return dynamic_cast<C*>(e)->clone(true, keepIds); },
            keepsParentAndKey};
}
} // namespace

TEST(RecordEntityRulesTest, ClonesResetTheIdUnlessKeptAndAreNoItems)
{
    const CloneCase cases[] = {
        cloneCase<CEdging, IEdging>("edging", false),
        cloneCase<CContouring, IContouring>("contouring", false),
        cloneCase<CControlPoint, IControlPoint>("control point", false),
        cloneCase<CCustomerInfo, ICustomerInfo>("customer", true),
        cloneCase<CMaterial, IMaterial>("material", true),
        cloneCase<CTexture, ITexture>("texture", true),
        cloneCase<CJoinery, IJoinery>("joinery", true),
        cloneCase<CWall, IWall>("wall", true),
        cloneCase<CPersonnel, IPersonnel>("personnel", true),
        cloneCase<CMachines, IMachines>("machines", true),
        cloneCase<CSoftwareUser, ISoftwareUser>("software user", true),
    };
    // The wall is just some entity to act as parent. It is declared before the loop so that it
    // outlives the sources and clones that point to it.
    CWall parent;
    for (const CloneCase& c : cases)
    {
        std::unique_ptr<IEntity> source(c.make());
        source->setDatabaseId(17);
        source->setParent(&parent);
        source->setCollectionKey(4);
        source->setCommonFlag(true);
        EXPECT_EQ(source->getItemKind(), ItemKind::None) << c.name;
        ItemIdentifier identifier;
        EXPECT_FALSE(source->makeIdentifier(&identifier)) << c.name;

        // Both copies come from the same source with id 17: the first must drop it to 0 and so
        // count as unstored, the second must keep 17.
        std::unique_ptr<IEntity> fresh(c.clone(source.get(), false));
        std::unique_ptr<IEntity> kept(c.clone(source.get(), true));
        EXPECT_EQ(fresh->getDatabaseId(), 0) << c.name;
        EXPECT_EQ(kept->getDatabaseId(), 17) << c.name;
        EXPECT_EQ(typeid(*fresh), typeid(*source)) << c.name;
        EXPECT_FALSE(kept->getCommonFlag()) << c.name << ": the common flag is not copied";
        // For edging, contouring and control point the clone stands alone, with no parent and key
        // -1, even when the id is kept. The other records take over the parent and key 4 from the
        // source.
        EXPECT_EQ(kept->getParent(), c.keepsParentAndKey ? &parent : nullptr) << c.name;
        EXPECT_EQ(kept->getCollectionKey(), c.keepsParentAndKey ? 4 : -1) << c.name;
    }
}

// The values differ from the defaults, so a property left out of the copy shows up at once: a
// forgotten currency, for example, would read 0 instead of 2.
TEST(RecordEntityRulesTest, ClonesCarryEveryProperty)
{
    CMaterial material;
    material.setName("Birch ply");
    material.setCurrencyUnits(2);
    const double size[3] = {18.0, 1220.0, 2440.0};
    material.setSize(size);
    std::unique_ptr<IMaterial> materialCopy(material.cloneShallow());
    EXPECT_EQ(materialCopy->getName(), "Birch ply");
    EXPECT_EQ(materialCopy->getCurrencyUnits(), 2);
    EXPECT_EQ(materialCopy->getSize()[2], 2440.0);
    // This compares the two addresses, not the sizes. The copy must have an array of its own, or a
    // change to one material would reach the other.
    EXPECT_NE(materialCopy->getSize(), material.getSize());

    CContouring contouring;
    contouring.setParameters({1.0, 2.0});
    contouring.setNotes("n");
    contouring.setFlippedY(true);
    std::unique_ptr<IContouring> contouringCopy(contouring.clone(false, false));
    EXPECT_EQ(contouringCopy->getParameters(), contouring.getParameters());
    EXPECT_EQ(contouringCopy->getNotes(), "n");
    EXPECT_TRUE(contouringCopy->isFlippedY());

    CControlPoint point;
    point.setHasTangent1(true);
    point.setHasTangent2(true);
    point.setTangent1X(1.5);
    point.setTangent2Y(-2.5);
    std::unique_ptr<IControlPoint> pointCopy(point.clone(false, true));
    EXPECT_TRUE(pointCopy->hasTangent1() && pointCopy->hasTangent2());
    EXPECT_EQ(pointCopy->getTangent1X(), 1.5);
    EXPECT_EQ(pointCopy->getTangent2Y(), -2.5);

    CJoinery joinery;
    joinery.setLabel("J7");
    joinery.setDimensions({4.0});
    joinery.setCenteredVertically(true);
    std::unique_ptr<IJoinery> joineryCopy(joinery.cloneShallow());
    EXPECT_EQ(joineryCopy->getLabel(), "J7");
    EXPECT_EQ(joineryCopy->getDimensions(), (std::vector<double>{4.0}));
    EXPECT_TRUE(joineryCopy->isCenteredVertically());

    CSoftwareUser user;
    user.setTaxpayerId("T-1");
    user.setCompany("C");
    std::unique_ptr<ISoftwareUser> userCopy(user.cloneShallow());
    EXPECT_EQ(userCopy->getTaxpayerId(), "T-1");
    EXPECT_EQ(userCopy->getCompany(), "C");
}

TEST(RecordEntityRulesTest, ImportPreparationRemapsEdgingMaterialsAndResetsIdsWhereTheRecordTravels)
{
    // The hooks stand in for the real import and are shared by the whole process, since
    // prepareForImport is given only the map. Material 5 becomes 42, any other id becomes -1, and
    // names come back unchanged.
    importhooks::install([](ImportNameMap&, int id) { return id == 5 ? 42 : -1; },
                         [](ImportNameMap&, const std::string& name, int) { return name; });
    ImportNameMap map;

    CEdging edging;
    edging.setDatabaseId(9);
    edging.setMaterialId(5);
    edging.prepareForImport(map);
    EXPECT_EQ(edging.getMaterialId(), 42);
    EXPECT_EQ(edging.getDatabaseId(), 0);

    CEdging withoutMaterial;
    withoutMaterial.prepareForImport(map);
    // The installed hook would answer -1 for id 0, so the result 0 shows that an edging without
    // material does not take the hook's answer.
    EXPECT_EQ(withoutMaterial.getMaterialId(), 0) << "no material stays no material";

    struct Case
    {
        const char* name;
        std::function<IEntity*()> make;
        int expectedId;
    };
    // Starting from id 9, records expected at 0 are made ready to be inserted as new rows, while
    // texture, customer, personnel, machines and software user keep the id they came with.
    const Case cases[] = {
        {"contouring", [] { return new CContouring; }, 0},
        {"control point", [] { return new CControlPoint; }, 0},
        {"material", [] { return new CMaterial; }, 0},
        {"joinery", [] { return new CJoinery; }, 0},
        {"wall", [] { return new CWall; }, 0},
        {"texture", [] { return new CTexture; }, 9},
        {"customer", [] { return new CCustomerInfo; }, 9},
        {"personnel", [] { return new CPersonnel; }, 9},
        {"machines", [] { return new CMachines; }, 9},
        {"software user", [] { return new CSoftwareUser; }, 9},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<IEntity> entity(c.make());
        entity->setDatabaseId(9);
        entity->prepareForImport(map);
        EXPECT_EQ(entity->getDatabaseId(), c.expectedId) << c.name;
    }
    // The hooks outlive this test, so they are removed for the tests that follow. The checks above
    // are all EXPECT, which does not return early, so a failed one cannot skip this line.
    importhooks::install(nullptr, nullptr);
}

TEST(RecordEntityRulesTest, UnstoredRecordsDeleteWithoutTouchingTheDatabase)
{
    // No database at all: any library call would fail.
    std::unique_ptr<IEntity> records[] = {
        std::make_unique<CEdging>(),       std::make_unique<CContouring>(), std::make_unique<CControlPoint>(),
        std::make_unique<CCustomerInfo>(), std::make_unique<CMaterial>(),   std::make_unique<CJoinery>(),
        std::make_unique<CWall>(),         std::make_unique<CPersonnel>(),  std::make_unique<CMachines>(),
        std::make_unique<CSoftwareUser>()};
    // The new records have id 0, so there is no row to delete and the call must report success
    // without using the null database. CTexture is not among them, as its deleteFromDatabase
    // returned false in the texture test.
    for (auto& record : records)
        EXPECT_TRUE(record->deleteFromDatabase(nullptr)) << typeid(*record).name();
}

TEST(EntityFactoryTest, CreatesEachKnownTypeCode)
{
    CEntityFactory factory;
    const int known[] = {1, 2, 3, 4, 11, 12, 14, 15, 16, 23};
    for (int code : known)
    {
        std::unique_ptr<IEntity> entity(factory.createByType(kindFromValue<EntityType>(code)));
        // Stops before the null pointer would be used below, and names the code for which the
        // factory made nothing.
        ASSERT_NE(entity, nullptr) << code;
        EXPECT_EQ(kindValue(entity->getEntityType()), code);
        EXPECT_EQ(entity->getDatabaseId(), 0) << code;
        EXPECT_EQ(entity->getParent(), nullptr) << code;
    }
    std::unique_ptr<IJoinery> joinery(factory.createJoinery());
    // A joinery reports the entity type Contouring, so the type alone does not tell the two
    // classes apart. Code that needs to know has to look at the class itself. The last check
    // covers a code outside the list, 20, for which the factory returns null.
    EXPECT_EQ(joinery->getEntityType(), EntityType::Contouring) << "joinery and contouring share code 16";
    EXPECT_EQ(factory.createByType(kindFromValue<EntityType>(20)), nullptr);
}
