/*
 * Drives the dialog that plans new materials for the boards of a project, from its table cells and
 * texture boxes to the replacement list left in the project. SetUp builds a cabinet with a door
 * inside, so the dialog has two groups, and row 0 of its table is the bulk row that writes to the
 * rows below it. Applying checks the input, makes the new materials under unique names and puts
 * the project in its insert mode. The later tests go on to store that list in the database and
 * count the rows and boards it touched. Row numbers in the tests depend on the order and materials
 * of the boards built in SetUp.
 */
#include "MaterialsFixture.h"

#include "dialogs/materials/ChangeMaterialsDialog.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

#include <set>

namespace
{
using Dialog = ChangeMaterialsDialog;

// Builds four boards in two containers. Row 1 is the Cabinet's first material (Side, Top), row 2
// its second (Back), row 3 the second material again in the Door (Panel).
class ChangeMaterialsDialogTest : public MaterialsFixture
{
  protected:
    void SetUp() override
    {
        MaterialsFixture::SetUp();
        model = getController()->getModel();
        {
            // The connection is held just for the two loads; the block ends it before a dialog is
            // made.
            CConnectionScope scope(currentDatabase());
            model->loadTextures(scope.database());
            model->loadMaterials(scope.database());
        }
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use both pointers unchecked.
        ASSERT_GE(model->getMaterials().getCount(), 2);
        first = model->getMaterials().getAt(0, nullptr);
        second = model->getMaterials().getAt(1, nullptr);
        project = new CProject;
        model->setProject(project);
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        project->CAssemblyMixinCollection::add(cabinet);
        addBoard(cabinet, "Side", first);
        addBoard(cabinet, "Top", first);
        addBoard(cabinet, "Back", second);
        auto* door = new CDoor;
        door->setName("Door");
        cabinet->addChild(door, -1);
        addBoard(door, "Panel", second);
    }
    // A template because boards go into a CAssembly as well as a CDoor, and what is used of either
    // is addChild.
    template <class Parent> void addBoard(Parent* parent, const char* name, IMaterial* material)
    {
        auto* board = new CBoard;
        board->setName(name);
        board->setMaterialId(material->getDatabaseId());
        parent->addChild(board, -1);
    }
    void setCell(Dialog& dialog, int row, int column, const QString& text)
    {
        // Setting the item's text sends the table's change signal just as an edit by the user
        // does, which is what lets the bulk row react.
        dialog.table()->item(row, column)->setText(text);
    }
    // A texture id other than the material's own.
    int otherTexture(IMaterial* material)
    {
        // Returns the first texture id that differs, or 0 when the model has no other texture.
        for (int i = 0; i < model->getTextures().getCount(); ++i)
        {
            const int id = model->getTextures().getAt(i, nullptr)->getDatabaseId();
            if (id != material->getTextureId())
                return id;
        }
        return 0;
    }
    void choose(Dialog& dialog, int row, int textureId)
    {
        // findData gives -1 for an id that is not in the box, and setCurrentIndex(-1) then leaves
        // the box with no entry chosen.
        QComboBox* box = dialog.textureBox(row);
        box->setCurrentIndex(box->findData(textureId));
    }

    // Plain pointers into objects held elsewhere; the fixture deletes none of them.
    IModel* model = nullptr;
    CProject* project = nullptr;
    IMaterial* first = nullptr;
    IMaterial* second = nullptr;
};

TEST_F(ChangeMaterialsDialogTest, GroupsByContainerAndMaterialWithABulkRow)
{
    Dialog dialog;
    EXPECT_TRUE(dialog.projectMode()->isChecked());
    EXPECT_FALSE(dialog.groupList()->isEnabled());
    ASSERT_EQ(dialog.groupList()->count(), 2);
    EXPECT_EQ(dialog.groupList()->item(1)->text(), QStringLiteral("Cabinet::Door"));
    QTableWidget* table = dialog.table();
    ASSERT_EQ(table->rowCount(), 4); // bulk, Cabinet x 2 materials, Cabinet::Door
    EXPECT_EQ(table->item(0, Dialog::ColName)->text(), QStringLiteral("All Materials"));
    EXPECT_EQ(table->item(1, Dialog::ColName)->text(),
              QStringLiteral("Cabinet::") + QString::fromStdString(first->getName()));
    // The first material of the Cabinet group holds two boards, Side and Top, which is why three
    // boards in the cabinet give two rows.
    EXPECT_EQ(dialog.groups().at("Cabinet").front().second.size(), 2u);

    // Text in row 0 is copied down at once to the rows below, for the name as well as the price.
    setCell(dialog, 0, Dialog::ColNewName, QStringLiteral("Oak"));
    setCell(dialog, 0, Dialog::ColPrice, QStringLiteral("12.5"));
    EXPECT_EQ(table->item(1, Dialog::ColNewName)->text(), QStringLiteral("Oak"));
    EXPECT_EQ(table->item(3, Dialog::ColNewName)->text(), QStringLiteral("Oak"));
    EXPECT_EQ(table->item(2, Dialog::ColPrice)->text(), QStringLiteral("12.5"));
    // A row can still be changed after the bulk row was used: the 3 stays in row 2 and does not
    // spread to row 1.
    setCell(dialog, 2, Dialog::ColPrice, QStringLiteral("3"));
    EXPECT_EQ(table->item(1, Dialog::ColPrice)->text(), QStringLiteral("12.5"));

    // The bulk box moves every row's box; "None" in the bulk box moves nothing.
    QComboBox* bulk = dialog.textureBox(0);
    // Index 2 is an entry past "None" at index 0, so the move shows in the rows' boxes.
    bulk->setCurrentIndex(2);
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(dialog.textureBox(row)->currentIndex(), 2);
    bulk->setCurrentIndex(0);
    EXPECT_EQ(dialog.textureBox(1)->currentIndex(), 2);

    // Unchecking shows the selected groups only: none at first.
    dialog.projectMode()->setChecked(false);
    EXPECT_TRUE(dialog.groupList()->isEnabled());
    EXPECT_EQ(table->rowCount(), 0);
    // The group list is selected from code, so the handler is called by hand. Item 0 is not
    // selected; item 1 is Cabinet::Door, whose rows are the bulk row and its one material: 2.
    dialog.groupList()->item(1)->setSelected(true);
    dialog.OnChangeAssembly();
    EXPECT_EQ(table->rowCount(), 2);
}

TEST_F(ChangeMaterialsDialogTest, ApplyMakesUniqueNamesRefusesBadInputAndEntersTheMode)
{
    {
        Dialog dialog;
        choose(dialog, 1, 0);
        // Index 0 is set directly as well, so the box stands on "None" even if the id 0 was not
        // found as data. With no texture chosen there is nothing to apply: the dialog explains
        // that and stays unaccepted.
        dialog.textureBox(1)->setCurrentIndex(0);
        dialog.OnApplyMaterialChanges();
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back().title, QStringLiteral("Textures set to \"None\""));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    Dialog dialog;
    // A new dialog, so nothing chosen in the refused one carries over.
    const int texture = otherTexture(first);
    choose(dialog, 1, texture);
    // The name typed is one that already exists in the model, which forces the unique naming
    // checked below.
    setCell(dialog, 1, Dialog::ColNewName, QString::fromStdString(second->getName()));
    setCell(dialog, 1, Dialog::ColPrice, QStringLiteral("abc"));
    dialog.OnApplyMaterialChanges();
    // The row number in the message is the table's own, with the bulk row as 0. Bad input stops
    // the whole step, so the project has not entered the mode.
    EXPECT_EQ(boxes().back().text, QStringLiteral("Row 1: the price 'abc' is not a number."));
    EXPECT_FALSE(project->isInsertMaterialsMode());

    // 0 is a number and passes. Row 3 gets no price at all, and both new materials are expected to
    // cost 0.
    setCell(dialog, 1, Dialog::ColPrice, QStringLiteral("0"));
    choose(dialog, 3, otherTexture(second));
    // Rows 1 and 3 now ask for the same taken name, but they replace different old materials, so
    // they may not share one new material and need two distinct names.
    setCell(dialog, 3, Dialog::ColNewName, QString::fromStdString(second->getName()));
    dialog.OnApplyMaterialChanges();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(project->isInsertMaterialsMode());
    const MaterialReplacementList& plan = project->getMaterialReplacements();
    // Two entries, from rows 1 and 3. Row 2 was left without a new texture and adds none.
    ASSERT_EQ(plan.size(), 2u);
    std::vector<std::string> names;
    for (const auto& entry : plan)
    {
        names.push_back(entry.first.newMaterial->getName());
        EXPECT_EQ(entry.first.newMaterial->getCostPerUnits(), 0.0);
    }
    const std::string base = second->getName();
    // The first entry gets the taken name bumped once; the second has to move past that name too.
    EXPECT_EQ(names[0], ChangeMaterialsDialog::bumpName(QString::fromStdString(base)).toStdString());
    EXPECT_NE(names[0], names[1]);
    // The entry from row 1 carries both boards of that row, Side and Top.
    EXPECT_EQ(plan.begin()->second.size(), 2u);
    EXPECT_EQ(plan.begin()->first.groupName, "Cabinet");
    EXPECT_EQ(plan.begin()->first.newMaterial->getTextureId(), texture);

    // Reopened in the mode, the planned texture is preselected.
    Dialog again;
    // The plan is kept in the project, not in the dialog, so a second dialog can read it back.
    EXPECT_EQ(again.textureBox(1)->currentData().toInt(), texture);
    shoot(&again, QStringLiteral("change-materials"));
}

TEST_F(ChangeMaterialsDialogTest, BumpNameRaisesTheLastDigitOrAppends)
{
    // A name that does not end in a digit gets "_1" added, which the next bump then raises to
    // "_2".
    EXPECT_EQ(Dialog::bumpName(QStringLiteral("Walnut")), QStringLiteral("Walnut_1"));
    EXPECT_EQ(Dialog::bumpName(QStringLiteral("Walnut_1")), QStringLiteral("Walnut_2"));
    EXPECT_EQ(Dialog::bumpName(QStringLiteral("Shelf9")), QStringLiteral("Shelf10"));
    // Just the final digit is raised, not the whole number: the 9 of "Shelf19" becomes 10 behind
    // the kept "Shelf1", giving "Shelf110".
    EXPECT_EQ(Dialog::bumpName(QStringLiteral("Shelf19")), QStringLiteral("Shelf110"));
    // A thickness written as a fraction keeps its digits: "3/4" never becomes "3/5".
    EXPECT_EQ(Dialog::bumpName(QStringLiteral("Maple Ply 3/4")), QStringLiteral("Maple Ply 3/4_1"));
    // The digit behind the underscore is no part of the fraction, so it is raised as usual.
    EXPECT_EQ(Dialog::bumpName(QStringLiteral("Maple Ply 3/4_1")), QStringLiteral("Maple Ply 3/4_2"));
    EXPECT_EQ(Dialog::bumpName(QStringLiteral("Birch 1 1/2")), QStringLiteral("Birch 1 1/2_1"));
}

// The same new name typed in every row of one old material (a carcass in each cabinet) makes one new
// material that all those rows share, stored once: one purchase line, not one sheet a cabinet.
TEST_F(ChangeMaterialsDialogTest, RowsGivenTheSameNewNameShareOneMaterial)
{
    Dialog dialog;
    const int texture = otherTexture(second);
    // Rows 2 and 3 both replace the second material, once in the Cabinet and once in the Door.
    for (int row : {2, 3})
    {
        choose(dialog, row, texture);
        setCell(dialog, row, Dialog::ColNewName, QStringLiteral("Maple Ply 3/4"));
        setCell(dialog, row, Dialog::ColPrice, QStringLiteral("72.9"));
    }
    dialog.OnApplyMaterialChanges();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const MaterialReplacementList& plan = project->getMaterialReplacements();
    ASSERT_EQ(plan.size(), 2u) << "one entry a group";
    const auto shared = plan.begin()->first.newMaterial;
    // Compares the pointers: the two entries must hold the same object, not two materials with
    // equal names.
    EXPECT_EQ(std::next(plan.begin())->first.newMaterial, shared);
    EXPECT_EQ(shared->getName(), "Maple Ply 3/4");

    // The project hands out its list as const and storing is done on a changeable list, so the
    // test works on a copy.
    MaterialReplacementList stored = plan;
    std::map<IBoard*, int> oldIds;
    ASSERT_TRUE(stored.insertNewMaterials(currentDatabase(), oldIds));
    CConnectionScope scope(currentDatabase());
    QSqlQuery query = scope.database()->newQuery();
    ASSERT_TRUE(query.exec("select count(*) from material where material_material_name = 'Maple Ply 3/4'"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
    EXPECT_EQ(oldIds.size(), 2u) << "the back and the door panel both point at it";
}

// A name typed into the bulk row is what typing it into every row does: one new material for each
// old material it replaces, shared by every cabinet's boards that had it.
TEST_F(ChangeMaterialsDialogTest, BulkRowNameMakesOneNewMaterialPerReplacedMaterial)
{
    // A second cabinet repeats both old materials, which brings the project to six boards in three
    // groups.
    auto* cabinet = new CAssembly;
    cabinet->setName("Cabinet 2");
    project->CAssemblyMixinCollection::add(cabinet);
    addBoard(cabinet, "Side", first);
    addBoard(cabinet, "Back", second);
    int texture = 0;
    // Looks for a texture that neither old material has, so that it is a real change in each row.
    // The 0 means "not found yet" and also ends the loop.
    for (int i = 0; i < model->getTextures().getCount() && texture == 0; ++i)
    {
        const int id = model->getTextures().getAt(i, nullptr)->getDatabaseId();
        if (id != first->getTextureId() && id != second->getTextureId())
            texture = id;
    }
    ASSERT_NE(texture, 0);

    Dialog dialog;
    ASSERT_EQ(dialog.table()->rowCount(), 6); // bulk, Cabinet x 2, Cabinet 2 x 2, Cabinet::Door
    // An entry of the plan names its new material and its boards but not the material replaced.
    // The old material of each board is therefore noted before the change is applied.
    std::map<const IBoard*, const IMaterial*> oldMaterial;
    for (const auto& [name, group] : dialog.groups())
        for (const auto& [material, boards] : group)
            for (const IBoard* board : boards)
                oldMaterial[board] = material;
    // Texture, name and price go into row 0 and nowhere else; the five rows below must take them
    // over.
    choose(dialog, 0, texture);
    setCell(dialog, 0, Dialog::ColNewName, QStringLiteral("Oak Kitchen"));
    setCell(dialog, 0, Dialog::ColPrice, QStringLiteral("40"));
    dialog.OnApplyMaterialChanges();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const MaterialReplacementList& plan = project->getMaterialReplacements();
    // Cabinet and Cabinet 2 give two entries each, and Cabinet::Door one.
    ASSERT_EQ(plan.size(), 5u) << "one entry a group and material";
    std::map<const IMaterial*, std::set<std::string>> namesByOld;
    // Collects the new names by replaced material. A set drops repeats, so one name in it means
    // that the cabinets agree.
    for (const auto& [key, boards] : plan)
    {
        ASSERT_FALSE(boards.empty());
        const IMaterial* old = oldMaterial.at(boards.front());
        namesByOld[old].insert(key.newMaterial->getName());
        EXPECT_EQ(key.newMaterial->getTextureId(), texture);
        EXPECT_EQ(key.newMaterial->getCostPerUnits(), 40.0);
    }
    // Asserted first, so that the [] lookups below find their keys and do not add empty ones.
    ASSERT_EQ(namesByOld.size(), 2u);
    EXPECT_EQ(namesByOld[first], std::set<std::string>{"Oak Kitchen"});
    // The second old material cannot take the name already used for the first, so it gets the
    // bumped one.
    EXPECT_EQ(namesByOld[second], std::set<std::string>{"Oak Kitchen_1"});

    MaterialReplacementList stored = plan;
    std::map<IBoard*, int> oldIds;
    ASSERT_TRUE(stored.insertNewMaterials(currentDatabase(), oldIds));
    EXPECT_EQ(oldIds.size(), 6u) << "every board of the project";
    CConnectionScope scope(currentDatabase());
    QSqlQuery query = scope.database()->newQuery();
    // The pattern would also find surplus copies such as "Oak Kitchen_2", and the ordering makes
    // the list comparable.
    ASSERT_TRUE(query.exec("select material_material_name from material where material_material_name like "
                           "'Oak Kitchen%' order by material_material_name"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    EXPECT_EQ(names, (QStringList{"Oak Kitchen", "Oak Kitchen_1"}));
}
} // namespace
