// The panel base on the real controller and model: one verified command per apply, the echo dropped,
// refusals listed with blinking input, refresh filtering, and a typed edit through the location and
// size block end to end.
#include "../commands/TestProject.h"

#include "SpinBoxTyping.h"

#include "commands/CController.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "forms/CAbstractForm.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A panel of the assembly level: its location and size block edits the model's first assembly.
class AssemblyTestForm : public CAbstractForm
{
  public:
    AssemblyTestForm()
    {
        dimLoc = new GeneralDimLocWidget(this);
        (new QVBoxLayout(this))->addWidget(dimLoc);
        connect(dimLoc, &GeneralDimLocWidget::Verified, this, &CAbstractForm::VerifyAndApply);
        connect(&m_blinker, qOverload<bool>(&CBlinker::stateChanged), this, [this](bool) { ++blinks; });
        Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    }

    ICommand* createUpdateCommand() override
    {
        ++commandsMade;
        if (returnsNoCommand)
            return nullptr;
        auto* assembly = assemblyShown();
        if (!assembly)
            return nullptr;
        auto* command = new CUpdateAssemblyCommand;
        command->setAssemblyId(AssemblyTestForm::assemblyKey());
        command->values().copyFrom(*assembly);
        command->values().name = dimLoc->m_strName.toStdString();
        const double location[3] = {dimLoc->m_dBottom, dimLoc->m_dLeft, dimLoc->m_dFront};
        const double dimensions[3] = {dimLoc->m_dHeight, dimLoc->m_dWidth, dimLoc->m_dDepth};
        std::copy(location, location + 3, command->values().location);
        std::copy(dimensions, dimensions + 3, command->values().dimensions);
        return command;
    }

    void updateFromModel(IModel*, eElementChangeSource source, ActionDetails*) override
    {
        refreshes.push_back(source);
        if (auto* assembly = assemblyShown())
        {
            dimLoc->m_strName = QString::fromStdString(assembly->getName());
            dimLoc->m_dBottom = assembly->getLocation()[0];
            dimLoc->m_dLeft = assembly->getLocation()[1];
            dimLoc->m_dFront = assembly->getLocation()[2];
            dimLoc->m_dHeight = assembly->getDimensions()[0];
            dimLoc->m_dWidth = assembly->getDimensions()[1];
            dimLoc->m_dDepth = assembly->getDimensions()[2];
            dimLoc->applyValues();
        }
        if (emitsValidityWhileUpdating)
            emit dimLoc->Verified();
    }

    bool verifyInput() override
    {
        ++verifications;
        return dimLoc->isValid();
    }
    bool isRelevantChange(eElementChangeSource source) override { return source == eElementChangeSource::ecsAssembly; }
    void showErrors(std::list<std::string>& messages) override
    {
        errors.assign(messages.begin(), messages.end());
    }
    void clearErrors() override { errors.clear(); }

    // The project's first assembly.
    static int assemblyKey()
    {
        CProject* project = getController()->getModel()->getProject();
        if (!project || project->CAssemblyMixinCollection::getCollection().items().empty())
            return -1;
        return project->CAssemblyMixinCollection::getCollection().items().begin()->first;
    }
    CAssembly* assemblyShown() const
    {
        CProject* project = getController()->getModel()->getProject();
        return project ? project->CAssemblyMixinCollection::getById(assemblyKey()) : nullptr;
    }

    GeneralDimLocWidget* dimLoc = nullptr;
    std::vector<eElementChangeSource> refreshes;
    std::vector<std::string> errors;
    int commandsMade = 0;
    int verifications = 0;
    int blinks = 0;
    bool returnsNoCommand = false;
    bool emitsValidityWhileUpdating = false;
};

class CAbstractFormTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        installTestProject(1, 1);
        ASSERT_NE(AssemblyTestForm::assemblyKey(), -1);
        form = std::make_unique<AssemblyTestForm>();
        form->show();
        form->refreshes.clear();
    }
    void TearDown() override
    {
        form.reset();
        controller->newModel();
    }

    // A change from elsewhere: the assembly's width through its own command.
    bool changeFromElsewhere(double width)
    {
        auto* command = new CUpdateAssemblyCommand;
        command->setAssemblyId(AssemblyTestForm::assemblyKey());
        command->values().copyFrom(*form->assemblyShown());
        command->values().dimensions[1] = width;
        return controller->executeCommand(command, nullptr);
    }

    CController* controller = static_cast<CController*>(getController());
    std::unique_ptr<AssemblyTestForm> form;
};
} // namespace

TEST_F(CAbstractFormTest, TypedSizeIsAppliedAsOneCommandAndItsEchoDropped)
{
    const int historyBefore = controller->getHistorySize();
    typing::typeAndEnter(*form->dimLoc->ui.doubleSpinBoxHeight, "700");
    QTest::mouseClick(form->dimLoc->ui.pushButtonTop, Qt::LeftButton);

    ASSERT_NE(form->assemblyShown(), nullptr);
    EXPECT_EQ(form->assemblyShown()->getDimensions()[0], 700.0);
    EXPECT_EQ(controller->getHistorySize(), historyBefore + 1);
    EXPECT_TRUE(form->refreshes.empty()) << "the panel refreshed from its own change";
    EXPECT_FALSE(form->isApplying());
    EXPECT_TRUE(form->errors.empty());

    // The next change from elsewhere refreshes the panel.
    ASSERT_TRUE(changeFromElsewhere(150.0));
    ASSERT_EQ(form->refreshes.size(), 1u);
    EXPECT_EQ(form->refreshes[0], eElementChangeSource::ecsAssembly);
    EXPECT_EQ(form->dimLoc->ui.doubleSpinBoxWidth->value(), 150.0);

    // Undo takes the same road back.
    controller->Undo();
    EXPECT_EQ(form->dimLoc->ui.doubleSpinBoxWidth->value(), 100.0);
}

TEST_F(CAbstractFormTest, RefusedApplyListsTheMessagesAndBlinksUntilTheNextChange)
{
    // Taller than the project: the assembly's verification refuses it.
    typing::typeAndEnter(*form->dimLoc->ui.doubleSpinBoxHeight, "5000");
    QTest::mouseClick(form->dimLoc->ui.pushButtonTop, Qt::LeftButton);

    EXPECT_EQ(form->assemblyShown()->getDimensions()[0], 800.0);
    ASSERT_EQ(form->errors.size(), 1u);
    EXPECT_EQ(form->errors[0],
              "Assembly \"Assembly0\" does not fit into the boundary of the current project.");
    EXPECT_TRUE(form->blinker().isActive());
    EXPECT_EQ(form->blinker().interval(), 500);
    EXPECT_FALSE(form->isApplying());

    // A change the panel does not refresh for still ends the error state.
    form->blinks = 0;
    controller->notifyModelChanged(eElementChangeSource::ecsGraphicalOptions, nullptr);
    EXPECT_FALSE(form->blinker().isActive());
    EXPECT_TRUE(form->errors.empty());
    EXPECT_EQ(form->blinks, 1);
    EXPECT_TRUE(form->refreshes.empty());
}

TEST_F(CAbstractFormTest, NoCommandMeansNoEchoExpected)
{
    form->returnsNoCommand = true;
    form->VerifyAndApply();
    EXPECT_EQ(form->commandsMade, 1);
    EXPECT_FALSE(form->isApplying());
    ASSERT_TRUE(changeFromElsewhere(150.0));
    EXPECT_EQ(form->refreshes, std::vector<eElementChangeSource>{eElementChangeSource::ecsAssembly});
}

TEST_F(CAbstractFormTest, GeneralRefreshPassesWhateverTheSource)
{
    controller->notifyModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsDoor, nullptr);
    EXPECT_EQ(form->refreshes, std::vector<eElementChangeSource>{eElementChangeSource::ecsGeneralRefresh});
}

TEST_F(CAbstractFormTest, ValiditySignalWhileUpdatingVerifiesButAppliesNothing)
{
    form->emitsValidityWhileUpdating = true;
    const int historyBefore = controller->getHistorySize();
    form->verifications = 0;
    controller->notifyModelChanged(eElementChangeSource::ecsAssembly, nullptr);
    EXPECT_GE(form->verifications, 1);
    EXPECT_EQ(form->commandsMade, 0);
    EXPECT_EQ(controller->getHistorySize(), historyBefore);
    EXPECT_FALSE(form->isUpdating());
}

TEST_F(CAbstractFormTest, NotifyVerifiedResetsColoursEvenWhenNotBlinking)
{
    QSignalSpy colours(&form->blinker(), qOverload<QColor*>(&CBlinker::stateChanged));
    form->NotifyVerified();
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(*colours.at(0).at(0).value<QColor*>(), QColor(0, 0, 0));
}

TEST_F(CAbstractFormTest, UpdateForCurrentItemRefreshesAsAChangeOfItsKind)
{
    CAssembly* assembly = form->assemblyShown();
    getController()->getModel()->setCurrentEntity(assembly);
    form->updateForCurrentItem();
    EXPECT_EQ(form->refreshes, std::vector<eElementChangeSource>{eElementChangeSource::ecsAssembly});
}
