/*
 * Sets up one cabinet with one board of known size for the board details tests, and helps them
 * name its faces, answer dialogs and save pictures. Setup runs in layers: the materials fixture,
 * the recorder of message boxes, the model's materials and textures, the project with its sizes,
 * and last the current item and editing level. The cabinet and the materials are looked up in the
 * model on each call, while the board is a pointer kept from setup.
 */
#include "BoardDetailsFixture.h"

#include "../../commands/TestProject.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CMaterial.h"
#include "model/CSurface.h"
#include "model/EditingLevel.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>

void BoardDetailsFixture::SetUp()
{
    MaterialsFixture::SetUp();
    m_presenter = std::make_unique<platform::ScopedMessagePresenter>(
        [this](const platform::MessageRequest& request)
        {
            shown.push_back(request);
            // Queued answers go first, in order. With the queue empty the request's default button
            // is taken, then Ok if it is offered, else Yes, so a test that queues nothing still
            // gets past a box.
            if (!answers.empty())
            {
                const platform::MessageButton answer = answers.front();
                answers.pop_front();
                return answer;
            }
            if (request.defaultButton != platform::NoButton)
                return request.defaultButton;
            return (request.buttons & platform::Ok) ? platform::Ok : platform::Yes;
        });
    IDatabase* database = currentDatabase();
    database->open();
    model()->loadMaterials(database);
    model()->loadTextures(database);
    database->close();

    CProject* project = installTestProject(1, 2);
    project->setUnits(0);
    const double roomSize[3] = {3000.0, 20000.0, 10000.0};
    project->setSize(roomSize);
    CAssembly* assembly = cabinet();
    const double assemblyLocation[3] = {0.0, 0.0, 0.0};
    const double assemblySize[3] = {800.0, 2200.0, 600.0};
    assembly->setLocation(assemblyLocation);
    assembly->setDimensions(assemblySize);

    board = assembly->CBoardMixinCollection::getById(0);
    board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    const double dimensions[3] = {700.0, 18.0, 500.0};
    board->setDimensions(dimensions);
    const double location[3] = {50.0, 50.0, 50.0};
    board->setLocation(location);
    // The outline is set to agree with the dimensions, 700 by 500 without the thickness, so the
    // edge from (0, 0) to (700, 0) is 700 long.
    const std::vector<CControlPoint*> points = board->getControlPoints();
    const double xy[4][2] = {{0.0, 0.0}, {700.0, 0.0}, {700.0, 500.0}, {0.0, 500.0}};
    for (std::size_t i = 0; i < 4 && i < points.size(); ++i)
    {
        points[i]->setX(xy[i][0]);
        points[i]->setY(xy[i][1]);
    }
    // If the database lacks this material, the board keeps the one it had and setup goes on.
    if (CMaterial* melamine = material("White Melamine 18 mm 2440 x 1220"))
        board->setMaterialId(melamine->getDatabaseId());
    boardId = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly);
    model()->setCurrentItem(boardId);
    model()->setLevel(EditingLevel::BoardInAssembly);
}

void BoardDetailsFixture::TearDown()
{
    // The handler captures this fixture; it goes first, so boxes raised during the base teardown
    // are not recorded here.
    m_presenter.reset();
    MaterialsFixture::TearDown();
}

IModel* BoardDetailsFixture::model() const
{
    return controller->getModel();
}

CAssembly* BoardDetailsFixture::cabinet() const
{
    return model()->getProject()->CAssemblyMixinCollection::getById(0);
}

CMaterial* BoardDetailsFixture::material(const char* name) const
{
    for (IMaterial* entry : model()->getMaterials().toVector())
        if (entry->getName() == name)
            return dynamic_cast<CMaterial*>(entry);
    return nullptr;
}

FaceIdentifier BoardDetailsFixture::surfaceFace(int key) const
{
    FaceIdentifier face;
    board->CSurfaceMixinCollection::getById(key)->makeIdentifier(&face);
    return face;
}

FaceIdentifier BoardDetailsFixture::edgeFace(int position) const
{
    FaceIdentifier face;
    board->getEdgeInOrder(position)->makeIdentifier(&face);
    return face;
}

void BoardDetailsFixture::answerNextDialog(bool accept, std::function<void(QWidget*)> before)
{
    // Call this before the code that opens the dialog, because a modal dialog blocks its caller.
    // The timer fires once, from the dialog's own event loop; if no modal dialog is up by then,
    // nothing is answered and there is no second try.
    QTimer::singleShot(0,
                       [accept, before]()
                       {
                           auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                           if (!dialog)
                               return;
                           if (before)
                               before(dialog);
                           if (accept)
                               dialog->accept();
                           else
                               dialog->reject();
                       });
}

void BoardDetailsFixture::shoot(QWidget& widget, const char* name)
{
    QDir().mkpath(QStringLiteral("/tmp/boarddetails-shots"));
    widget.grab().save(QStringLiteral("/tmp/boarddetails-shots/%1.png").arg(QLatin1String(name)));
}
