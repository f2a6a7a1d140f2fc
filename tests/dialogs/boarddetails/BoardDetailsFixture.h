// A kitchen project in the model over a copy of the default database: its first cabinet holds a
// board 700 high, 500 deep and 18 thick (thickness along the width) of a metric 18 mm melamine, made
// the current board of the board details level. Message boxes are recorded and answered from a queue.
#pragma once

#include "MaterialsFixture.h"

#include "commands/CController.h"
#include "dataaccess/FaceIdentifier.h"
#include "dataaccess/ItemIdentifier.h"
#include "platform/UserMessages.h"

#include <QString>

#include <deque>
#include <memory>
#include <vector>

class CAssembly;
class CBoard;
class CMaterial;
class IModel;
class QWidget;

class BoardDetailsFixture : public MaterialsFixture
{
  protected:
    void SetUp() override;
    void TearDown() override;

    IModel* model() const;
    CAssembly* cabinet() const;
    // The model's material of that name (null when the default database has none).
    CMaterial* material(const char* name) const;
    FaceIdentifier surfaceFace(int key) const;
    // The edge at an outline position.
    FaceIdentifier edgeFace(int position) const;
    bool run(class ICommand* command) { return controller->executeCommand(command, nullptr); }
    // Answers the next modal dialog (from the event loop) with accept or reject.
    static void answerNextDialog(bool accept, std::function<void(QWidget*)> before = {});
    // A widget's picture under /tmp/boarddetails-shots.
    static void shoot(QWidget& widget, const char* name);

    // The controller with the model's hooks to it, as the composition root installs them.
    CController* controller = (installControllerHooks(), static_cast<CController*>(getController()));
    CBoard* board = nullptr;
    ItemIdentifier boardId;
    std::vector<platform::MessageRequest> shown;
    std::deque<platform::MessageButton> answers;

  private:
    std::unique_ptr<platform::ScopedMessagePresenter> m_presenter;
};
