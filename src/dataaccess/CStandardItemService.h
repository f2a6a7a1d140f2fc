// The standard (library) items of one element class - assembly, door, drawer, hardware item or
// board: their reads, names, storing and deleting with all their children. A custom service derives
// from it over the element's table service.
#pragma once

#include "dataaccess/CCascadeDelete.h"

#include <set>
#include <string>

template <class I, class TableService> class CStandardItemService : public TableService
{
  public:
    using Sink = typename TableService::Sink;

    // Adds every standard item of the class to the sink, in id order. withPictures reads the preview
    // pictures; withChildren loads each item's children too (IEntity::loadChildren).
    bool getByStandard(IDatabase* database, bool withPictures, Sink& sink, bool withChildren)
    {
        std::vector<std::unique_ptr<I>> entities;
        bool ok = this->loadWhere(database, standardCondition(), {}, entities, withPictures);
        for (auto& entity : entities)
        {
            if (withChildren)
                entity->loadChildren(database, false);
            sink.appendLoaded(entity.release());
        }
        return ok;
    }
    bool getByStandard(bool withPictures, Sink& sink, bool withChildren)
    {
        return TableService::withDefault([&](IDatabase* db)
                                         { return getByStandard(db, withPictures, sink, withChildren); });
    }

    // True when no standard item of the class bears the name (names compare as exact bytes).
    bool isUniqueName(IDatabase* database, const std::string& name)
    {
        bool ok = false;
        const QVariant count =
            CServiceBase::selectValue(database,
                                      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3 = ?")
                                          .arg(this->tableName(), standardCondition(), nameColumn()),
                                      {QString::fromStdString(name)}, &ok);
        return ok && count.toInt() == 0;
    }
    bool isUniqueName(const std::string& name)
    {
        return TableService::withDefault([&](IDatabase* db) { return isUniqueName(db, name); });
    }

    // Renames the element when a standard item bears its name: the name + "_" + the smallest free
    // number from 1.
    void makeUniqueNameStandard(IDatabase* database, I& element)
    {
        std::set<std::string> taken;
        CStatementRun statement(database, QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                              .arg(nameColumn(), this->tableName(), standardCondition()));
        if (!statement.exec())
            return;
        while (statement.next())
            taken.insert(statement.toText(0));
        if (statement.hasFailed())
            return;
        const std::string name = element.getName();
        if (taken.count(name) == 0)
            return;
        for (int number = 1;; ++number)
        {
            const std::string candidate = name + "_" + std::to_string(number);
            if (taken.count(candidate) == 0)
            {
                element.setName(candidate);
                return;
            }
        }
    }
    void makeUniqueNameStandard(I& element)
    {
        TableService::withDefault(
            [&](IDatabase* db)
            {
                makeUniqueNameStandard(db, element);
                return true;
            });
    }

    // Stores the element (a deep copy of an item, without database ids, which stays the caller's) as
    // a new standard item with all its children: it is flagged standard and detached from any parent.
    bool saveStandard(IDatabase* database, I& element)
    {
        detachFromParents(element);
        element.setStandard(true);
        // A standard item is always a new record; it must not overwrite the item it was copied from.
        element.setDatabaseId(0);
        return CServiceBase::atomically(database,
                                        [&] { return element.save(database, 0, EntityType::None); });
    }
    bool saveStandard(I& element)
    {
        return TableService::withDefault([&](IDatabase* db) { return saveStandard(db, element); });
    }

    // Deletes the stored element and all its children, whether they are loaded or not.
    bool deleteWithChildren(IDatabase* database, IEntity& element)
    {
        if (element.getDatabaseId() <= 0)
            return true;
        return CCascadeDelete::deleteByType(database, element.getEntityType(), element.getDatabaseId());
    }
    bool deleteWithChildren(IEntity& element)
    {
        return TableService::withDefault([&](IDatabase* db) { return deleteWithChildren(db, element); });
    }
    bool deleteWithChildrenById(IDatabase* database, int id)
    {
        return CCascadeDelete::deleteByType(database, m_entityType, id);
    }
    bool deleteWithChildrenById(int id)
    {
        return TableService::withDefault([&](IDatabase* db) { return deleteWithChildrenById(db, id); });
    }

  protected:
    explicit CStandardItemService(EntityType entityType) : m_entityType(entityType) {}

    // Clears the element's parent ids, so that a standard item belongs to no design.
    virtual void detachFromParents(I& element) = 0;

    QString nameColumn() const
    {
        return this->tableName() + QLatin1Char('_') + this->tableName() + QLatin1String("_name");
    }
    QString standardCondition() const { return this->tableName() + QLatin1String("_standard <> 0"); }
    QString notStandardCondition() const { return this->tableName() + QLatin1String("_standard = 0"); }

    // The children of a parent that are (or are not) standard items.
    bool getByParent(IDatabase* database, const char* parentColumn, int parentId, bool standard, Sink& sink)
    {
        return this->getByColumn(database, parentColumn, parentId, sink,
                                 standard ? standardCondition() : notStandardCondition());
    }

  private:
    EntityType m_entityType;
};
