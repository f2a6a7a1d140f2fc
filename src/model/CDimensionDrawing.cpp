// A dimension drawing with its lines and preview picture.
#include "model/CDimensionDrawing.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingService.h"
#include "dataaccess/CDimensionLineService.h"
#include "dataaccess/CollectIdentifier.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/ChildCollectionOperations.h"
#include "model/ContainerSupport.h"
#include "model/IModel.h"
#include "platform/Hook.h"

#include <QPixmap>

namespace
{
TW_DEFINE_HOOK(previewRendererHook, "The drawing preview renderer",
               "dimension drawings get no preview picture", bool(CDimensionDrawing&, int, int, QPixmap&));
} // namespace

CDimensionDrawing::CDimensionDrawing()
    : CDimensionLineMixinCollection(this), m_childCollections{&CDimensionLineMixinCollection::getCollection()}
{
}

CDimensionDrawing::CDimensionDrawing(const CDimensionDrawing& other)
    : CEntityBase<IDimensionDrawing>(other), IClonable<IDimensionDrawing>(),
      CDimensionLineMixinCollection(this), m_name(other.m_name), m_preview(other.m_preview),
      m_viewNumber(other.m_viewNumber), m_viewType(other.m_viewType), m_owner(other.m_owner),
      m_previewDirect(other.m_previewDirect), m_childCollections{
                                                  &CDimensionLineMixinCollection::getCollection()}
{
}

CDimensionDrawing::~CDimensionDrawing() = default;

EntityType CDimensionDrawing::getEntityType() const
{
    return EntityType::DimensionDrawing;
}

ItemKind CDimensionDrawing::getItemKind() const
{
    return ItemKind::DimensionDrawing;
}

QPixmap* CDimensionDrawing::getPreviewImage() const
{
    return m_preview.getPixmap().get();
}

void CDimensionDrawing::setOwnerPath(const std::vector<int>& value)
{
    m_owner.path = value;
    m_owner.itemLevelCount = static_cast<int>(value.size());
}

bool CDimensionDrawing::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(m_childCollections);
    // The owner was stored by the database ids of its chain; in memory it is named by its keys.
    if (getParent())
        collectIdentifier(m_owner, getParent(), false);
    if (getDatabaseId() <= 0)
        return true;
    const bool queried = CDatabaseServiceManager::DimensionLineService()->getByDimensionDrawingId(
        database, getDatabaseId(), CDimensionLineMixinCollection::getCollection());
    return containersupport::finishLoad(m_childCollections, this, database, notify, queried);
}

bool CDimensionDrawing::save(IDatabase* database, int, EntityType)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    if (m_name.empty())
        return true;
    IEntity* owner = getParent();
    if (owner)
    {
        ItemIdentifier stored;
        if (collectIdentifier(stored, owner, true))
            m_owner = stored;
    }
    const bool saved = CDatabaseServiceManager::DimensionDrawingService()->save(database, *this);
    if (owner)
        collectIdentifier(m_owner, owner, false);
    if (!saved)
        return false;
    return childops::saveChildCollections(m_childCollections, database, getDatabaseId(),
                                          EntityType::DimensionDrawing);
}

bool CDimensionDrawing::deleteChildren(IDatabase* database)
{
    return childops::deleteRemovedNow(m_childCollections, database);
}

bool CDimensionDrawing::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::DimensionDrawingService()->deleteById(database, getDatabaseId());
}

bool CDimensionDrawing::prepareForImport(ImportNameMap& context)
{
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CDimensionDrawing::traverse(IItemDelegate* delegate)
{
    return childops::traverseChildCollections(m_childCollections, delegate);
}

IDimensionDrawing* CDimensionDrawing::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CDimensionDrawing(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (deep)
    {
        copy->CDimensionLineMixinCollection::getCollection().cloneFrom(
            CDimensionLineMixinCollection::getCollection(), keepDatabaseIds);
        childops::setParentOfChildren(copy->m_childCollections, copy);
    }
    return copy;
}

void CDimensionDrawing::setPreviewRenderer(PreviewRenderer renderer)
{
    previewRendererHook().install(std::move(renderer));
}

void CDimensionDrawing::renderPreview(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    if (!previewRendererHook().available())
        return;
    QPixmap picture(width, height);
    if (previewRendererHook()(*this, width, height, picture))
        m_preview.setPixmap(new QPixmap(picture.copy()));
}

void CDimensionDrawing::refreshPreview()
{
    const QPixmap* current = getPreviewImage();
    if (current && !current->isNull())
        renderPreview(current->width(), current->height());
    else
        renderPreview(100, 100);
}

QPixmap* CDimensionDrawing::getPreview(int width, int height)
{
    const QPixmap* current = getPreviewImage();
    if (!current || current->width() != width || current->height() != height)
        renderPreview(width, height);
    return getPreviewImage();
}

IEntity* getLevelDimensionDrawingOwner(const IModel& model)
{
    if (isBoardLevel(model.getLevel()))
        return model.getCurrentBoard();
    switch (model.getLevel())
    {
    case EditingLevel::Project:
        return model.getProject();
    case EditingLevel::Assembly:
        return model.getCurrentAssembly();
    case EditingLevel::Door:
        return model.getCurrentDoor();
    case EditingLevel::Drawer:
        return model.getCurrentDrawer();
    case EditingLevel::HardwareInAssembly:
    case EditingLevel::HardwareInDoor:
    case EditingLevel::HardwareInDrawer:
        return model.getCurrentHardware();
    default:
        return nullptr;
    }
}

CDimensionDrawingMixinCollection* getLevelDimensionDrawings(const IModel& model)
{
    return dynamic_cast<CDimensionDrawingMixinCollection*>(getLevelDimensionDrawingOwner(model));
}

CDimensionDrawingMixinCollection* getDimensionDrawingCollection(const IModel& model,
                                                                const ItemIdentifier& identifier)
{
    return dynamic_cast<CDimensionDrawingMixinCollection*>(model.getEntityFromId(&identifier));
}
