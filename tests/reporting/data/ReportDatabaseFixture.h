// A fresh copy of the default database as the program's local database, an empty model, message
// boxes recorded, and small writers of the rows the reports read.
#pragma once

#include "model/CEntityFactory.h"
#include "platform/UserMessages.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

class ReportDatabaseFixture : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one statement on the local database with positional values; the new row's id for an
    // insert, 0 for other statements, -1 on failure.
    int exec(const QString& sql, const QVariantList& values = {});
    QVariant value(const QString& sql, const QVariantList& values = {});
    QByteArray databaseBytes() const;
    // Points the data-access library at the local database and loads its materials into the model.
    void loadMaterials();
    // Makes the model's project the stored project of that id.
    void openProject(int projectId);

    int addProject(const QString& name);
    int addAssembly(int projectId, const QString& name);
    int addMaterial(const QString& name, int type, double thickness, double width, double length,
                    double costPerUnit = 0, int currency = 0, int units = 0);
    // Holder ids are 0 for none.
    int addBoard(const QString& name, int assemblyId, int doorId, int drawerId, int hardwareId,
                 int materialId, int thickness = 1, int grain = 0, double height = 720, double width = 18,
                 double depth = 560);
    int addDoor(int assemblyId, const QString& name);
    int addDrawer(int assemblyId, const QString& name);
    // Exactly one of the three holder ids is not 0.
    int addHardware(int assemblyId, int doorId, int drawerId, const QString& name);

    const std::vector<platform::MessageRequest>& boxes() const { return m_boxes; }

  private:
    std::unique_ptr<platform::ScopedMessagePresenter> m_presenter;
    std::vector<platform::MessageRequest> m_boxes;
    CEntityFactory m_factory;
};

// A holder id as a bound value: NULL for 0.
QVariant idOrNull(int id);
