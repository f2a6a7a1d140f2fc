// The fixture of the project dialog tests: a fresh copy of the default database as the program's
// local database, the data-access library on it, an empty model, and message boxes answered from a
// queue and recorded.
#pragma once

#include "model/CEntityFactory.h"
#include "platform/UserMessages.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

class IDatabase;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

struct ProjectRow
{
    QString name;
    int completeness = 0;
    int status = 0;
    int units = 1;
    QDate start;
    QDate delivery;
    QDate due;
    double height = 100;
    double width = 200;
    double depth = 60;
    QString notes;
};

// A project row with a name and the other values at their defaults.
inline ProjectRow named(const QString& name)
{
    ProjectRow row;
    row.name = name;
    return row;
}

class ProjectDialogsFixture : public ::testing::Test
{
  public:
    // Runs the work on the next modal dialog of the given type once it is shown.
    template <class Dialog> static void whenShown(std::function<void(Dialog*)> work);
    static void whenModalShown(std::function<void(QWidget*)> work);
    // The grab of a widget under /tmp/projects-shots.
    static void shoot(QWidget* widget, const QString& name);

  protected:
    void SetUp() override;
    void TearDown() override;

    // A customer or project row written directly; its id.
    int addCustomer(const QString& name);
    int addProject(int customerId, const ProjectRow& row);
    int addWall(int projectId, double startWidth, double startDepth, double endWidth, double endDepth);
    int addAssembly(int projectId, const QString& name, double height, double width, double depth);
    // One value of the first row of a query with bound values.
    QVariant value(const QString& sql, const QVariantList& values = {});
    int count(const QString& sql, const QVariantList& values = {});
    bool exec(const QString& sql, const QVariantList& values = {});

    // Answers the next boxes in order; unanswered boxes take their default (or first) button.
    void answer(platform::MessageButton button) { m_answers.push_back(button); }
    const std::vector<platform::MessageRequest>& boxes() const { return m_boxes; }
    QString lastBoxText() const { return m_boxes.empty() ? QString() : m_boxes.back().text; }

    QString databaseFile;

  private:
    std::unique_ptr<platform::ScopedMessagePresenter> m_presenter;
    std::deque<platform::MessageButton> m_answers;
    std::vector<platform::MessageRequest> m_boxes;
    CEntityFactory m_factory;
};

template <class Dialog> void ProjectDialogsFixture::whenShown(std::function<void(Dialog*)> work)
{
    whenModalShown(
        [work](QWidget* widget)
        {
            if (auto* dialog = dynamic_cast<Dialog*>(widget))
                work(dialog);
        });
}
