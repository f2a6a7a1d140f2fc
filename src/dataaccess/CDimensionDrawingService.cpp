// The columns of the dimension_drawing table and the reads by parent.
#include "dataaccess/CDimensionDrawingService.h"
#include "codes/KindValue.h"

namespace
{
// The owning element (the drawing's parent) by entity type and database id; written only, the
// owner finds its drawings through them (CDimensionDrawingCustomService::getByItemIdentifier).
FieldBinding<IDimensionDrawing> ownerBinding()
{
    return {QStringList{QStringLiteral("dimension_drawing_owner_type"),
                        QStringLiteral("dimension_drawing_owner_id")},
            [](const IDimensionDrawing& drawing, CStatementRun& out)
            {
                const IEntity* owner = drawing.getParent();
                const int ownerId = owner ? owner->getDatabaseId() : 0;
                if (owner)
                    out.bindInt(kindValue(owner->getEntityType()));
                else
                    out.bindNull();
                if (ownerId != 0)
                    out.bindInt(ownerId);
                else
                    out.bindNull();
            },
            [](IDimensionDrawing&, const CStatementRun&, int) {}};
}
} // namespace

CDimensionDrawingService::CDimensionDrawingService()
    : CTableService<IDimensionDrawing>(
          "dimension_drawing", &IEntityFactory::createDimensionDrawing,
          {binding::text("dimension_drawing_name", &IDimensionDrawing::getName, &IDimensionDrawing::setName),
           binding::picture("dimension_drawing_preview_image", &IDimensionDrawing::getPreviewImageData,
                            &IDimensionDrawing::setPreviewImageData),
           binding::integer("dimension_drawing_view_number", &IDimensionDrawing::getViewNumber,
                            &IDimensionDrawing::setViewNumber),
           binding::integer("dimension_drawing_view_type", &IDimensionDrawing::getViewType,
                            &IDimensionDrawing::setViewType),
           binding::keyPath("dimension_drawing_owner_path", &IDimensionDrawing::getOwnerPath,
                            &IDimensionDrawing::setOwnerPath),
           binding::integer("dimension_drawing_owner_kind", &IDimensionDrawing::getOwnerKind,
                            &IDimensionDrawing::setOwnerKind),
           ownerBinding()})
{
}
