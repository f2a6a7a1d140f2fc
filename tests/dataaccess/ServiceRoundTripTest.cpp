// Every service writes and reads every property of its entity: insert, read by id into a given and
// into a new entity, update, delete - with UTF-8 texts that carry SQL punctuation, exact doubles and
// number lists, dates and picture bytes.
#include "DataAccessFixture.h"

#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CContouringService.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDimensionDrawingService.h"
#include "dataaccess/CDimensionLineService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CDrawerService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CEdgingService.h"
#include "dataaccess/CHardwareService.h"
#include "dataaccess/CHoleService.h"
#include "dataaccess/CJoineryService.h"
#include "dataaccess/CMachinesService.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CNonslantedControlPointService.h"
#include "dataaccess/CPersonnelService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CSlantingDataService.h"
#include "dataaccess/CSoftwareUserService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/CSurfacingService.h"
#include "dataaccess/CTextureService.h"
#include "dataaccess/CWallService.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
// Makes one tag type per service for the typed test: TW_SERVICE_CASE(Door) gives DoorCase, where
// Double is the test entity TDoor (not a number type) and service() returns DoorService(). The
// names are pasted together, so entity and service getter must share the same stem. A new service
// needs a line here and an entry in AllServices; with the line alone it compiles but is not
// tested.
#define TW_SERVICE_CASE(Name)                                                                                \
    struct Name##Case                                                                                        \
    {                                                                                                        \
        using Double = T##Name;                                                                              \
        static auto* service() { return CDatabaseServiceManager::Name##Service(); }                          \
    };
TW_SERVICE_CASE(SoftwareUser)
TW_SERVICE_CASE(Personnel)
TW_SERVICE_CASE(Machines)
TW_SERVICE_CASE(CustomerInfo)
TW_SERVICE_CASE(Project)
TW_SERVICE_CASE(Assembly)
TW_SERVICE_CASE(Door)
TW_SERVICE_CASE(Drawer)
TW_SERVICE_CASE(Hardware)
TW_SERVICE_CASE(Board)
TW_SERVICE_CASE(Material)
TW_SERVICE_CASE(Texture)
TW_SERVICE_CASE(Edge)
TW_SERVICE_CASE(ControlPoint)
TW_SERVICE_CASE(Edging)
TW_SERVICE_CASE(Contouring)
TW_SERVICE_CASE(Joinery)
TW_SERVICE_CASE(Surface)
TW_SERVICE_CASE(Surfacing)
TW_SERVICE_CASE(Hole)
TW_SERVICE_CASE(SlantingData)
TW_SERVICE_CASE(NonslantedControlPoint)
TW_SERVICE_CASE(Wall)
TW_SERVICE_CASE(DimensionDrawing)
TW_SERVICE_CASE(DimensionLine)
#undef TW_SERVICE_CASE

using AllServices =
    ::testing::Types<SoftwareUserCase, PersonnelCase, MachinesCase, CustomerInfoCase, ProjectCase,
                     AssemblyCase, DoorCase, DrawerCase, HardwareCase, BoardCase, MaterialCase, TextureCase,
                     EdgeCase, ControlPointCase, EdgingCase, ContouringCase, JoineryCase, SurfaceCase,
                     SurfacingCase, HoleCase, SlantingDataCase, NonslantedControlPointCase, WallCase,
                     DimensionDrawingCase, DimensionLineCase>;
} // namespace

// Case is not used in the body. It makes a separate fixture type for each entry of AllServices.
template <class Case> class ServiceRoundTripTest : public DataAccessFixture
{
};

TYPED_TEST_SUITE(ServiceRoundTripTest, AllServices);

TYPED_TEST(ServiceRoundTripTest, InsertReadUpdateDelete)
{
    using Double = typename TypeParam::Double;
    auto* service = TypeParam::service();
    // The test body is a template whose base class depends on TypeParam, so an inherited member is
    // found only through this->.
    IDatabase* db = this->m_db.get();

    Double entity;
    // The number given to fill() selects a set of values: 3 for the first write, 4 for an entity
    // that must differ from it, 8 for the update.
    entity.fill(3);
    ASSERT_TRUE(service->save(db, entity));
    const int id = entity.getDatabaseId();
    // save has written the new row's id into the entity, and the steps below address the row by
    // it.
    ASSERT_GT(id, 0);

    Double loaded;
    ASSERT_TRUE(service->getById(db, id, loaded));
    EXPECT_EQ(loaded.getDatabaseId(), id);
    EXPECT_THAT(loaded.differences(entity), IsEmpty());
    Double other;
    other.fill(4);
    ASSERT_THAT(other.differences(entity), Not(IsEmpty())) << "the comparison must see a change";

    // A second save of a stored entity updates its row instead of adding one.
    entity.fill(8);
    ASSERT_TRUE(service->save(db, entity));
    EXPECT_EQ(entity.getDatabaseId(), id);
    // Holds at this point alone: the insert further down adds a second row with the same content.
    EXPECT_EQ(this->m_db->count("SELECT * FROM " + service->tableName()), 1);
    bool found = false;
    // This overload creates the entity and reports through found. The caller owns the result,
    // hence the unique_ptr.
    std::unique_ptr<IEntity> fresh(service->getById(db, id, found));
    ASSERT_TRUE(found);
    ASSERT_NE(fresh, nullptr);
    // The cast to a reference throws when the service created another type of entity, so a wrong
    // type fails the test before anything is compared.
    EXPECT_THAT(dynamic_cast<Double&>(*fresh).differences(entity), IsEmpty());

    // insert always adds a row.
    Double copy;
    copy.fill(8);
    ASSERT_TRUE(service->insert(db, copy));
    EXPECT_GT(copy.getDatabaseId(), id);

    ASSERT_TRUE(service->deleteById(db, id));
    EXPECT_FALSE(service->getById(db, id, loaded));
    // found is still true from the earlier read, so the call has to set it to false itself when
    // there is no row.
    EXPECT_EQ(service->getById(db, id, found), nullptr);
    EXPECT_FALSE(found);
    // Updating a record that is gone fails instead of silently writing nothing; saving it writes it
    // anew under its id.
    EXPECT_FALSE(service->update(db, entity));
    ASSERT_TRUE(service->save(db, entity));
    // The row of copy is still there with a higher id. A plain insert would number this entity
    // above it, so getting the old id back shows that the entity's own id was written.
    EXPECT_EQ(entity.getDatabaseId(), id);
    // loaded was already filled by the first read, with the values of fill(3). The read must
    // replace them with those of fill(8), not merely fill in a new object.
    ASSERT_TRUE(service->getById(db, id, loaded));
    EXPECT_THAT(loaded.differences(entity), IsEmpty());
}
