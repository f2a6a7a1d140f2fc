// Stores a whole project tree through the services, for the tests of deleting with children and of
// the reports: every table gets rows below the project.
#pragma once

#include "DataAccessFixture.h"

#include <QStringList>

#include <map>

class TreeFixture : public DataAccessFixture
{
  protected:
    // A customer with one project holding walls, drawings, an assembly with boards (edges with all
    // attributes, holes, surfaces, control points, slanting data), a door, a drawer and hardware
    // items in each container. Returns the project id; the customer id goes to customerId.
    int storeProjectTree(const std::string& name, int* customerId = nullptr);
    // Row count of every table of the schema.
    std::map<QString, int> tableCounts();
    static QStringList tables();

    int storeBoard(int assemblyId, int doorId, int drawerId, int hardwareId, const std::string& name);
    void storeDrawing(int ownerType, int ownerId);
};
