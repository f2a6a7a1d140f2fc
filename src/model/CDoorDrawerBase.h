// What doors and drawers share: a positioned box of an assembly holding boards, hardware items and
// dimension drawings. The final class (CDoor, CDrawer) adds its constructors and its verification.
#pragma once

#include "model/CBoardMixinCollection.h"
#include "model/CContainerEntityBase.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CHardwareMixinCollection.h"
#include "model/IClonable.h"
#include "model/IVerifiable.h"

class ItemIdentifier;

// TInterface is the library interface (IDoor, IDrawer), TSelf the final class; the kind's constants
// and library calls are picked by TSelf in CDoorDrawerBase.cpp, which instantiates both kinds.
template <class TInterface, class TSelf>
class CDoorDrawerBase : public CContainerEntityBase<TInterface>,
                        public IClonable<TInterface>,
                        public IVerifiable,
                        public CBoardMixinCollection,
                        public CHardwareMixinCollection,
                        public CDimensionDrawingMixinCollection
{
  public:
    ~CDoorDrawerBase() override;

    EntityType getEntityType() const override;
    bool loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems) override;
    // False when a query or a child's load failed; the item is then left without children.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    // Deletes the removed children, stores the assembly id and the item, then its children.
    bool save(IDatabase* database, int assemblyId, EntityType parentType) override;
    ItemKind getItemKind() const override;
    // The assembly's identifier plus the item's key; false without a parent.
    bool makeIdentifier(ItemIdentifier* identifier) const override;
    void setDefaultName(const int& number) override;

    int getAssemblyId() const override { return m_assemblyId; }
    void setAssemblyId(int value) override { m_assemblyId = value; }

    TInterface* clone(bool deep, bool keepDatabaseIds) const override;
    TInterface* cloneShallow() const override { return clone(false, false); }

    // Copies every property of the source (keeping this item's database id unless keepDatabaseIds);
    // with deep the children become clones of the source's, with this item as their parent.
    void copyFrom(const TSelf& source, bool deep, bool keepDatabaseIds);
    // The sums of the locations of the item's containers up to the project: the origin of its parent
    // in project coordinates (height, width, depth).
    void getParentOrigin(double& height, double& width, double& depth) const;

    // A turn about the height axis inside the parent assembly (0 a quarter turn, 1 a half turn, 2 the
    // opposite quarter turn): the location moves, width and depth swap on a quarter turn; the
    // children stay where they are in the item.
    void rotateInParent(int turnType);

    // Mirrors the item inside its assembly on the axis (0 height, 1 width, 2 depth), then its boards
    // and hardware items.
    void mirror(int axis);
    // A board of the item or of one of its hardware items has a non-zero slant.
    bool hasSlantedBoard() const;

    // Children by identifier: a board or a hardware item of this kind (door 10 and 12, drawer 11
    // and 13), the key at path index 2.
    void setCurrentChild(const ItemIdentifier& identifier);
    void removeChild(const ItemIdentifier& identifier);
    void forgetRemovedChild(const ItemIdentifier& identifier);
    // A board or hardware item under the key (-1: the next free); -1 for anything else.
    int addChild(IEntity* entity, int key);

  protected:
    CDoorDrawerBase();
    // Every property of the source, its key and parent; no children and none of the panel flags.
    CDoorDrawerBase(const CDoorDrawerBase& other);
    CDoorDrawerBase& operator=(const CDoorDrawerBase&) = delete;

  private:
    using Children = containersupport::ChildMixins<CBoardMixinCollection, CHardwareMixinCollection,
                                                   CDimensionDrawingMixinCollection>;

    void applyToChild(const ItemIdentifier& identifier, containersupport::ChildStep step);

    int m_assemblyId = 0;
};
