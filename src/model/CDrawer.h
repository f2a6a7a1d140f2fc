// A drawer of an assembly: a positioned box holding boards, hardware items and dimension drawings.
#pragma once

#include "dataaccess/IDrawer.h"
#include "model/CBoardMixinCollection.h"
#include "model/CContainerEntityBase.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CHardwareMixinCollection.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"
#include "model/IVerifiable.h"

class ItemIdentifier;

class CDrawer : public CContainerEntityBase<IDrawer>,
                public IClonable<IDrawer>,
                public IVerifiable,
                public CBoardMixinCollection,
                public CHardwareMixinCollection,
                public CDimensionDrawingMixinCollection
{
  public:
    CDrawer();
    // Every property of the source, its key and parent; no children and none of the panel flags.
    CDrawer(const CDrawer& other);
    CDrawer& operator=(const CDrawer&) = delete;
    ~CDrawer() override;

    int getEntityType() const override;
    // IVerifiable: inside the parent assembly and enclosing its contents (ContainerVerification.cpp).
    bool verify(IEntity* parent, ICommand* command, int kind, std::list<std::string>* messages) override;
    bool loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems) override;
    // False when a query or a child's load failed; the drawer is then left without children.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    bool deleteChildren(IDatabase* database) override;
    // Deletes the removed children, stores the assembly id and the drawer, then its children.
    bool save(IDatabase* database, int assemblyId, int parentType) override;
    bool prepareForImport(ImportNameMap& context) override;
    bool traverse(IItemDelegate* delegate) override;
    int getItemKind() const override;
    // The assembly's identifier plus the drawer's key; false without a parent.
    bool makeIdentifier(ItemIdentifier* identifier) const override;
    void setDefaultName(const int& number) override;

    int getAssemblyId() const override { return m_assemblyId; }
    void setAssemblyId(int value) override { m_assemblyId = value; }

    IDrawer* clone(bool deep, bool keepDatabaseIds) const override;
    IDrawer* cloneShallow() const override { return clone(false, false); }

    // Copies every property of the source (keeping this drawer's database id unless keepDatabaseIds);
    // with deep the children become clones of the source's, with this drawer as their parent.
    void copyFrom(const CDrawer& source, bool deep, bool keepDatabaseIds);
    // The sums of the locations of the drawer's containers up to the project: the origin of its parent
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

    // Children by identifier: kind 11 a board, 13 a hardware item, the key at path index 2.
    void setCurrentChild(const ItemIdentifier& identifier);
    void removeChild(const ItemIdentifier& identifier);
    void forgetRemovedChild(const ItemIdentifier& identifier);
    // A board or hardware item under the key (-1: the next free); -1 for anything else.
    int addChild(IEntity* entity, int key);

    const EntityCollectionList& getChildCollections() const { return m_childCollections; }

  private:
    void cloneChildrenFrom(const CDrawer& source, bool keepDatabaseIds);

    int m_assemblyId = 0;
    EntityCollectionList m_childCollections;
};
