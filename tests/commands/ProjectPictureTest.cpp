// The project-information command exchanges the project's picture (pixmaps need a GUI application).
#include "TestProject.h"

#include "commands/CController.h"
#include "commands/CUpdateProjectInfoCommand.h"

#include <QPixmap>

#include <gtest/gtest.h>

TEST(ProjectPictureTest, PictureIsExchangedAndUndone)
{
    auto* controller = static_cast<CController*>(getController());
    controller->newModel();
    CProject* project = installTestProject(1, 0);

    // The dialog fills every value; a project of no size could not hold its assembly.
    auto* command = new CUpdateProjectInfoCommand;
    command->name = project->getName();
    command->size = {3000.0, 10000.0, 10000.0};
    auto* picture = new QPixmap(8, 4);
    picture->fill(Qt::red);
    command->setPicture(picture);
    std::list<std::string> messages;
    ASSERT_TRUE(controller->executeCommand(command, &messages)) << (messages.empty() ? "" : messages.front());
    ASSERT_NE(project->getPreviewImage(), nullptr);
    EXPECT_EQ(project->getPreviewImage()->size(), QSize(8, 4));
    EXPECT_EQ(command->getPicture(), nullptr) << "the project had no picture before";

    controller->Undo();
    EXPECT_EQ(project->getPreviewImage(), nullptr);
    ASSERT_NE(command->getPicture(), nullptr);
    controller->Redo();
    ASSERT_NE(project->getPreviewImage(), nullptr);
    EXPECT_EQ(project->getPreviewImage()->toImage().pixelColor(1, 1), QColor(Qt::red));
    controller->newModel();
}
