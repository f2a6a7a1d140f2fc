// A fresh database with the schema in a temporary folder, opened, with the library initialised on it
// and on the test factory.
#pragma once

#include "TestDatabase.h"
#include "TestFactory.h"
#include "TestSink.h"

#include "dataaccess/CDatabaseServiceManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class DataAccessFixture : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir m_folder;
    std::unique_ptr<TestDatabase> m_db;
    TestFactory m_factory;
};
