// The hole set-up form's commit: the name check, OK with its provisional apply of a refused
// placement, and the rollback of Cancel.
#include "dialogs/boarddetails/HoleSetupForm.h"

#include "commands/CInsertHole.h"
#include "commands/CUpdateHole.h"
#include "commands/HoleCommands.h"
#include "commands/IController.h"
#include "commands/UniqueHoleName.h"
#include "dialogs/boarddetails/HoleRules.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace
{
// Commits the form's hole, or shows a refused one in the model until the user corrects it. OK
// checks the name and the inputs, builds a hole and tries its placement. If the board accepts it,
// the provisional steps are rolled back and one command goes through the controller; if not, the
// command runs directly on the model and is kept in m_provisionalCommands. Cancel and an accepted
// OK share the same rollback, which also resets m_existing, m_hole and m_holeId when the hole was
// only provisional.
IModel* currentModel()
{
    return getController()->getModel();
}

} // namespace

bool HoleSetupForm::checkUniqueName(bool ask)
{
    const QString name = ui.editHoleName->text();
    CBoard* theBoard = board();
    if (!theBoard)
        return true;
    // An edited hole may keep its name. This also covers a provisional hole, whose name is already
    // in the model from the previous OK and would otherwise count as taken.
    if (m_existing && m_hole && holeNamesEqual(m_hole->getName(), name.toStdString()))
        return true;
    const std::string proposal =
        m_onEdge ? makeUniqueHoleNameOnEdge(name.toStdString(), *theBoard,
                                            static_cast<CHoleInEdgeHelper*>(nullptr))
                 : makeUniqueHoleNameOnSurface(name.toStdString(), *theBoard,
                                               static_cast<CHoleInSurfaceHelper*>(nullptr));
    const QString proposed = QString::fromStdString(proposal);
    // The generator's answer doubles as the test: getting the same name back means it can be used
    // as it is.
    if (proposed == name)
        return true;
    if (ask)
    {
        platform::MessageRequest request;
        request.kind = platform::MessageKind::Question;
        request.title = tr("Wrong hole name");
        request.text = tr("Hole with the name \"%1\" already exists.").arg(name) + QStringLiteral("\n\n") +
                       tr("Do you want to set another name or auto-generate unique name?\n(Proposed "
                          "auto-generated name is:\"%1\")")
                           .arg(proposed);
        request.buttons = platform::Yes | platform::No;
        request.yesText = tr("Retry");
        request.noText = tr("Auto-generate");
        // Yes is the Retry button: the typed name stays in the field and the false result stops
        // OK. Any other answer falls through to the proposed name.
        if (platform::showMessage(request) == platform::Yes)
            return false;
    }
    ui.editHoleName->setText(proposed);
    return true;
}

// Calling execute directly, not the controller's executeCommand, keeps the step out of the
// history. The list owns the command from here on, and the views have to be notified by hand.
void HoleSetupForm::runProvisionally(ICommand* command)
{
    IModel* model = currentModel();
    m_provisionalCommands.push_back(command);
    ActionDetails* details = command->execute(model);
    getController()->notifyModelChanged(command->getChangeSource(), details);
}

void HoleSetupForm::forgetProvisionalHole()
{
    m_hole = nullptr;
    m_holeId = AttributeIdentifier();
    m_existing = false;
    m_provisional = false;
}

void HoleSetupForm::on_btnOk()
{
    if (m_cloneMode)
    {
        validateAndSaveClonedHoles(true);
        return;
    }
    if (!checkUniqueName(true))
        return;
    if (!validate())
    {
        platform::MessageRequest request;
        request.kind = platform::MessageKind::Information;
        request.title = tr("Info");
        request.text = tr(holerules::incompleteMessage());
        platform::showMessage(request);
        return;
    }
    const double depth = modelValue(ui.spinDepth->value());
    const double diameter = modelValue(ui.spinWidth->value());
    double location[3], dimensions[3];
    readHoleGeometry(location, dimensions);

    // While a provisional hole exists m_existing is true, so the new hole takes over that record's
    // links.
    std::unique_ptr<CHole> hole(buildHole(location, dimensions, depth, diameter, m_existing));
    std::string message;
    const bool placed = placementAccepted(*hole, m_existing, message);
    if (!placed)
        platform::warning(
            this, tr("Warning"),
            QString::fromStdString(holerules::refusalText({message}, "The hole cannot be placed there.")));
    hole->setSceneFlag(placed);

    if (placed)
    {
        // The rollback has to come before m_existing is read again, because it can change it.
        // Example: a new hole is refused once, then moved and accepted. m_existing is true on
        // entry, the rollback undoes the insert and sets it to false, and the hole is inserted,
        // not updated.
        on_btnCancel();
        // The provisional insert is gone: the hole goes in as a new one, from values of its own.
        if (!m_existing)
        {
            hole->setDatabaseId(0);
            hole->setParent(nullptr);
            hole->setCollectionKey(-1);
        }
        ICommand* command = m_existing
                                ? static_cast<ICommand*>(createUpdateHoleCommand(m_holeId, hole.release()))
                                : createInsertHoleCommand(m_faceId, hole.release());
        std::list<std::string> messages;
        if (getController()->executeCommand(command, &messages))
            emit ok();
        else
            platform::warning(
                this, tr("Warning"),
                QString::fromStdString(holerules::refusalText(messages, "The hole could not be applied.")));
        return;
    }

    // Each further refusal adds one update to the list. A new hole refused three times leaves one
    // insert and two updates to undo.
    if (m_existing)
    {
        runProvisionally(createUpdateHoleCommand(m_holeId, hole.release()));
        // Looked up again by id, so that m_hole does not depend on the old object surviving the
        // update.
        m_hole = dynamic_cast<CHole*>(currentModel()->getEntityFromId(&m_holeId));
        return;
    }
    auto* insert = createInsertHoleCommand(m_faceId, hole.release());
    runProvisionally(insert);
    auto* face = dynamic_cast<CHoleMixinCollection*>(currentModel()->getEntityFromId(&m_faceId));
    // The key is read after the insert has run; the pointer is still valid because the list keeps
    // the command. If the hole is not found, the form stays in its new-hole state, but the step
    // can still be undone.
    if (CHole* inserted = face ? face->getById(insert->getKey()) : nullptr)
    {
        m_hole = inserted;
        inserted->makeIdentifier(&m_holeId);
        m_existing = true;
        m_provisional = true;
    }
}

// Also called by an accepted OK, so it emits no signal. Running it twice is harmless: the list is
// empty and the counter is 0 by then.
void HoleSetupForm::on_btnCancel()
{
    IModel* model = currentModel();
    while (!m_provisionalCommands.empty())
    {
        // Newest first, since each step was applied on top of the one before. The command is
        // deleted after its undo.
        std::unique_ptr<ICommand> command(m_provisionalCommands.back());
        m_provisionalCommands.pop_back();
        ActionDetails* details = command->undo(model);
        getController()->notifyModelChanged(command->getChangeSource(), details);
    }
    // These history steps were made before the form opened, so they are undone after the
    // provisional ones.
    while (m_undoOnCancel > 0)
    {
        getController()->Undo(false);
        --m_undoOnCancel;
    }
    // A provisional hole no longer exists at this point, so its pointer and id are dropped. A hole
    // of the model is fetched again instead.
    if (m_provisional)
        forgetProvisionalHole();
    else if (m_existing)
        m_hole = dynamic_cast<CHole*>(model->getEntityFromId(&m_holeId));
}
