// The report wizard on a small report of its own: columns and sort rows, the filter builder,
// Generate's messages, and named configurations.
#include "reporting/data/CReportSettings.h"
#include "reporting/data/CTableReportSettings.h"
#include "reporting/data/reports_base.h"
#include "reporting/ui/ReportFilterColumn.h"
#include "reporting/ui/reporting_wizard.h"

#include "appcore/CApplicationSettings.h"
#include "platform/UserMessages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>

#include <gtest/gtest.h>

using reporting::ReportFilterColumn;
using reporting::reporting_wizard;

namespace
{
// A report over an in-memory table; the filter text is used as SQL as it stands.
class SmallReport : public reporting::reports_base
{
  public:
    // These three fields keep what the last createQuery() call was given, so a test can check what
    // the wizard passed on.
    QString lastFilter;
    QStringList lastCaptions;
    ReportOrderList lastOrder;

    SmallReport() : reports_base(reporting::ReportProviderKind::PartsList, nullptr) {}
    QString getName() const override { return "Small"; }
    std::unique_ptr<reporting::report_configuration> createDefaultConfiguration() const override
    {
        return std::make_unique<reporting::report_configuration>();
    }
    // Builds, for example, select "Name" from parts where "Width" > 100. The sort order is
    // recorded but does not reach the SQL, and the message argument is left alone.
    QSqlQuery createQuery(const QStringList& captions, const ReportOrderList& order, const QString& filter,
                          QString&) override
    {
        lastCaptions = captions;
        lastOrder = order;
        lastFilter = filter;
        QSqlQuery query(QSqlDatabase::database("wizard"));
        QStringList columns;
        // Captions double as column names and are quoted as identifiers.
        for (const QString& caption : captions)
            columns << "\"" + caption + "\"";
        // The result of exec() is not checked here: a bad filter leaves its error in the returned
        // query, where the wizard can find it.
        query.exec("select " + columns.join(",") + " from parts" +
                   (filter.isEmpty() ? "" : " where " + filter));
        return query;
    }
    QSqlQuery createDefaultQuery(QString&) override
    {
        QSqlQuery query(QSqlDatabase::database("wizard"));
        // Names the three columns of the report, the same three that the wizard offers beside "#".
        query.exec(R"(select "Name", "Width", "Notes" from parts)");
        return query;
    }
};

// Runs a real wizard on SmallReport and drives it through its own widgets. The widgets are found
// by position or by text, so reordering or renaming them in the wizard affects the helpers below.
class ReportWizard : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "wizard");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(R"(create table parts ("Name" text, "Width" real, "Notes" text))"));
        // The widths 10, 9 and 2 sort differently as numbers and as text. The notes hold a text
        // with double quotes, an empty text and a plain one for the filter builder.
        ASSERT_TRUE(
            q.exec(R"(insert into parts values ('Side', 10, 'say "hi"'), ('Top', 9, ''), ('Door', 2, 'x'))"));
        // The table has to be filled by now, because the wizard takes its columns and the values
        // it offers from the report.
        wizard.setReport(&report, reporting_wizard::PartsList);
        // The program makes its user data folder at start-up.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(getReportSettingsFilePath()).path()));
    }
    void TearDown() override { QSqlDatabase::removeDatabase("wizard"); }

    // List 0 holds the columns on offer and list 1 the chosen ones, in the order in which the
    // wizard's children are found.
    QListWidget* list(int i) { return wizard.findChildren<QListWidget*>().at(i); }
    QPushButton* button(const QString& text)
    {
        for (QPushButton* b : wizard.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // The four order-by boxes, then Field, Operator, Value and the configuration box.
    QComboBox* box(int i) { return wizard.findChildren<QComboBox*>().at(i); }
    // Marks all captions first and moves them with one click. Each must still be on offer, since
    // front() on an empty result is undefined.
    void select(const QStringList& captions)
    {
        for (const QString& caption : captions)
            list(0)->findItems(caption, Qt::MatchExactly).front()->setSelected(true);
        button(">")->click();
    }
    // Setting the index from code does not emit textActivated, which Qt sends only for a user's
    // choice, so the signal is sent by hand. An empty caption picks the blank entry.
    void choose(int row, const QString& caption)
    {
        box(row)->setCurrentIndex(box(row)->findText(caption));
        emit box(row)->textActivated(caption);
    }

    std::vector<platform::MessageRequest> boxes;
    // What the next message boxes are answered with. The presenter reads it when a box comes up,
    // so a test sets it before the click.
    platform::MessageButton answer = platform::Ok;
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return answer;
                                               }};
    // Declared before the wizard, which is given its address, so the wizard is destroyed first.
    SmallReport report;
    reporting_wizard wizard;
};
} // namespace

TEST(ReportFilterColumnValues, NumbersTextAndDuplicateIntegers)
{
    struct Case
    {
        QStringList values;
        QStringList offered;
        bool numeric;
    };
    // Numbers sort by value, so 9 comes before 10. One value that is no number makes the whole
    // column text, where "10" comes before "2". "7" and "07" are equal as numbers but are both
    // kept. A column without values counts as numeric.
    const Case cases[] = {
        {{"2", "10", "9"}, {"2", "9", "10"}, true},
        {{"2", "10", "x"}, {"10", "2", "x"}, false},
        {{"7", "07"}, {"07", "7"}, true},
        {{"1.5", "-2"}, {"-2", "1.5"}, true},
        {{}, {}, true},
    };
    for (const Case& c : cases)
    {
        ReportFilterColumn column("c", QVariant());
        for (const QString& value : c.values)
            column.addValue(value);
        EXPECT_EQ(column.valueList(), c.offered) << c.values.join(",").toStdString();
        EXPECT_EQ(column.isNumeric(), c.numeric) << c.values.join(",").toStdString();
    }
}

TEST_F(ReportWizard, OffersTheRowNumberAndTheReportsColumns)
{
    EXPECT_EQ(wizard.windowTitle(), "Parts List Report");
    // The row number "#" and the three columns of the report.
    ASSERT_EQ(list(0)->count(), 4);
    EXPECT_EQ(list(0)->item(0)->text(), "#");
    EXPECT_EQ(box(4)->count(), 3); // Field box: no "#"
    EXPECT_FALSE(button("Save")->isEnabled());
    EXPECT_TRUE(button("New")->isEnabled());
    // Only the first sort row is open at the start; each further one opens when the row before it
    // gets a column.
    EXPECT_TRUE(box(0)->isEnabled());
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_FALSE(wizard.filterColumn("Notes")->isNumeric());
    EXPECT_TRUE(wizard.filterColumn("Width")->isNumeric());
}

TEST_F(ReportWizard, RemovingASortedColumnBlanksItsRowAndDisablesTheRest)
{
    select({"Name", "Width", "Notes"});
    choose(0, "Name");
    ASSERT_TRUE(box(1)->isEnabled());
    choose(1, "Width");
    choose(2, "Notes");
    // Sort rows start ascending, and the button turns the row with that index, here "Width", to
    // descending.
    wizard.on_sorting_button_clicked(1);
    EXPECT_EQ(wizard.orderByFields().size(), 3);
    EXPECT_FALSE(wizard.orderByFields().at(1).ascending);

    // "Width" sits in sort row 1. Taking it out of the chosen columns blanks that row but leaves
    // it open for a new choice, while rows 2 and 3 are closed and the sorting by "Notes" is lost
    // with them.
    list(1)->findItems("Width", Qt::MatchExactly).front()->setSelected(true);
    button("<")->click();
    EXPECT_EQ(box(0)->currentText(), "Name");
    EXPECT_TRUE(box(1)->isEnabled());
    EXPECT_EQ(box(1)->currentText(), "");
    EXPECT_FALSE(box(2)->isEnabled());
    EXPECT_FALSE(box(3)->isEnabled());
    ASSERT_EQ(wizard.orderByFields().size(), 1);
    EXPECT_EQ(wizard.orderByFields().front().caption, "Name");

    // Choosing the blank entry in a row blanks and disables it and the rows after it.
    choose(1, "Notes");
    choose(2, "Name");
    choose(2, "");
    // Choosing the blank entry closes the row itself, unlike removing its column above. The two
    // rows before it keep "Name" and "Notes".
    EXPECT_FALSE(box(2)->isEnabled());
    EXPECT_EQ(wizard.orderByFields().size(), 2);
}

TEST_F(ReportWizard, FilterBuilderQuotesTextAndAsksForMissingParts)
{
    // Nothing is chosen yet, and the field is the first part asked for.
    button("Add Filter")->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().title, "Missing field");
    EXPECT_EQ(boxes.back().text, "Field name should be specified");

    box(4)->setCurrentIndex(box(4)->findText("Notes"));
    // Called directly because setCurrentIndex() is not a user's choice; this fills the operators
    // and values for the field.
    wizard.on_field_box_value_chosen("Notes");
    // A text column has two operators, a numeric one such as "Width" has six.
    EXPECT_EQ(box(5)->count(), 2);
    // Three records but two values: the empty note is not offered.
    ASSERT_EQ(box(6)->count(), 2);
    EXPECT_EQ(box(6)->itemText(0), "say \"hi\"");
    box(5)->setCurrentIndex(1);
    button("Add Filter")->click();
    EXPECT_EQ(boxes.back().text, "Value should be chosen/specified");
    box(6)->setCurrentIndex(0);
    button("Add Filter")->click();
    button("and")->click();
    box(4)->setCurrentIndex(box(4)->findText("Width"));
    wizard.on_field_box_value_chosen("Width");
    EXPECT_EQ(box(5)->count(), 6);
    // "2" comes first because the widths are sorted as numbers; as text it would be "10".
    EXPECT_EQ(box(6)->itemText(0), "2");
    box(5)->setCurrentIndex(box(5)->findText(">"));
    // The value may also be typed: 3 is not among the widths in the table.
    box(6)->setEditText("3");
    button("Add Filter")->click();
    // Text values go in single quotes: in double quotes a value that names a column would be the column.
    EXPECT_EQ(wizard.filterText(), "\"Notes\" <> 'say \"hi\"' and \"Width\" > 3");
}

TEST_F(ReportWizard, GenerateExplainsEmptyChoicesResultsAndErrors)
{
    // The row number alone is not enough, as it is no column of the report.
    select({"#"});
    button("Generate")->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().title, "Columns must be chosen");

    select({"Name"});
    // The largest width is 10, so this valid filter finds no records.
    wizard.findChild<QTextEdit*>()->setPlainText("\"Width\" > 100");
    button("Generate")->click();
    EXPECT_EQ(boxes.back().title, "Empty result");
    // "#" is chosen as well but is not passed on to the report.
    EXPECT_EQ(report.lastCaptions, QStringList({"Name"}));

    // This is not valid SQL, so the query fails, which gets a different message from an empty
    // result.
    wizard.findChild<QTextEdit*>()->setPlainText("no such column > 1");
    button("Generate")->click();
    EXPECT_EQ(boxes.back().title, "Unable to generate report");
    EXPECT_TRUE(boxes.back().text.startsWith("Error occurred while trying to generate the report: "));
}

TEST_F(ReportWizard, ConfigurationsAreSavedLoadedOverwrittenAndDeleted)
{
    QComboBox* configurations = box(7);
    // "Save" is disabled until "New" has started a configuration.
    button("New")->click();
    EXPECT_TRUE(button("Save")->isEnabled());
    configurations->setEditText("");
    button("Save")->click();
    EXPECT_EQ(boxes.back().title, "Configuration name is blank");

    // The expected order after loading is the one given here, with "Width" before "Name", and not
    // the order in which the report offers its columns.
    select({"#", "Width", "Name"});
    choose(0, "Width");
    // Turns the sorting by "Width" to descending, so that the direction is seen to survive saving
    // and loading.
    wizard.on_sorting_button_clicked(0);
    // The two leading spaces must come back unchanged, as the filter text is stored as typed.
    wizard.findChild<QTextEdit*>()->setPlainText("  \"Width\" > 3");
    configurations->setEditText("Mine");
    button("Save")->click();
    EXPECT_EQ(boxes.back().title, "Configuration saved");
    EXPECT_EQ(boxes.back().text, "Configuration Mine successfully saved");
    const CTableReportSettings* section = CReportSettings::getInstance()->getPartsListSettings();
    ASSERT_NE(section->findEntry("Mine"), nullptr);

    // Loading it again on a cleared set-up.
    button("<<")->click();
    wizard.findChild<QTextEdit*>()->clear();
    // Loading hangs on the signal of a user's choice, so it is sent by hand.
    emit configurations->textActivated("Mine");
    EXPECT_EQ(wizard.selectedColumns(true), QStringList({"#", "Width", "Name"}));
    ASSERT_EQ(wizard.orderByFields().size(), 1);
    EXPECT_FALSE(wizard.orderByFields().front().ascending);
    EXPECT_EQ(wizard.filterText(), "  \"Width\" > 3");

    // Overwriting asks; No keeps the stored set-up.
    answer = platform::No;
    button("<")->click();
    list(1)->item(0)->setSelected(true);
    button("<")->click();
    button("Save")->click();
    EXPECT_EQ(boxes.back().title, "Overwrite configuration?");
    // All three captions are still stored, although fewer columns are chosen in the wizard now.
    EXPECT_EQ(section->findEntry("Mine")->getFields()->getCaptions().size(), 3);

    // The answer is still No at this point, and the entry is deleted nevertheless.
    button("Delete")->click();
    EXPECT_EQ(section->findEntry("Mine"), nullptr);
    // The name has to leave the box as well as the settings.
    EXPECT_EQ(configurations->findText("Mine"), -1);
}

// A settings file that cannot be written is no successful save.
TEST_F(ReportWizard, AConfigurationThatCannotBeWrittenSaysSo)
{
    const QString path = getReportSettingsFilePath();
    const QString kept = path + ".kept";
    // QFile::rename() does not overwrite, so a copy left by an interrupted run would block the
    // next line but one.
    QFile::remove(kept);
    const bool existed = QFile::exists(path);
    // Without a settings file there is nothing to move, and the rename is not tried.
    ASSERT_TRUE(!existed || QFile::rename(path, kept));
    // A folder with the name of the settings file keeps it from being opened for writing.
    ASSERT_TRUE(QDir().mkpath(path)) << "a folder where the file should be";
    button("New")->click();
    box(7)->setEditText("Blocked");
    button("Save")->click();
    // The folder is removed and the real file put back before the checks, because a failing ASSERT
    // leaves the test at once and would leave the folder in place for later tests.
    QDir(path).removeRecursively();
    if (existed)
        QFile::rename(kept, path);
    // Stops here if no box came up, since back() on an empty vector is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Save failed");
    EXPECT_TRUE(boxes.back().text.startsWith("Failed to save configuration Blocked"));
}
