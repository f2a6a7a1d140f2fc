// The one implementation of the standard-item provider, over the entity interface of its kind, the
// kind's custom service (load and delete) and its table service (save).
#pragma once

#include "IStandardDataProvider.h"
#include "codes/KindValue.h"

#include "codes/Units.h"
#include "commands/StandardItemUnits.h"
#include "model/EntityCollection.h"
#include "model/IClonable.h"

#include <QPixmap>

#include <vector>

template <class I, class CustomService, class Service>
class StandardDataProvider : public IStandardDataProvider
{
  public:
    using CustomAccessor = CustomService* (*)();
    using ServiceAccessor = Service* (*)();

    StandardDataProvider(const char* helpPage, CustomAccessor custom, ServiceAccessor service)
        : m_helpPage(QString::fromLatin1(helpPage)), m_custom(custom), m_service(service),
          m_items(std::make_unique<EntityCollection<I>>())
    {
    }

    QString getHelpPage() const override { return m_helpPage; }
    bool load(bool withPictures, bool withChildren) override
    {
        CustomService* custom = m_custom();
        const bool loaded = custom && custom->getByStandard(withPictures, *m_items, withChildren);
        order();
        return loaded;
    }
    IEntity* getAt(int index, int& key) const override
    {
        key = -1;
        if (index < 0 || index >= m_items->getCount() || index >= static_cast<int>(m_order.size()))
            return nullptr;
        return m_items->getAt(m_order[static_cast<std::size_t>(index)], key);
    }
    int getCount() const override { return m_items->getCount(); }
    bool remove(int key, IEntity* entity) override
    {
        CustomService* custom = m_custom();
        if (!entity || !custom || !custom->deleteWithChildren(*entity))
            return false;
        m_items->remove(key);
        order();
        return true;
    }
    bool save(IEntity* entity) override
    {
        I* item = cast(entity);
        Service* service = m_service();
        return item && service && service->save(*item);
    }
    QString getNotes(IEntity* entity) const override
    {
        I* item = cast(entity);
        return item ? QString::fromStdString(item->getNotes()) : QString();
    }
    QString getName(IEntity* entity) const override
    {
        I* item = cast(entity);
        return item ? QString::fromStdString(item->getName()) : QString();
    }
    void setName(IEntity* entity, const QString& name) override
    {
        if (I* item = cast(entity))
            item->setName(name.toStdString());
    }
    const double* getLocation(IEntity* entity) const override
    {
        I* item = cast(entity);
        return item ? item->getLocation() : nullptr;
    }
    const double* getDimensions(IEntity* entity) const override
    {
        I* item = cast(entity);
        return item ? item->getDimensions() : nullptr;
    }
    QPixmap* getPreviewImage(IEntity* entity) const override
    {
        I* item = cast(entity);
        return item ? item->getPreviewImage() : nullptr;
    }
    std::unique_ptr<IEntity> copyForInsert(IEntity* entity, int projectUnits) const override
    {
        auto* clonable = dynamic_cast<IClonable<I>*>(entity);
        if (!clonable)
            return nullptr;
        std::unique_ptr<I> copy(clonable->clone(true, false));
        if (copy)
        {
            copy->setDatabaseId(0);
            copy->setStandard(false);
            standardunits::convertTo(*copy, projectUnits);
        }
        return copy;
    }
    int getUnits(IEntity* entity) const override
    {
        I* item = cast(entity);
        return item ? item->getUnits() : -1;
    }
    void listFirst(int units) override
    {
        m_firstUnits = units;
        order();
    }

  private:
    static I* cast(IEntity* entity) { return dynamic_cast<I*>(entity); }

    // The collection indices in listed order: the preferred unit system's items first.
    void order()
    {
        m_order.clear();
        const int count = m_items->getCount();
        for (int pass = 0; pass < 2; ++pass)
            for (int index = 0; index < count; ++index)
            {
                int key = -1;
                I* item = m_items->getAt(index, key);
                const bool first =
                    (units::isMetric(kindFromValue<Units>(m_firstUnits)) || units::isImperial(kindFromValue<Units>(m_firstUnits))) &&
                    item && item->getUnits() == m_firstUnits;
                if (first == (pass == 0))
                    m_order.push_back(index);
            }
    }

    QString m_helpPage;
    CustomAccessor m_custom;
    ServiceAccessor m_service;
    // On the heap: g++ 12 misreads the collection's map swap in its destructor as a dangling pointer.
    std::unique_ptr<EntityCollection<I>> m_items;
    int m_firstUnits = -1;
    std::vector<int> m_order;
};
