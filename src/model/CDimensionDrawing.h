// A named, saved set of dimension lines drawn on one element of the design (project, assembly, door,
// drawer, hardware item or board) in one view, with a rendered preview picture.
#pragma once

#include "codes/KindValue.h"
#include "dataaccess/IDimensionDrawing.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CDimensionLineMixinCollection.h"
#include "model/CEntityBase.h"
#include "model/CStoredPicture.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"

#include <functional>

class CDimensionDrawingMixinCollection;
class IModel;
class QPixmap;

class CDimensionDrawing : public CEntityBase<IDimensionDrawing>,
                          public IClonable<IDimensionDrawing>,
                          public CDimensionLineMixinCollection
{
  public:
    // Draws the drawing at the size through the dimensioning view into the picture; false when it
    // cannot (no view or scene object). Installed by the 3D views.
    using PreviewRenderer =
        std::function<bool(CDimensionDrawing& drawing, int width, int height, QPixmap& picture)>;

    CDimensionDrawing();
    // Every property and a copy of the preview; no lines.
    CDimensionDrawing(const CDimensionDrawing& other);
    CDimensionDrawing& operator=(const CDimensionDrawing&) = delete;
    ~CDimensionDrawing() override;

    EntityType getEntityType() const override;
    // False when the query or a line's load failed; the drawing is then left without lines. The
    // owner identifier is brought back into its in-memory form.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    bool deleteChildren(IDatabase* database) override;
    // Deletes the removed lines; a drawing without a name stores nothing more (and succeeds).
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    bool traverse(IItemDelegate* delegate) override;
    ItemKind getItemKind() const override;

    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    QPixmap* getPreviewImage() const override;
    // Takes ownership; null clears the preview.
    void setPreviewImage(QPixmap* value) override { m_preview.setPixmap(value); }
    int getViewNumber() const override { return m_viewNumber; }
    void setViewNumber(int value) override { m_viewNumber = value; }
    int getViewType() const override { return m_viewType; }
    void setViewType(int value) override { m_viewType = value; }
    std::vector<int> getOwnerPath() const override { return m_owner.path; }
    void setOwnerPath(const std::vector<int>& value) override;
    int getOwnerKind() const override { return kindValue(m_owner.itemKind); }
    void setOwnerKind(int value) override { m_owner.itemKind = kindFromValue<ItemKind>(value); }
    QByteArray getPreviewImageData() const override { return m_preview.getData(); }
    void setPreviewImageData(const QByteArray& data) override { m_preview.setData(data); }

    const ItemIdentifier& getOwnerIdentifier() const { return m_owner; }
    bool isPreviewDirect() const { return m_previewDirect; }
    void setPreviewDirect(bool value) { m_previewDirect = value; }

    // Renders the preview at the size; without a renderer, or when it cannot render, the previous
    // preview stays.
    void renderPreview(int width, int height);
    // Renders again at the current preview's size (100 x 100 without one).
    void refreshPreview();
    // Renders when there is no preview or its size differs; returns the preview (null for none).
    QPixmap* getPreview(int width, int height);
    static void setPreviewRenderer(PreviewRenderer renderer);

    IDimensionDrawing* clone(bool deep, bool keepDatabaseIds) const override;
    IDimensionDrawing* cloneShallow() const override { return clone(false, false); }

    const EntityCollectionList& getChildCollections() const { return m_childCollections; }

  private:
    std::string m_name;
    CStoredPicture m_preview;
    int m_viewNumber = 0;
    int m_viewType = 0;
    ItemIdentifier m_owner;
    bool m_previewDirect = false;
    EntityCollectionList m_childCollections;
};
// The dimension drawings of the element the model's editing level works on: level 0 the project's,
// 1 the current assembly's, 2, 6, 8, 9, 11 and 12 the current board's, 3 the current door's, 4 the
// current drawer's, 5, 7 and 10 the current hardware item's; null above 12 or without that element.
CDimensionDrawingMixinCollection* getLevelDimensionDrawings(const IModel& model);
// That element itself, by the same table.
IEntity* getLevelDimensionDrawingOwner(const IModel& model);
// The dimension drawings of the element the identifier names; null when it has none.
CDimensionDrawingMixinCollection* getDimensionDrawingCollection(const IModel& model,
                                                                const ItemIdentifier& identifier);
