// A metric job from start to finish, through the dialogs and commands a user drives: a new metric
// project gets a cabinet with a side of 16 mm stock and a side of 3/4" stock (720 x 560), a shelf with a
// row of holes, a dado, a slant and a coloured board. Saved and opened again it holds every value as
// entered (a board's colour lives in the open project only and is not stored); undo goes back to the
// empty project and redo forward to the same cabinet; the cut list places every board.
#include "BoardDetailsFixture.h"

#include "commands/CChangeCurrentFace.h"
#include "commands/CSlantCommand.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "cutting/run/LayoutParts.h"
#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "dialogs/boarddetails/CJoineryEdgingDialog.h"
#include "dialogs/boarddetails/COrientationMaterialDialog.h"
#include "dialogs/boarddetails/HoleSetupForm.h"
#include "dialogs/boarddetails/JoineryRules.h"
#include "dialogs/materials/MaterialTableWidget.h"
#include "forms/BoardDetailsForm.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/slantinggui/SlantRecords.h"
#include "spreadsheets/InsertObjectOfKind.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>

namespace
{
// Builds a cabinet step by step and compares whole projects as text. describe() writes a project's
// values into a string, using describeHoles() for edges and surfaces alike, and the test takes
// that string when the project is empty, when it is finished and again after undo, redo and
// reopening. The helpers work on the model's current project and current item, so a board has to
// be made current before its holes, joinery or slant are edited. Board pointers are used up to the
// first undo; after that the boards are looked up again by name.
void describeHoles(std::ostringstream& out, const CHoleMixinCollection& holes)
{
    for (int h = 0; h < holes.getCount(); ++h)
        if (const CHole* hole = holes.getAt(h, nullptr))
        {
            out << "    hole " << hole->getName() << " round " << hole->isRound() << " d " << hole->getDiameter()
                << " depth " << hole->getDepth() << " units " << hole->getUnits() << " at";
            for (int i = 0; i < 3; ++i)
                out << " " << hole->getPosition()[i];
            out << "\n";
        }
}

// Every value the cabinet was built with, colour left out (checked on its own).
std::string describe(const CProject& project)
{
    std::ostringstream out;
    // Ten significant digits show sizes such as 680.95 in full yet hide the last bits of rounding
    // noise, which would make equal projects read as different. The setting stays on the stream
    // for all later numbers.
    out << std::setprecision(10);
    out << project.getName() << " units " << project.getUnits() << "\n";
    // Boards are written in collection order, so a redo or a load that brought them back in
    // another order would change the text.
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        out << "assembly " << assembly->getName() << "\n";
        for (int b = 0; b < assembly->CBoardMixinCollection::getCount(); ++b)
        {
            const CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
            out << "  board " << board->getName() << " material " << board->getMaterialId() << " thickness axis "
                << board->getThicknessDirection() << " grain " << board->getGrainDirection() << " at";
            for (int i = 0; i < 3; ++i)
                out << " " << board->getLocation()[i];
            out << " size";
            for (int i = 0; i < 3; ++i)
                out << " " << board->getDimensions()[i];
            out << "\n";
            for (int e = 0; e < board->CEdgeMixinCollection::getCount(); ++e)
            {
                const CEdge* edge = board->getEdgeInOrder(e);
                // A missing edge is treated like an edge without joinery.
                if (const CJoinery* joinery = edge ? edge->getJoinery() : nullptr)
                {
                    out << "   edge " << e << " joinery " << joinery->getJoineryType();
                    for (double d : joinery->getDimensions())
                        out << " " << d;
                    out << "\n";
                }
                if (edge)
                    describeHoles(out, *edge);
            }
            for (int s = 0; s < board->CSurfaceMixinCollection::getCount(); ++s)
                if (const CSurface* surface = board->CSurfaceMixinCollection::getAt(s, nullptr))
                    describeHoles(out, *surface);
            // A slant record whose values are all zero is left out, so a board that carries one
            // reads the same as a board that has none.
            if (const CSlantingData* slant = board->getSlantingData(); slant && board->hasNonZeroSlant())
                out << "   slant edge " << slant->getSlantedEdgeCode() << " rise " << slant->getParameterA()
                    << " skew " << slant->getParameterB() << "\n";
        }
    }
    // The text holds no database ids of the project or its boards, just their values and the
    // material ids, so a reopened project can match the one in memory.
    return out.str();
}

class MetricCabinetTest : public BoardDetailsFixture
{
  protected:
    // The project the user makes: metric, empty, and saved once.
    void newMetricProject()
    {
        auto* project = new CProject;
        project->setName("Metric cabinet");
        project->setUnits(0);
        const double room[3] = {2400.0, 4000.0, 3000.0};
        project->setSize(room);
        model()->setProject(project);
        // The fixture's board belonged to the project just replaced, so the pointer is cleared
        // until makeCurrent sets a new one.
        board = nullptr;
        ASSERT_TRUE(controller->saveModel());
    }
    // Asks the model each time, so it follows the project that loadModel puts in place.
    CProject* project() const { return model()->getProject(); }
    CAssembly* cabinet() const { return project()->CAssemblyMixinCollection::getAt(0, nullptr); }
    CBoard* boardNamed(const std::string& name) const
    {
        // Returns the first board with the name, or null if there is none. The cabinet must
        // already exist, as it is not checked for null.
        for (int b = 0; b < cabinet()->CBoardMixinCollection::getCount(); ++b)
            if (CBoard* candidate = cabinet()->CBoardMixinCollection::getAt(b, nullptr);
                candidate->getName() == name)
                return candidate;
        return nullptr;
    }
    ItemIdentifier identifierOf(const CBoard& b) const
    {
        ItemIdentifier identifier;
        b.makeIdentifier(&identifier);
        return identifier;
    }
    void makeCurrent(CBoard& b)
    {
        // Sets the selection directly on the model and not by a command, so it adds no undo step.
        // The fixture's board pointer is moved along with it.
        board = &b;
        model()->setCurrentItem(identifierOf(b));
        model()->setLevel(EditingLevel::BoardInAssembly);
    }

    // Inserts a board through the orientation dialog as the user fills it in.
    void insertBoard(const char* name, const char* stock, int orientation, double first, double second)
    {
        // The new board goes into the current item, and an earlier step may have left something
        // else current, so the assembly is selected first.
        model()->setCurrentItem(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
        const CMaterial* chosen = material(stock);
        ASSERT_NE(chosen, nullptr) << stock;
        answerNextDialog(true,
                         [&](QWidget* widget)
                         {
                             auto* dialog = static_cast<COrientationMaterialDialog*>(widget);
                             MaterialTableWidget* table = dialog->materialTable();
                             const int row = table->rowOfMaterial(chosen->getDatabaseId());
                             table->selectRow(row);
                             // Selecting a row in code sends no clicked signal, so the one a
                             // user's click would send is emitted by hand.
                             emit table->clicked(table->model()->index(row, 0));
                             dialog->panel(orientation).button->click();
                             // The sizes go in last, after stock and orientation, so nothing those
                             // two steps fill in can replace them.
                             dialog->panel(orientation).first->setExactValue(first);
                             dialog->panel(orientation).second->setExactValue(second);
                             dialog->setName(name);
                         });
        // Cleared so that a message printed on failure comes from this insert and not from an
        // earlier one.
        shown.clear();
        ASSERT_TRUE(insertItemOfKind(ItemKind::BoardInAssembly, nullptr))
            << name << ": " << (shown.empty() ? "" : shown.back().text.toStdString());
    }

    // Moves a board as the board panel does: its values with a new location, one command.
    void moveBoard(CBoard& b, double height, double width, double depth)
    {
        // The command starts from the board's present values, so changing the location alone keeps
        // size, material and the rest. The last path entry is the board's own index.
        auto* command = new CUpdateBoardCommand(b, 0, identifierOf(b).path.back());
        command->setItemKind(ItemKind::BoardInAssembly);
        command->values().location[0] = height;
        command->values().location[1] = width;
        command->values().location[2] = depth;
        ASSERT_TRUE(run(command)) << b.getName();
    }
};
} // namespace

TEST_F(MetricCabinetTest, AMetricCabinetIsKeptAsEnteredThroughSaveReopenUndoAndRedo)
{
    boarddetails::install();
    newMetricProject();
    // With no assembly yet, the text is just the line with the project's name and units.
    const std::string empty = describe(*project());
    ASSERT_TRUE(insertItemOfKind(ItemKind::Assembly, nullptr));
    ASSERT_NE(cabinet(), nullptr);

    // Two sides, 720 x 560: one of 16 mm stock, one of 3/4" stock; a shelf of 16 mm between them.
    insertBoard("Side L", "White Melamine 16 mm 2800 x 2070", COrientationMaterialDialog::Vertical, 720, 560);
    insertBoard("Side R", "White Melamine 3/4\" 49 x 97", COrientationMaterialDialog::Vertical, 720, 560);
    insertBoard("Shelf", "White Melamine 16 mm 2800 x 2070", COrientationMaterialDialog::Horizontal, 564.95, 540);
    CBoard* left = boardNamed("Side L");
    CBoard* right = boardNamed("Side R");
    CBoard* shelf = boardNamed("Shelf");
    // An assertion inside insertBoard ends that helper but not the test, so the boards are checked
    // here before they are used.
    ASSERT_TRUE(left && right && shelf);
    EXPECT_EQ(left->getDimensions()[1], 16.0);
    // 0.75 x 25.4 = 19.05. The converted value is compared with a tolerance, while the 16 mm stock
    // must come through exactly.
    EXPECT_NEAR(right->getDimensions()[1], 19.05, 1e-9) << "3/4\" in millimetres";
    EXPECT_EQ(right->getDimensions()[0], 720.0);
    EXPECT_EQ(right->getDimensions()[2], 560.0);
    // The widths fit without gaps: the left side ends at 100 + 16 = 116, where the shelf starts;
    // the shelf ends at 116 + 564.95 = 680.95, where the right side starts; and that one ends at
    // 680.95 + 19.05 = 700.
    moveBoard(*left, 100, 100, 100);
    moveBoard(*right, 100, 680.95, 100);
    moveBoard(*shelf, 400, 116, 110);

    // A row of four 5 mm holes, 10 deep, along the shelf's top.
    makeCurrent(*shelf);
    {
        FaceIdentifier top;
        shelf->CSurfaceMixinCollection::getAt(1, nullptr)->makeIdentifier(&top);
        HoleSetupForm form(top, false, true, nullptr);
        EXPECT_TRUE(form.ui.radioMetric->isChecked()) << "the metric project's units";
        form.ui.editHoleName->setText("Pin");
        form.ui.spinBottom->setExactValue(37);
        form.ui.spinLeft->setExactValue(50);
        form.ui.spinWidth->setExactValue(5);
        form.ui.spinDepth->setExactValue(10);
        // on_btnOk is called directly, past the button, so the test first makes sure a user could
        // have pressed it; the form's own message explains a failure.
        ASSERT_TRUE(form.ui.btnOk->isEnabled()) << form.ui.lableMessage->text().toStdString();
        form.on_btnOk();
    }
    CSurface* top = shelf->CSurfaceMixinCollection::getAt(1, nullptr);
    ASSERT_EQ(top->getHoleCollection().getCount(), 1);
    {
        CHole* pin = top->CHoleMixinCollection::getAt(0, nullptr);
        AttributeIdentifier pinId;
        pin->makeIdentifier(&pinId);
        // This form is opened on the existing hole to copy it. The count of 3 means the copies
        // alone, so 1 + 3 = 4 holes.
        HoleSetupForm clones(pinId, false, pin, true, nullptr, true);
        clones.ui.spinClonesCount->setValue(3);
        clones.ui.spinFixedSpace->setExactValue(27);
        ASSERT_TRUE(clones.ui.btnOk->isEnabled()) << clones.ui.lableMessage->text().toStdString();
        clones.on_btnOk();
    }
    EXPECT_EQ(top->getHoleCollection().getCount(), 4) << "a row of four";

    // A dado along the left side's edge, as the joinery dialog suggests it.
    makeCurrent(*left);
    {
        // The panel comes first, then the edge is made current, then the dialog reads the panel,
        // the same order as in the joinery dialog's own tests.
        BoardDetailsForm panel(ItemKind::BoardInAssembly);
        FaceIdentifier edge;
        left->getEdgeInOrder(1)->makeIdentifier(&edge);
        ASSERT_TRUE(run(createChangeCurrentFaceCommand(edge)));
        CJoineryEdgingDialog dialog(&panel);
        dialog.loadFromEdge(panel.getJoinery(false));
        dialog.typeList()->setCurrentIndex(dialog.typeList()->findData(kindValue(JoineryType::Dado)));
        EXPECT_NEAR(dialog.dimensionBoxes(JoineryType::Dado)[0]->value(), 10.0, 1e-9);
        // A third of 16 is 5.33, set as 5 whole millimetres.
        EXPECT_NEAR(dialog.dimensionBoxes(JoineryType::Dado)[1]->value(), 5.0, 1e-6);
        // A depth other than the suggested 10, so the later comparisons show that the entered
        // value is kept and not a default filled in again.
        dialog.dimensionBoxes(JoineryType::Dado)[0]->setExactValue(8.0);
        dialog.btnOk_Click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << (shown.empty() ? "" : shown.back().text.toStdString());
    }
    ASSERT_NE(left->getEdgeInOrder(1)->getJoinery(), nullptr);
    EXPECT_EQ(left->getEdgeInOrder(1)->getJoinery()->joineryType(), JoineryType::Dado);

    // A slant on the right side's edge, as the slanting editor hands it to the command.
    makeCurrent(*right);
    {
        // The slant is applied to a shape built from the board, not to the board; the board
        // changes when the command runs with the record taken from that shape.
        BoardShape shape;
        sceneboard::buildShape(*right, shape, false);
        shape.applySlanting(1, false, false, false, 10.0f, 0.0f, 0.0f);
        ASSERT_TRUE(run(createSlantCommand(slantrecords::fromShape(shape))))
            << (shown.empty() ? "" : shown.back().text.toStdString());
    }
    ASSERT_TRUE(right->hasNonZeroSlant());
    double location[3], box[3];
    right->getEffectiveLocationAndDimensions(location, box);
    // The slant may shift the box a little, so 700 to 740 is accepted. That is still tight enough
    // to catch a height in inches, about 28.3.
    EXPECT_NEAR(box[0], 720.0, 20.0) << "the slanted side keeps its height";
    EXPECT_NEAR(box[2], 560.0, 20.0) << "and its depth";

    // The left side in red.
    auto* colour = new CUpdateBoardColorCommand(*left);
    colour->setColor(QColor(Qt::red));
    ASSERT_TRUE(run(colour));
    ASSERT_EQ(left->getColor(), QColor(Qt::red));

    const std::string cabinetText = describe(*project());
    // Makes sure the text really contains the slant and the holes, since later comparisons could
    // not notice something describe() had skipped. "units 0 at" can match a hole line alone,
    // because the project's units are followed by a line break.
    EXPECT_NE(cabinetText.find("slant edge 1"), std::string::npos) << cabinetText;
    EXPECT_NE(cabinetText.find("units 0 at"), std::string::npos) << "holes in millimetres\n" << cabinetText;

    // The cut list places every board.
    {
        CuttingLayoutRun cut;
        cut.run(*model(), 3, 10);
        EXPECT_FALSE(cut.failed()) << cut.failure();
        EXPECT_TRUE(cut.unplacedPieces().empty());
        // A set, so a board counts once, and comparing it whole also fails if a board is missing
        // or a foreign one turns up. Waste is skipped because it is not a board's piece.
        std::set<const CBoard*> placed;
        for (const auto& sheet : cut.result().sheets)
            for (const CuttingLayoutPiece& piece : sheet)
                if (!piece.isWaste)
                    placed.insert(piece.board);
        EXPECT_EQ(placed, (std::set<const CBoard*>{left, right, shelf}));
    }

    // Undo back to the empty project, redo forward to the same cabinet.
    int steps = 0;
    while (controller->canUndo())
    {
        controller->Undo();
        ++steps;
    }
    // The test itself takes twelve actions: the assembly, three inserts, three moves, the hole,
    // its copies, the dado, the slant and the colour. The bound is a lower one and does not fix
    // the exact number of steps.
    EXPECT_GE(steps, 10);
    EXPECT_EQ(describe(*project()), empty);
    while (controller->canRedo())
        controller->Redo();
    EXPECT_EQ(describe(*project()), cabinetText);
    // Undo took the boards away, so the side is looked up by name and the earlier pointer is not
    // reused.
    ASSERT_NE(boardNamed("Side L"), nullptr);
    EXPECT_EQ(boardNamed("Side L")->getColor(), QColor(Qt::red)) << "redo brings the colour back";

    // Saved and opened again.
    ASSERT_TRUE(controller->saveModel());
    // Read before loading, because loadModel puts another project object in place of this one.
    const int projectId = project()->getDatabaseId();
    ASSERT_TRUE(controller->loadModel(0, projectId));
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(describe(*project()), cabinetText);
    {
        CuttingLayoutRun cut;
        cut.run(*model(), 3, 10);
        EXPECT_TRUE(cut.unplacedPieces().empty()) << "after reopening too";
    }
    // The colour is the open project's only: the stored board has none.
    const CBoard* reopened = boardNamed("Side L");
    ASSERT_NE(reopened, nullptr);
    // This is a valid, fully transparent colour, which Qt does not treat as equal to a default
    // QColor(). It differs from the red before saving, which is why describe() leaves colours out.
    EXPECT_EQ(reopened->getColor(), QColor(0, 0, 0, 0));
}
