// A hardware item of an assembly, a door or a drawer: a positioned box holding boards and dimension
// drawings. Its item kind and the parent id it stores follow its parent.
#pragma once

#include "dataaccess/IHardware.h"
#include "model/CBoardMixinCollection.h"
#include "model/CContainerEntityBase.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/IClonable.h"
#include "model/IVerifiable.h"

class ItemIdentifier;

class CHardware : public CContainerEntityBase<IHardware>,
                  public IClonable<IHardware>,
                  public IVerifiable,
                  public CBoardMixinCollection,
                  public CDimensionDrawingMixinCollection
{
  public:
    CHardware();
    // Every property of the source, its key and parent; no children and none of the panel flags.
    CHardware(const CHardware& other);
    CHardware& operator=(const CHardware&) = delete;
    ~CHardware() override;

    EntityType getEntityType() const override;
    // IVerifiable: inside the parent of the item kind (7 assembly, 12 door, 13 drawer; any other throws
    // std::logic_error) and enclosing its contents (ContainerVerification.cpp).
    bool verify(IEntity* parent, ICommand* command, ItemKind kind, std::list<std::string>* messages) override;
    bool loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems) override;
    // False when a query or a child's load failed; the item is then left without children.
    bool loadChildren(IDatabase* database, bool notify) override;
    bool deleteFromDatabase(IDatabase* database) override;
    // The parent type picks the id field written: 6 assembly, 7 door, 8 drawer, other types none.
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    // 7 under an assembly, 12 under a door, 13 under a drawer, else -1.
    ItemKind getItemKind() const override;
    // The parent's identifier plus the key; 2 levels under an assembly, else 3.
    bool makeIdentifier(ItemIdentifier* identifier) const override;
    void setDefaultName(const int& number) override;

    int getAssemblyId() const override { return m_assemblyId; }
    void setAssemblyId(int value) override { m_assemblyId = value; }
    int getDoorId() const override { return m_doorId; }
    void setDoorId(int value) override { m_doorId = value; }
    int getDrawerId() const override { return m_drawerId; }
    void setDrawerId(int value) override { m_drawerId = value; }

    IHardware* clone(bool deep, bool keepDatabaseIds) const override;
    IHardware* cloneShallow() const override { return clone(false, false); }

    // As CDoor::copyFrom, over the boards and dimension drawings.
    void copyFrom(const CHardware& source, bool deep, bool keepDatabaseIds);
    void getParentOrigin(double& height, double& width, double& depth) const;

    // A turn about the height axis inside the parent assembly, door or drawer (0 a quarter turn,
    // 1 a half turn, 2 the opposite quarter turn): the location moves, width and depth swap on a
    // quarter turn; the boards stay where they are in the item.
    void rotateInParent(int turnType);

    // Mirrors the item inside its assembly, door or drawer on the axis, then its boards.
    void mirror(int axis);
    // One of its boards has a non-zero slant.
    bool hasSlantedBoard() const;

    // Boards by identifier: kind 14 with the key at path index 2, kinds 15 and 16 at index 3.
    void setCurrentChild(const ItemIdentifier& identifier);
    void removeChild(const ItemIdentifier& identifier);
    void forgetRemovedChild(const ItemIdentifier& identifier);
    // A board under the key (-1: the next free); -1 for anything else.
    int addChild(IEntity* entity, int key);

  private:
    using Children = containersupport::ChildMixins<CBoardMixinCollection, CDimensionDrawingMixinCollection>;

    // Writes the parent id field that the parent type picks (see save).
    void setParentId(int parentId, EntityType parentType);

    // The key of a board identifier's board; -1 for other kinds.
    static int boardKey(const ItemIdentifier& identifier);

    int m_assemblyId = 0;
    int m_doorId = 0;
    int m_drawerId = 0;
};
