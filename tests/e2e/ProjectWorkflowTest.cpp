// A user's first session with the program, driven by mouse and keyboard: a customer and a project made
// in the project manager, an assembly inserted and renamed through its panel, undo, redo, save, quit;
// then a second start that opens the project again and a save that fails and loses nothing.
#include "e2e/ProgramRunner.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

#include <X11/keysym.h>

namespace
{
// Where the controls are on the 1600 x 1000 screen of the test display.
struct At
{
    int x;
    int y;
};
constexpr At createCustomer{976, 224};
constexpr At customerName{578, 252};
constexpr At createProject{520, 717};
constexpr At projectHeight{699, 313};
constexpr At projectWidth{699, 342};
constexpr At projectDepth{699, 371};
constexpr At metricUnits{670, 441};
constexpr At projectOk{869, 658};
constexpr At firstProjectRow{495, 421};
constexpr At loadProject{1062, 777};
constexpr At insertAssembly{407, 38};
constexpr At panelName{1400, 123};
constexpr At saveButton{61, 38};
constexpr At undoButton{94, 38};
constexpr At redoButton{128, 38};
constexpr At fileMenu{20, 8};
constexpr At exitEntry{45, 189};

const QString mainTitle = QStringLiteral("Tarnwick 3D Pro - Galley");

bool click(At at)
{
    return ProgramRunner::click(at.x, at.y);
}

// Replaces the text of the main window's field at the position and applies it with Return.
void enter(QProcess* program, At at, const QString& text)
{
    const qint64 pid = program->processId();
    click(at);
    ProgramRunner::key(pid, mainTitle, "ctrl+a");
    ProgramRunner::type(pid, mainTitle, text);
    ProgramRunner::key(pid, mainTitle, "Return");
}

// The values of the first column of a query on the program's database file.
QStringList stored(const ProgramRunner& runner, const QString& sql)
{
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "workflow-read");
        db.setDatabaseName(runner.dataFolder() + "/woodworking.local.db3");
        if (db.open())
        {
            QSqlQuery query(sql, db);
            while (query.next())
                values << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("workflow-read");
    return values;
}

// The project's assemblies; the library's standard assemblies are no part of it.
QStringList storedAssemblies(const ProgramRunner& runner)
{
    return stored(runner,
                  "SELECT assembly_assembly_name FROM assembly WHERE assembly_standard = 0 ORDER BY assembly_id");
}

// A busy machine may take input in late: each step is tried again until what it does shows.
bool retried(const std::function<void()>& step, const std::function<bool()>& done, int attempts = 3)
{
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        step();
        if (ProgramRunner::waitFor(done, 8000))
            return true;
    }
    return false;
}

// Saves with the toolbar button and closes the box that reports the outcome, pictured when named.
bool saveAndConfirm(QProcess* program, const QString& picture = QString())
{
    click(saveButton);
    if (!ProgramRunner::waitForWindow(program, "Tarnwick 3D", 20000))
    {
        ProgramRunner::screenshot("workflow-no-save-box");
        return false;
    }
    if (!picture.isEmpty())
        ProgramRunner::screenshot(picture);
    ProgramRunner::key(program->processId(), "Tarnwick 3D", "Return");
    return true;
}
} // namespace

TEST(ProjectWorkflowTest, MakeEditSaveReopenAndSurviveAFailedSave)
{
    // The positions of the controls are those of a 1600 x 1000 screen, on a display of this test's own.
    ASSERT_TRUE(ProgramRunner::usePrivateDisplay(1600, 1000));
    ProgramRunner runner;

    // First start: the set-up wizard, then the project manager with a new customer and project.
    QProcess* program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Application Set-Up Wizard"));
    ASSERT_TRUE(ProgramRunner::pressKey(program->processId(), "Application Set-Up Wizard", XK_Escape));
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Project Set-Up Wizard"));
    ProgramRunner::waitFor([] { return false; }, 1000);
    const qint64 pid = program->processId();
    ASSERT_TRUE(retried(
        [pid]
        {
            click(createCustomer);
            click(customerName);
            ProgramRunner::type(pid, "Project Set-Up Wizard", "Lovelace");
            ProgramRunner::key(pid, "Project Set-Up Wizard", "ctrl+s");
        },
        [&] {
            return stored(runner, "SELECT customer_info_name FROM customer_info") == QStringList{"Lovelace"};
        }));
    ASSERT_TRUE(retried(
        [] { click(createProject); },
        [&] { return ProgramRunner::windowTitles(program->processId()).contains("Project Information"); }));
    ProgramRunner::waitFor([] { return false; }, 1000);
    ProgramRunner::type(pid, "Project Information", "Galley");
    for (const auto& [at, value] :
         {std::pair{projectHeight, "3000"}, {projectWidth, "5000"}, {projectDepth, "3000"}})
    {
        click(at);
        ProgramRunner::key(pid, "Project Information", "ctrl+a");
        ProgramRunner::type(pid, "Project Information", value);
    }
    click(metricUnits);
    ProgramRunner::screenshot("workflow-1-new-project");
    click(projectOk);
    ASSERT_TRUE(ProgramRunner::waitFor(
        [&] { return stored(runner, "SELECT project_project_name FROM project") == QStringList{"Galley"}; }));
    ProgramRunner::screenshot("workflow-2-project-manager");
    ASSERT_TRUE(retried([] { click(loadProject); }, [&]
                        { return ProgramRunner::windowTitles(program->processId()).contains(mainTitle); }));
    ProgramRunner::waitFor([] { return false; }, 1000);

    // An assembly in the four views, renamed through its panel.
    click(insertAssembly);
    ProgramRunner::waitFor([] { return false; }, 1500);
    ProgramRunner::screenshot("workflow-3-assembly-in-four-views");
    enter(program, panelName, "Pantry");
    ProgramRunner::screenshot("workflow-4-renamed-in-panel");

    // Undo and redo, each saved and looked up in the database. The panel applies the name when it is
    // entered, as one step: undo gives the inserted assembly's own name back.
    click(undoButton);
    ProgramRunner::screenshot("workflow-5-undone");
    ASSERT_TRUE(saveAndConfirm(program));
    const QStringList undone = storedAssemblies(runner);
    ASSERT_EQ(undone.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Assembly\\d+$")).match(undone[0]).hasMatch())
        << undone[0].toStdString();
    click(redoButton);
    ProgramRunner::screenshot("workflow-6-redone");
    ASSERT_TRUE(saveAndConfirm(program, "workflow-6-saved"));
    EXPECT_EQ(storedAssemblies(runner), QStringList{"Pantry"});

    // Quit through File > Exit: nothing unsaved, so no question.
    click(fileMenu);
    ProgramRunner::screenshot("workflow-7-file-menu");
    click(exitEntry);
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return program->state() == QProcess::NotRunning; }));
    EXPECT_EQ(program->exitCode(), 0);

    // Second start: the project is opened again with the edit.
    program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Application Set-Up Wizard"));
    ASSERT_TRUE(ProgramRunner::pressKey(program->processId(), "Application Set-Up Wizard", XK_Escape));
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Project Set-Up Wizard"));
    ProgramRunner::waitFor([] { return false; }, 1000);
    ASSERT_TRUE(retried(
        []
        {
            click(firstProjectRow);
            ProgramRunner::screenshot("workflow-8-reopen-manager");
            click(loadProject);
        },
        [&] { return ProgramRunner::windowTitles(program->processId()).contains(mainTitle); }));
    ProgramRunner::waitFor([] { return false; }, 1500);
    ProgramRunner::screenshot("workflow-9-reopened");

    // Another connection holds the database's write lock: the save fails and the edit stays.
    {
        QSqlDatabase lock = QSqlDatabase::addDatabase("QSQLITE", "workflow-lock");
        lock.setDatabaseName(runner.dataFolder() + "/woodworking.local.db3");
        ASSERT_TRUE(lock.open());
        ASSERT_TRUE(QSqlQuery("BEGIN IMMEDIATE", lock).isActive());
        enter(program, panelName, "Larder");
        ASSERT_TRUE(saveAndConfirm(program, "workflow-10-failed-save"));
        // Still modified: leaving asks to save; Yes fails again and the window stays open.
        click(fileMenu);
        click(exitEntry);
        ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Project closing confirmation"));
        ProgramRunner::screenshot("workflow-11-close-asks-to-save");
        ProgramRunner::key(program->processId(), "Project closing confirmation", "Return");
        ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Tarnwick 3D", 20000));
        ProgramRunner::key(program->processId(), "Tarnwick 3D", "Return");
        ProgramRunner::waitFor([] { return false; }, 1000);
        EXPECT_EQ(program->state(), QProcess::Running);
        EXPECT_TRUE(ProgramRunner::windowTitles(program->processId()).contains(mainTitle));
        EXPECT_EQ(storedAssemblies(runner), QStringList{"Pantry"});
        QSqlQuery("ROLLBACK", lock);
        lock.close();
    }
    QSqlDatabase::removeDatabase("workflow-lock");

    // With the lock gone the kept edit saves.
    ASSERT_TRUE(saveAndConfirm(program));
    EXPECT_EQ(storedAssemblies(runner), QStringList{"Larder"});
    ProgramRunner::screenshot("workflow-12-saved-after-all");
    EXPECT_TRUE(ProgramRunner::terminate(program));
}
