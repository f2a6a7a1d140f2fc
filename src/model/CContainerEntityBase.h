// The positioned box that assemblies, doors, drawers and hardware items share: auxiliary id, name,
// location, dimensions, notes, rotation settings, standard flag and units, preview picture and the
// panel flags, and the steps over the children's collection list that do not depend on the kind. The
// parent ids, the child mixins and everything kind-specific stay with each class.
#pragma once

#include "codes/KindValue.h"
#include "dataaccess/ItemIdentifier.h"
#include "dataaccess/RotationAngles.h"
#include "model/AppendStandardChildrenDelegate.h"
#include "model/CEntityBase.h"
#include "model/CStoredPicture.h"
#include "model/ChildCollectionOperations.h"
#include "model/ContainerSupport.h"
#include "model/EntityCollectionBase.h"
#include "model/ImportNameMapHooks.h"
#include "model/ModelHooks.h"

#include <QPixmap>

#include <string>
#include <utility>

template <class TInterface> class CContainerEntityBase : public CEntityBase<TInterface>
{
  public:
    int getAuxiliaryId() const override { return m_auxiliaryId; }
    void setAuxiliaryId(int value) override { m_auxiliaryId = value; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    const double* getLocation() const override { return m_location; }
    void setLocation(const double* values) override { copy3(values, m_location); }
    const double* getDimensions() const override { return m_dimensions; }
    // Copies the three values when any differs (exact comparison); the dimensions-changed flag tells
    // whether they did.
    void setDimensions(const double* values) override
    {
        if (!values)
            return;
        bool changed = false;
        for (int i = 0; i < 3 && !changed; ++i)
            changed = values[i] != m_dimensions[i];
        if (changed)
            copy3(values, m_dimensions);
        m_dimensionsChanged = changed;
    }
    std::string getNotes() const override { return m_notes; }
    void setNotes(const std::string& value) override { m_notes = value; }
    const double* getPivotPoint() const override { return m_pivotPoint; }
    void setPivotPoint(const double* values) override { copy3(values, m_pivotPoint); }
    const double* getHandlePoint() const override { return m_handlePoint; }
    void setHandlePoint(const double* values) override { copy3(values, m_handlePoint); }
    int getRotationDirection() const override { return m_rotationDirection; }
    void setRotationDirection(int value) override { m_rotationDirection = value; }
    double getRotationAngle() const override { return m_rotationAngle; }
    void setRotationAngle(double value) override { m_rotationAngle = value; }
    bool isStandard() const override { return m_standard; }
    void setStandard(bool value) override { m_standard = value; }
    QPixmap* getPreviewImage() const override { return m_picture.getPixmap().get(); }
    void setPreviewImage(QPixmap* value) override { m_picture.setPixmap(value); }
    QByteArray getPreviewImageData() const override { return m_picture.getData(); }
    void setPreviewImageData(const QByteArray& data) override { m_picture.setData(data); }
    int getUnits() const override { return m_units; }
    void setUnits(int value) override { m_units = value; }

    // The origin marker of the element's scene object: shown or not (false without one).
    bool isOriginShown() const
    {
        ItemIdentifier id;
        return this->makeIdentifier(&id) && modelhooks::isOriginShown(id);
    }
    virtual void setShowOrigin(bool show)
    {
        ItemIdentifier id;
        if (this->makeIdentifier(&id))
            modelhooks::showOrigin(id, show);
    }

    bool deleteChildren(IDatabase* database) override
    {
        return childops::deleteRemovedNow(m_childCollections, database);
    }
    // A standard item gets a name unique among the target's; the database id becomes 0, then the
    // children are prepared.
    bool prepareForImport(ImportNameMap& context) override
    {
        if (isStandard())
            setName(importhooks::makeUniqueName(context, getName(), kindValue(this->getEntityType())));
        this->setDatabaseId(0);
        childops::prepareChildCollectionsForImport(m_childCollections, context);
        return true;
    }
    bool traverse(IItemDelegate* delegate) override
    {
        return childops::traverseChildCollections(m_childCollections, delegate);
    }

    const EntityCollectionList& getChildCollections() const { return m_childCollections; }

    // The result of the last setDimensions.
    bool isDimensionsChanged() const { return m_dimensionsChanged; }
    // Panel state, neither stored nor copied.
    bool getDisplayUnits() const { return m_displayUnits; }
    void setDisplayUnits(bool value) { m_displayUnits = value; }
    bool getPanelEdit() const { return m_panelEdit; }
    void setPanelEdit(bool value) { m_panelEdit = value; }

  protected:
    CContainerEntityBase() = default;
    // Keeps the source's parent and key; the properties are copied by copyBoxProperties.
    CContainerEntityBase(const CContainerEntityBase& other) : CEntityBase<TInterface>(other) {}
    CContainerEntityBase& operator=(const CContainerEntityBase&) = delete;

    // Name to preview picture through the setters, in slot order (the dimensions through
    // setDimensions, so the flag says whether they differ from this entity's). The picture is a copy.
    void copyBoxProperties(const CContainerEntityBase& source)
    {
        setAuxiliaryId(source.getAuxiliaryId());
        setName(source.getName());
        setLocation(source.getLocation());
        setDimensions(source.getDimensions());
        setNotes(source.getNotes());
        setPivotPoint(source.getPivotPoint());
        setHandlePoint(source.getHandlePoint());
        setRotationDirection(source.getRotationDirection());
        setRotationAngle(source.getRotationAngle());
        setStandard(source.isStandard());
        setUnits(source.getUnits());
        m_picture = source.m_picture;
    }
    // Fills the collection list from the mixins of TOwner (the class deriving them), in their order.
    template <class TOwner, class... TMixins> void collectChildren(containersupport::ChildMixins<TMixins...>)
    {
        auto& owner = static_cast<TOwner&>(*this);
        m_childCollections = {&static_cast<TMixins&>(owner).getCollection()...};
    }
    // The children of the mixins become clones of the source's, with this entity as their parent.
    template <class TOwner, class... TMixins>
    void cloneChildrenFrom(containersupport::ChildMixins<TMixins...>, const TOwner& source,
                           bool keepDatabaseIds)
    {
        auto& owner = static_cast<TOwner&>(*this);
        (static_cast<TMixins&>(owner).getCollection().cloneFrom(
             static_cast<const TMixins&>(source).getCollection(), keepDatabaseIds),
         ...);
        childops::setParentOfChildren(m_childCollections, this);
    }
    // A copy by TSelf's copy constructor, with database id 0 unless keepDatabaseIds; with deep the
    // children of the mixins are cloned too.
    template <class TSelf, class... TMixins>
    TInterface* cloneAs(containersupport::ChildMixins<TMixins...> mixins, bool deep,
                        bool keepDatabaseIds) const
    {
        const auto& self = static_cast<const TSelf&>(*this);
        auto* copy = new TSelf(self);
        if (!keepDatabaseIds)
            copy->setDatabaseId(0);
        if (deep)
            copy->template cloneChildrenFrom<TSelf>(mixins, self, keepDatabaseIds);
        return copy;
    }

    // Deletes the removed children, runs storeOwn (sets the parent id and stores the entity), then
    // saves the children under the entity's id and type; false at the first failing step.
    template <class TStore> bool saveWithChildren(IDatabase* database, TStore storeOwn)
    {
        if (!childops::deleteRemovedOnSave(m_childCollections, database))
            return false;
        if (!storeOwn())
            return false;
        return childops::saveChildCollections(m_childCollections, database, this->getDatabaseId(),
                                              this->getEntityType());
    }
    // Nothing to do for an entity never saved; else the children with their subtrees, then the entity
    // through deleteOwn.
    template <class TDelete> bool deleteWithChildren(IDatabase* database, TDelete deleteOwn)
    {
        if (this->getDatabaseId() <= 0)
            return true;
        if (!childops::deleteChildCollections(m_childCollections, database))
            return false;
        return deleteOwn();
    }
    // The end of loadStandardChildren: appends the standard children of the whole subtree.
    void appendStandardChildren(IDatabase* database, StandardItemCollections& standardItems)
    {
        AppendStandardChildrenDelegate append(database, standardItems);
        traverseCollections(m_childCollections, &append);
    }

    // Writes the dimensions without touching the dimensions-changed flag (a turn swaps them).
    void swapWidthAndDepth() { std::swap(m_dimensions[1], m_dimensions[2]); }

    // location[axis] becomes parent[axis] - (location[axis] + dimensions[axis]).
    void mirrorInParent(const double* parent, int axis)
    {
        if (!parent || axis < 0 || axis > 2)
            return;
        double mirrored[3] = {m_location[0], m_location[1], m_location[2]};
        mirrored[axis] = parent[axis] - (m_location[axis] + m_dimensions[axis]);
        setLocation(mirrored);
    }

    // A turn about the height axis inside a parent of the given dimensions (null: only the
    // dimensions turn): 0 a quarter turn, 1 a half turn, 2 the opposite quarter turn.
    void turnInParent(const double* parent, int turnType)
    {
        const double* l = m_location;
        const double* d = m_dimensions;
        if (parent && turnType >= raLeft90 && turnType <= raRight90)
        {
            double turned[3] = {l[0], l[1], l[2]};
            if (turnType == raLeft90)
            {
                turned[1] = parent[1] - l[2] - d[2];
                turned[2] = l[1];
            }
            else if (turnType == ra180)
            {
                turned[1] = parent[1] - l[1] - d[1];
                turned[2] = parent[2] - l[2] - d[2];
            }
            else
            {
                turned[1] = l[2];
                turned[2] = parent[2] - l[1] - d[1];
            }
            setLocation(turned);
        }
        if (turnType == raLeft90 || turnType == raRight90)
            swapWidthAndDepth();
    }

    static void copy3(const double* from, double* to)
    {
        if (!from || from == to)
            return;
        for (int i = 0; i < 3; ++i)
            to[i] = from[i];
    }

    bool m_displayUnits = false;
    // The children's collections in their fixed order (collectChildren).
    EntityCollectionList m_childCollections;

  private:
    int m_auxiliaryId = 0;
    std::string m_name;
    double m_location[3] = {0.0, 0.0, 0.0};
    double m_dimensions[3] = {1.0, 1.0, 1.0};
    std::string m_notes;
    double m_pivotPoint[3] = {0.0, 0.0, 0.0};
    double m_handlePoint[3] = {0.0, 0.0, 0.0};
    int m_rotationDirection = 1;
    double m_rotationAngle = 0.0;
    bool m_standard = false;
    int m_units = -1;
    CStoredPicture m_picture;
    bool m_dimensionsChanged = false;
    bool m_panelEdit = false;
};
