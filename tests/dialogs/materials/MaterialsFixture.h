// A fresh copy of the default database as the program's local database, the data-access library on
// it, an empty model, and message boxes recorded and answered with their default button.
#pragma once

#include "model/CEntityFactory.h"
#include "platform/UserMessages.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

class QWidget;

class MaterialsFixture : public ::testing::Test
{
  public:
    // The grab of a widget under /tmp/materials-shots.
    static void shoot(QWidget* widget, const QString& name);

  protected:
    void SetUp() override;
    void TearDown() override;

    QVariant value(const QString& sql, const QVariantList& values = {});
    int count(const QString& sql, const QVariantList& values = {}) { return value(sql, values).toInt(); }
    bool exec(const QString& sql, const QVariantList& values = {});
    // A stored project with one assembly whose board uses the material; the project's id.
    int addProjectUsing(const QString& name, int materialId);

    const std::vector<platform::MessageRequest>& boxes() const { return m_boxes; }

  private:
    std::unique_ptr<platform::ScopedMessagePresenter> m_presenter;
    std::vector<platform::MessageRequest> m_boxes;
    CEntityFactory m_factory;
};
