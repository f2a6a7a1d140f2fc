// The starter library of the default database: assemblies, doors, drawers and hardware items built
// from a seed description with the model's own classes and stored as standard items by the same
// services that Make Standard uses.
#pragma once

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

#include <map>
#include <memory>
#include <string>

class CAssembly;
class CBoard;
class CDoor;
class CDrawer;
class CHardware;
class IEntity;

class StandardItemsSeed
{
  public:
    // materialIds: the ids of the database's materials by name; every board, edging and surfacing
    // of the seed must name one of them. materialColours colour the boards of the preview pictures.
    explicit StandardItemsSeed(QHash<QString, int> materialIds, QHash<int, QColor> materialColours = {});
    ~StandardItemsSeed();

    // Stores every item of the seed document into the open database db (inside the caller's
    // transaction). False with errorText on the first fault; the seed's name is used in messages.
    bool insert(QSqlDatabase& db, const QJsonObject& seed, const QString& seedName);
    QString errorText() const { return m_error; }

  private:
    bool fail(const QString& text);
    bool readTriple(const QJsonObject& object, const char* field, double values[3], const QString& where);
    bool readContainer(const QJsonObject& object, IEntity& entity, const QString& where);
    CBoard* makeBoard(const QJsonObject& object, const QString& where);
    template <class T> T* makeContainer(const QJsonObject& object, const QString& where);
    CHardware* makeHardware(const QJsonObject& object, const QString& where);
    CDoor* makeDoor(const QJsonObject& object, const QString& where);
    CDrawer* makeDrawer(const QJsonObject& object, const QString& where);
    CAssembly* makeAssembly(const QJsonObject& object, const QString& where);
    template <class Container> bool addBoards(Container& container, const QJsonObject& object, const QString& where);
    template <class Container>
    bool addHardware(Container& container, const QJsonObject& object, const QString& where);
    bool material(const QJsonValue& name, int* id, const QString& where);
    // A child that names a stored item ("use") is a copy of it with its own location and name.
    template <class T>
    T* reuse(const std::map<std::string, std::unique_ptr<T>>& items, const QJsonObject& object,
             const QString& where);

    QHash<QString, int> m_materialIds;
    QHash<int, QColor> m_materialColours;
    QString m_error;
    // The seed's unit system (Units), recorded by every item.
    int m_units = 0;
    // The items made so far, by name, for the later items' "use".
    std::map<std::string, std::unique_ptr<CHardware>> m_hardware;
    std::map<std::string, std::unique_ptr<CDoor>> m_doors;
    std::map<std::string, std::unique_ptr<CDrawer>> m_drawers;
};
