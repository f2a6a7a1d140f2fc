// The design panel's dimension-drawing mode: opens and closes the mode of a view, turns the lines the
// user inserts, moves and deletes into dimension commands, shows the model's lines in the view, saves
// drawings under a name, and on closing without saving takes back what was done since the last save.
#include "renderwindow/designpanel/OrgeForm.h"

#include "codes/DimensionLineType.h"
#include "codes/KindValue.h"
#include "commands/CController.h"
#include "commands/CDeleteDimLineCommand.h"
#include "commands/CInsertDimDrawingCommand.h"
#include "commands/CInsertDimLineCommand.h"
#include "commands/CInsertDimModeCommand.h"
#include "commands/CUpdateDimDrawingCommand.h"
#include "commands/CUpdateDimLineCommand.h"
#include "commands/DimLineActionDetails.h"
#include "commands/ICommandSelectionPredicate.h"
#include "commands/IController.h"
#include "commands/IDimensionCommand.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/IItemDelegate.h"
#include "model/IModel.h"
#include "platform/Hook.h"
#include "platform/UserMessages.h"
#include "renderwindow/dimensioning/CSelectDimensionDrawingDialog.h"
#include "renderwindow/dimensioning/DimensioningToolbar.h"
#include "renderwindow/dimensioning/GetDimName.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/geometry/Hole.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QHBoxLayout>
#include <QMessageBox>

namespace
{
// Null both without a controller and when the controller has no model, so callers check one value
// for the two cases.
IModel* currentModel()
{
    IController* controller = getController();
    return controller ? controller->getModel() : nullptr;
}

SceneRegistry& registry()
{
    return SceneRegistry::getInstance();
}

// A null model gives null drawings. The slots below therefore chain currentModel() straight into
// this call and test only the result.
CDimensionDrawingMixinCollection* levelDrawings(IModel* model)
{
    return model ? getLevelDimensionDrawings(*model) : nullptr;
}

// A view reaches its drawing in two steps: getIdAt turns the view number into a drawing key, and
// getById turns that key into the drawing. Callers treat a null result as a view that shows no
// drawing.
CDimensionDrawing* drawingShownIn(CDimensionDrawingMixinCollection* drawings, int view)
{
    return drawings ? drawings->getById(drawings->getIdAt(view)) : nullptr;
}

// The casts are tried in turn. A null entity fails all of them, as an entity of another type does,
// and both give an empty name.
std::string nameOf(IEntity* entity)
{
    if (auto* project = dynamic_cast<CProject*>(entity))
        return project->getName();
    if (auto* assembly = dynamic_cast<CAssembly*>(entity))
        return assembly->getName();
    if (auto* board = dynamic_cast<CBoard*>(entity))
        return board->getName();
    if (auto* door = dynamic_cast<CDoor*>(entity))
        return door->getName();
    if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        return drawer->getName();
    if (auto* hardware = dynamic_cast<CHardware*>(entity))
        return hardware->getName();
    return std::string();
}

// The model line's stored direction as the coordinator item's orientation, and back.
DimensionItem::LineOrientation itemOrientation(int lineOrientation)
{
    // Any stored number other than the two named directions is read as Aligned. Sending such a
    // line back through lineOrientation would therefore store the Aligned value in place of the
    // odd number.
    switch (kindFromValue<DimensionLineType>(lineOrientation))
    {
    case DimensionLineType::Horizontal:
        return DimensionItem::Horizontal;
    case DimensionLineType::Vertical:
        return DimensionItem::Vertical;
    default:
        return DimensionItem::Aligned;
    }
}

int lineOrientation(DimensionItem::LineOrientation orientation)
{
    switch (orientation)
    {
    case DimensionItem::Horizontal:
        return kindValue(DimensionLineType::Horizontal);
    case DimensionItem::Vertical:
        return kindValue(DimensionLineType::Vertical);
    default:
        return kindValue(DimensionLineType::Aligned);
    }
}

// The coordinator kind bit of the drawing's owner.
ObjectKind ownerKindOf(IEntity* owner)
{
    // A null owner fails every cast and ends as None, so the caller can pass the owner on
    // unchecked.
    if (dynamic_cast<CProject*>(owner))
        return ObjectKind::Project;
    if (dynamic_cast<CAssembly*>(owner))
        return ObjectKind::Assembly;
    if (dynamic_cast<CBoard*>(owner))
        return ObjectKind::Board;
    if (dynamic_cast<CDoor*>(owner))
        return ObjectKind::Door;
    if (dynamic_cast<CDrawer*>(owner))
        return ObjectKind::Drawer;
    if (dynamic_cast<CHardware*>(owner))
        return ObjectKind::Hardware;
    return ObjectKind::None;
}

// Chooses the dimension commands of one view for the controller's undoMatching.
class DimFilterPredicate : public ICommandSelectionPredicate
{
  public:
    explicit DimFilterPredicate(int view) : m_view(view) {}
    // Accepts a command only if its source is one of the three dimension sources and it belongs to
    // this view. Other work done in the meantime, such as board changes, is refused.
    bool operator()(ICommand* command) override
    {
        const eElementChangeSource source = command->getChangeSource();
        if (source != eElementChangeSource::ecsDimInsertMode &&
            source != eElementChangeSource::ecsDimDrawing && source != eElementChangeSource::ecsDimLine)
            return false;
        // The source alone does not tell the view. The view number is read through
        // IDimensionCommand, so a command without that interface is refused.
        auto* dimension = dynamic_cast<IDimensionCommand*>(command);
        if (!dimension)
            return false;
        if (source == eElementChangeSource::ecsDimInsertMode)
            m_sawModeCommand = true;
        return dimension->getView() == m_view;
    }
    // Has a meaning only after the controller has run its commands past the predicate.
    // onCloseDimMode reads it right after undoMatching.
    bool sawModeCommand() const { return m_sawModeCommand; }

  private:
    int m_view;
    bool m_sawModeCommand = false;
};

// Gathers the names of hidden boards while an entity is traversed. Entities of other types are
// passed over, and visit answers true for them as well.
class HiddenBoards : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override
    {
        if (auto* board = dynamic_cast<CBoard*>(entity))
            if (board->isHiddenInScene())
                names.push_back(board->getName());
        return true;
    }
    std::vector<std::string> names;
};
} // namespace

void OrgeForm::createDimensioningToolbars()
{
    OgreViewLayout* layout = getViewLayout();
    if (!layout)
        return;
    // Views are numbered from 1, so both lists get one slot more than there are views and slot 0
    // stays unused: four views need five slots. Assigning also clears the marks and toolbar
    // pointers of an earlier call.
    m_historyMarks.assign(size_t(layout->getViewCount() + 1), 0);
    m_toolbars.assign(size_t(layout->getViewCount() + 1), nullptr);
    for (int n = 1; n <= layout->getViewCount(); ++n)
    {
        OgreView* view = layout->getView(n);
        if (!view)
            continue;
        // These two connections come before the checks for a coordinator and a box layout. A view
        // that fails those checks can still ask for a new or existing drawing, but its toolbar
        // slot stays null.
        connect(view, &OgreView::showNewDimensioningDialogOgre, this, &OrgeForm::onInsertDimDrawing);
        connect(view, &OgreView::showSelectDimensioningDialogOgre, this, &OrgeForm::onSelectDimDrawing);
        auto* coordinator = qobject_cast<ViewDimensioningCoordinator*>(view->getDimensioningCoordinator());
        QWidget* frame = view->parentWidget();
        auto* box = frame ? qobject_cast<QHBoxLayout*>(frame->layout()) : nullptr;
        if (!coordinator || !box)
            continue;
        // The frame is the Qt parent and deletes the toolbar; m_toolbars only holds plain pointers
        // to it.
        auto* toolbar = new DimensioningToolbar(frame);
        box->insertWidget(0, toolbar);
        // The toolbar stays hidden until showDrawingInView finds a drawing for its view.
        toolbar->hide();
        toolbar->connectCoordinator(coordinator);
        m_toolbars[size_t(n)] = toolbar;
        connect(toolbar, &DimensioningToolbar::notifyCloseDimMode, this, &OrgeForm::onCloseDimMode);
        connect(toolbar, &DimensioningToolbar::notifyPrintDim, this, &OrgeForm::onPrintDim);
        connect(coordinator, &ViewDimensioningCoordinator::notifyInsertDimension, this,
                &OrgeForm::onInsertDimLine);
        connect(coordinator, &ViewDimensioningCoordinator::notifyDeleteDimLine, this,
                &OrgeForm::onDeleteDimLine);
        connect(coordinator, &ViewDimensioningCoordinator::notifySaveDimension, this,
                &OrgeForm::onNotifySaveDimension);
        connect(coordinator, &ViewDimensioningCoordinator::notifyUpdateDimension, this,
                &OrgeForm::onUpdateDimLine);
    }
}

// Null for slot 0, for a number outside the list, and for a view that was given no toolbar.
// Callers must check the result.
DimensioningToolbar* OrgeForm::getDimensioningToolbar(int view) const
{
    return view > 0 && view < int(m_toolbars.size()) ? m_toolbars[size_t(view)] : nullptr;
}

// Each step passes null on: no layout, no such view, or a coordinator of another class all end as
// null.
ViewDimensioningCoordinator* OrgeForm::getDimensioningCoordinator(int view) const
{
    OgreViewLayout* layout = getViewLayout();
    OgreView* ogreView = layout ? layout->getView(view) : nullptr;
    return ogreView ? qobject_cast<ViewDimensioningCoordinator*>(ogreView->getDimensioningCoordinator())
                    : nullptr;
}

// The number of applied commands serves as a position in the command history. Subtracting an
// earlier value from it tells how many commands were added since, which is how onCloseDimMode uses
// the marks.
static int appliedCount()
{
    auto* controller = dynamic_cast<CController*>(getController());
    return controller ? controller->getAppliedCount() : 0;
}

void OrgeForm::onOpenDimMode(int view, int drawing, bool showOnly)
{
    QString text;
    // The message only informs. Whatever the user does with it, the mode is opened afterwards.
    if (describeHiddenBoards(text) > 0)
        platform::warning(this, tr("Hidden Boards"),
                          tr("You have hidden boards(") + text +
                              tr("), please print your drawing before exiting"));
    // The mark is taken before the mode command runs, so that command lies after it. With 10
    // commands applied the mark is 10; the mode command and two lines make 13, and closing then
    // covers 13 - 10 = 3 commands. The flag is false while onInsertDimDrawing is calling, because
    // it has set an earlier mark that must not be overwritten.
    if (m_recordMarkOnOpen && view > 0 && view < int(m_historyMarks.size()))
        m_historyMarks[size_t(view)] = appliedCount();
    auto* command = new CInsertDimModeCommand();
    command->setActiveDrawingKey(drawing);
    command->setView(view);
    command->setViewFlag(showOnly);
    OgreViewLayout* layout = getViewLayout();
    if (OgreView* ogreView = layout ? layout->getView(view) : nullptr)
        command->setExtra(kindValue(ogreView->getViewType()));
    getController()->executeCommand(command, nullptr);
}

void OrgeForm::onInsertDimDrawing(int view)
{
    // Marked before the drawing is inserted, so that closing without saving covers the insertion
    // as well as the mode command and the lines.
    if (view > 0 && view < int(m_historyMarks.size()))
        m_historyMarks[size_t(view)] = appliedCount();
    auto* command = new CInsertDimDrawingCommand();
    command->setView(view);
    if (CDimensionDrawing* drawing = command->getDrawing())
    {
        drawing->setViewNumber(view);
        OgreViewLayout* layout = getViewLayout();
        if (OgreView* ogreView = layout ? layout->getView(view) : nullptr)
            drawing->setViewType(kindValue(ogreView->getViewType()));
    }
    getController()->executeCommand(command, nullptr);
    CDimensionDrawingMixinCollection* drawings = levelDrawings(currentModel());
    // Without drawings at this level there is nothing to open, so the mode is not entered.
    if (!drawings || drawings->getCount() == 0)
        return;
    int key = -1;
    // The new drawing is taken to be the last in the list. Its key is what matters here, handed
    // back through the second argument; the drawing pointer itself is ignored.
    drawings->getAt(drawings->getCount() - 1, &key);
    // Switched off only for this one call, so that onOpenDimMode keeps the mark set above. It must
    // be switched on again, or later openings would record no mark and closing would reach back
    // too far.
    m_recordMarkOnOpen = false;
    onOpenDimMode(view, key, false);
    m_recordMarkOnOpen = true;
}

void OrgeForm::onSelectDimDrawing(int view, bool showOnly)
{
    OgreViewLayout* layout = getViewLayout();
    OgreView* ogreView = layout ? layout->getView(view) : nullptr;
    // The dialog is given the kind of this view as its filter; if the view cannot be found, any
    // kind is accepted. Cancelling the dialog leaves the view as it was.
    const ViewKindFilter kind = ogreView ? ViewKindFilter(ogreView->getViewType()) : viewtypes::AnyKind;
    CSelectDimensionDrawingDialog dialog(this, kind, false);
    if (dialog.exec() == QDialog::Accepted)
        onOpenDimMode(view, dialog.getSelectedKey(), showOnly);
}

void OrgeForm::onCloseDimMode(int view)
{
    auto* controller = dynamic_cast<CController*>(getController());
    // Slot 0 is no view, and a number past the list has no mark to count back to, so both are
    // refused before the mark is read.
    if (!controller || view <= 0 || view >= int(m_historyMarks.size()))
        return;
    DimFilterPredicate predicate(view);
    // The count limits the undo to commands newer than the mark, and the predicate picks this
    // view's dimension commands among them. After a save the mark has moved up, so saved work lies
    // outside the count.
    controller->undoMatching(appliedCount() - m_historyMarks[size_t(view)], predicate);
    // If the mode command itself was among those undone, taking it back also ends the mode and no
    // closing command is needed. After a save it lies before the mark: opened at 10, saved at 13,
    // one more line makes 14, and only that last command is covered. The mode is then closed by
    // the command below.
    if (predicate.sawModeCommand())
        return;
    auto* command = new CInsertDimModeCommand();
    // The key -1 stands for no drawing, which turns the mode command into a closing one.
    command->setActiveDrawingKey(-1);
    command->setView(view);
    controller->executeCommand(command, nullptr);
}

namespace
{
TW_DEFINE_HOOK(printDimensioningHook, "The dimension drawing print",
               "printing of dimension drawings is not available", void(int));
}

// Whoever can print installs the function here. Until then onPrintDim shows a message in its
// place.
void OrgeForm::setPrintDimensioningHook(std::function<void(int viewNumber)> print)
{
    printDimensioningHook().install(std::move(print));
}

// The view type is not needed: the print takes the view's own projection.
void OrgeForm::onPrintDim(View::ViewType, int view)
{
    if (printDimensioningHook().available())
        printDimensioningHook()(view);
    else
        platform::information(this, tr("Print"), tr("Printing of dimension drawings is not available."));
}

void OrgeForm::onNotifySaveDimension(int view)
{
    IModel* model = currentModel();
    CDimensionDrawingMixinCollection* drawings = levelDrawings(model);
    CDimensionDrawing* drawing = drawingShownIn(drawings, view);
    if (!drawing)
        return;
    // A name is asked for only while the drawing has none. Later saves go straight to moving the
    // mark and refreshing the preview.
    if (drawing->getName().empty())
    {
        const QString base = QString::fromStdString(nameOf(drawings->getOwner()));
        // Repeats until a name is accepted or the user confirms leaving without one. Answering No,
        // the default button, brings the name dialog back.
        for (;;)
        {
            if (ICommand* command = askDrawingName(drawings->getIdAt(view), drawing->viewType(), view, base))
            {
                getController()->executeCommand(command, nullptr);
                break;
            }
            platform::MessageRequest request;
            request.kind = platform::MessageKind::Warning;
            request.parent = this;
            request.title = tr("Dimensions saving information");
            request.text = "The dimensions has not been saved.\nRealy quit?";
            request.buttons = platform::Yes | platform::No;
            request.defaultButton = platform::No;
            if (platform::showMessage(request) == platform::Yes)
            {
                // The toolbar is told that the save was given up. Returning here leaves the mark
                // where it was, so closing still covers the unsaved commands.
                if (DimensioningToolbar* toolbar = getDimensioningToolbar(view))
                    toolbar->setSaveRefused();
                return;
            }
        }
    }
    // Set after the naming command has run, so that the name counts as saved and is not taken back
    // on closing.
    if (view > 0 && view < int(m_historyMarks.size()))
        m_historyMarks[size_t(view)] = appliedCount();
    drawing->refreshPreview();
}

// Builds the naming command without running it; the caller executes it. Null means the user
// cancelled.
ICommand* OrgeForm::askDrawingName(int drawing, ViewType viewType, int view, const QString& defaultName)
{
    QString hidden;
    describeHiddenBoards(hidden);
    QString name;
    bool accepted = false;
    // An installed asker takes the place of the dialog and fills the name itself. It receives the
    // same view type, default name and hidden-board text.
    if (m_nameAsker)
        accepted = m_nameAsker(viewType, defaultName, hidden, name);
    else
    {
        GetDimName dialog(viewType, defaultName, hidden, nullptr);
        accepted = dialog.exec() == QDialog::Accepted;
        name = dialog.getName();
    }
    if (!accepted)
        return nullptr;
    auto* command = new CUpdateDimDrawingCommand();
    command->setView(view);
    command->setDrawingKey(drawing);
    command->setName(name.toStdString());
    return command;
}

// The result is the number of hidden boards. The text is written only when that number is above
// zero, so callers pass in an empty string and may use it even after a zero.
int OrgeForm::describeHiddenBoards(QString& text) const
{
    CDimensionDrawingMixinCollection* drawings = levelDrawings(currentModel());
    IEntity* element = drawings ? drawings->getOwner() : nullptr;
    if (!element)
        return 0;
    // When the level is a single board, only that board's own state counts and its bare name is
    // the text, without the "Hidden:" prefix.
    if (auto* board = dynamic_cast<CBoard*>(element))
    {
        if (!board->isHiddenInScene())
            return 0;
        text = QString::fromStdString(board->getName());
        return 1;
    }
    HiddenBoards hidden;
    element->traverse(&hidden);
    const int n = int(hidden.names.size());
    if (n == 0)
        return 0;
    text = tr("Hidden: ");
    // Up to three boards are listed by name, as in "Hidden: A, B, C"; four give "Hidden: 4
    // boards". This keeps the text short.
    if (n <= 3)
    {
        QStringList names;
        for (const std::string& name : hidden.names)
            names << QString::fromStdString(name);
        text += names.join(", ");
    }
    else
        text += QString::number(n) + tr(" boards");
    return n;
}

void OrgeForm::onInsertDimLine(int view, const DimensionItem& item)
{
    // Both references must be ones the model can keep.
    for (int r = 0; r < 2; ++r)
    {
        // Only needed for the lookup to succeed; the value is dropped. This first pass allocates
        // nothing, so it can simply return, and the second pass looks the identifiers up again to
        // store them.
        ItemIdentifier id;
        switch (item.kinds[r])
        {
        case DimensionItem::ObjectPoint:
            if (!item.objects[r] || !registry().findIdentifier(item.objects[r], id))
                return;
            break;
        case DimensionItem::HoleCorner:
        case DimensionItem::HoleCentre:
            if (!item.holes[r])
                return;
            break;
        case DimensionItem::EdgeProfilePoint:
            if (item.edges[r] < 0)
                return;
            break;
        }
    }
    // Until the command receives the line, this method owns it, which is why each early return in
    // the loop below deletes it.
    auto* line = new CDimensionLine();
    line->setOrientation(lineOrientation(item.orientation));
    for (int r = 0; r < 2; ++r)
    {
        std::unique_ptr<ItemIdentifier> reference;
        if (item.kinds[r] == DimensionItem::ObjectPoint)
        {
            auto id = std::make_unique<ItemIdentifier>();
            registry().findIdentifier(item.objects[r], *id);
            reference = std::move(id);
        }
        else if (item.kinds[r] == DimensionItem::EdgeProfilePoint)
        {
            // An edge point is identified by its object together with the edge number. A hole, in
            // the last branch, is found from the hole pointer alone.
            auto id = std::make_unique<FaceIdentifier>();
            if (!registry().findFaceIdentifier(item.objects[r], item.edges[r], ItemKind::Edge, *id))
            {
                delete line;
                return;
            }
            reference = std::move(id);
        }
        else
        {
            // Reached for both hole kinds, corner and centre. Which of them it was is not stored
            // here; lineToItem works it out again from the hole's contour type.
            auto id = std::make_unique<AttributeIdentifier>();
            if (!registry().findHoleIdentifier(item.holes[r], *id))
            {
                delete line;
                return;
            }
            reference = std::move(id);
        }
        if (r == 0)
            line->setFirstReference(*reference, item.pointIndices[0]);
        else
            line->setSecondReference(*reference, item.pointIndices[1]);
    }
    line->setOffset(double(item.offset));
    CDimensionDrawingMixinCollection* drawings = levelDrawings(currentModel());
    auto* command = new CInsertDimLineCommand();
    command->setLine(line);
    command->setView(view);
    // The line goes to the drawing now shown in the view; -1 is passed when the level has no
    // drawings.
    command->setDrawingKey(drawings ? drawings->getIdAt(view) : -1);
    getController()->executeCommand(command, nullptr);
}

void OrgeForm::onDeleteDimLine(int view, int line)
{
    CDimensionDrawingMixinCollection* drawings = levelDrawings(currentModel());
    auto* command = new CDeleteDimLineCommand(drawings ? drawings->getIdAt(view) : -1, line);
    command->setView(view);
    getController()->executeCommand(command, nullptr);
}

// Offset and direction travel in one command, so the sender must give the current value of both
// even if only one was changed.
void OrgeForm::onUpdateDimLine(int view, int line, double offset, DimensionItem::LineOrientation orientation)
{
    CDimensionDrawingMixinCollection* drawings = levelDrawings(currentModel());
    auto* command = new CUpdateDimLineCommand();
    command->setView(view);
    command->setDrawingKey(drawings ? drawings->getIdAt(view) : -1);
    command->setLineKey(line);
    command->setOffset(offset);
    command->setPlacement(lineOrientation(orientation));
    getController()->executeCommand(command, nullptr);
}

void OrgeForm::showDrawingInView(IModel* model, ActionDetails* details)
{
    auto* record = dynamic_cast<DimLineActionDetails*>(details);
    if (!record)
        return;
    CDimensionDrawingMixinCollection* drawings = nullptr;
    // An identifier with no kind and an empty path names no owner. In that case, or when the
    // entity found is no collection of drawings, the drawings of the current level are used.
    if (record->ownerIdentifier.itemKind != ItemKind::None || !record->ownerIdentifier.path.empty())
    {
        IEntity* owner = model->getEntityFromId(&record->ownerIdentifier);
        drawings = dynamic_cast<CDimensionDrawingMixinCollection*>(owner);
    }
    if (!drawings)
        drawings = levelDrawings(model);
    // In this record the field holds a view number. applyDimensionLineChange reads the same field
    // as the key of a drawing, so the two must not be mixed up.
    const int view = record->drawingKey;
    DimensioningToolbar* toolbar = getDimensioningToolbar(view);
    ViewDimensioningCoordinator* coordinator = getDimensioningCoordinator(view);
    if (!toolbar || !coordinator)
        return;
    CDimensionDrawing* drawing = drawingShownIn(drawings, view);
    if (drawing)
    {
        m_shownDrawing = drawing;
        const bool showOnly = drawings->getFlagAt(view) != 0;
        toolbar->show();
        toolbar->setShowOnly(showOnly);
        // A coordinator still enabled from an earlier drawing is switched off first, so that the
        // new drawing begins with a fresh enabling. The mode, the owner's kind and the lines are
        // set only after that.
        if (coordinator->isEnabled())
            coordinator->setEnabled(false);
        coordinator->setEnabled(true);
        coordinator->setShowOnly(showOnly);
        coordinator->setOwnerKind(ownerKindOf(drawings->getOwner()));
        for (int i = 0; i < drawing->CDimensionLineMixinCollection::getCount(); ++i)
        {
            int key = -1;
            drawing->CDimensionLineMixinCollection::getAt(i, &key);
            // The drawing is passed along because it may belong to the record's owner. Looking it
            // up by key alone would search the current level.
            addLineToView(key, drawings->getIdAt(view), view, drawing);
        }
    }
    else
    {
        toolbar->hide();
        if (coordinator->isEnabled())
            coordinator->setEnabled(false);
    }
    // Done whether the mode was opened or closed. The layout needs no check here, since the
    // coordinator found above was reached through it.
    if (OgreView* ogreView = getViewLayout()->getView(view))
        ogreView->fitToObject();
}

// The way back from onInsertDimLine: turns the two stored references into scene objects, holes and
// edge numbers. On false the item and codes may be half filled and must not be used.
bool OrgeForm::lineToItem(const CDimensionLine& line, DimensionItem& item, int codes[2]) const
{
    for (int r = 0; r < 2; ++r)
    {
        int point = -1;
        std::unique_ptr<ItemIdentifier> reference =
            r == 0 ? line.getFirstReference(point) : line.getSecondReference(point);
        if (!reference)
            return false;
        codes[r] = point;
        // Whatever the reference names, its item part leads to the object that carries the point.
        // If that object is not in the scene, the line cannot be drawn.
        Object* node = registry().findObject(ItemIdentifier::fromItemPart(*reference));
        if (!node)
            return false;
        item.objects[r] = node;
        item.kinds[r] = DimensionItem::ObjectPoint;
        item.holes[r] = nullptr;
        item.edges[r] = -1;
        if (auto* attribute = dynamic_cast<AttributeIdentifier*>(reference.get()))
        {
            // If the hole is not registered, the reference keeps the object-point kind set above,
            // with its point number unchanged.
            Hole* hole = registry().findHole(*attribute);
            if (hole)
            {
                item.holes[r] = hole;
                item.kinds[r] = hole->getContourType() == ContourClass::NonRoundHole
                                    ? DimensionItem::HoleCorner
                                    : DimensionItem::HoleCentre;
                // The first itemLevelCount entries of the path lead to the item, and the next one
                // is the edge number. With the path 4, 2, 7 and a level count of 2, entry 2 gives
                // edge 7. The size check keeps the index inside the path.
                if (attribute->attributeKind == ItemKind::HoleInEdge &&
                    int(attribute->path.size()) > attribute->itemLevelCount)
                    item.edges[r] = attribute->path[size_t(attribute->itemLevelCount)];
            }
        }
        else if (auto* face = dynamic_cast<FaceIdentifier*>(reference.get()))
        {
            item.kinds[r] = DimensionItem::EdgeProfilePoint;
            if (int(face->path.size()) > face->itemLevelCount)
                item.edges[r] = face->path[size_t(face->itemLevelCount)];
        }
    }
    item.orientation = itemOrientation(line.getOrientation());
    item.offset = float(line.getOffset());
    return true;
}

void OrgeForm::addLineToView(int lineKey, int drawingKey, int view, CDimensionDrawing* shown)
{
    CDimensionDrawingMixinCollection* drawings = levelDrawings(currentModel());
    // A drawing passed in wins over the key; the key is used only when none is given.
    CDimensionDrawing* drawing = shown ? shown : (drawings ? drawings->getById(drawingKey) : nullptr);
    if (!drawing)
        return;
    // A negative view means the drawing's own view, which is how applyDimensionLineChange calls
    // this.
    const int target = view >= 0 ? view : drawing->getViewNumber();
    ViewDimensioningCoordinator* coordinator = getDimensioningCoordinator(target);
    const CDimensionLine* line = drawing->CDimensionLineMixinCollection::getById(lineKey);
    if (!coordinator || !line)
        return;
    DimensionItem item;
    int codes[2] = {-1, -1};
    // A line whose references cannot be found in the scene is left out of the view; the model
    // keeps it.
    if (!lineToItem(*line, item, codes))
        return;
    coordinator->addDimensionLine(lineKey, item, codes, line->getOffset(),
                                  itemOrientation(line->getOrientation()));
}

void OrgeForm::applyDimensionLineChange(IModel* model, ActionDetails* details)
{
    auto* record = dynamic_cast<DimLineActionDetails*>(details);
    CDimensionDrawingMixinCollection* drawings = levelDrawings(model);
    // When no view shows a drawing there is nothing on screen to change, so the record is ignored.
    if (!record || !drawings || drawings->getViewsWithDrawingCount() == 0)
        return;
    CDimensionDrawing* drawing = drawings->getById(record->drawingKey);
    switch (record->getEffectiveAction())
    {
    case ActionDetails::Inserted:
        // The echo of an insertion picked in the view only maps the new key (the coordinator is still
        // emitting); a redone insertion or an undone removal brings the line back.
        if (drawing)
            addLineToView(record->lineKey, record->drawingKey, -1, drawing);
        break;
    case ActionDetails::Removed:
        if (drawing)
            if (ViewDimensioningCoordinator* coordinator =
                    getDimensioningCoordinator(drawing->getViewNumber()))
                coordinator->removeDimensionLine(record->lineKey);
        break;
    case ActionDetails::Updated:
        // Offset and direction are read from the model's line, not from the record, so the view
        // takes whatever the model now holds.
        if (drawing)
            if (const CDimensionLine* line = drawing->CDimensionLineMixinCollection::getById(record->lineKey))
                if (ViewDimensioningCoordinator* coordinator =
                        getDimensioningCoordinator(drawing->getViewNumber()))
                    coordinator->updateDimensionLine(record->lineKey, line->getOffset(),
                                                     itemOrientation(line->getOrientation()));
        break;
    default:
        break;
    }
}

void OrgeForm::refreshDrawingPreviews(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = levelDrawings(model);
    if (!drawings)
        return;
    // Goes through all drawings of the level, whether a view shows them or not.
    for (int i = 0; i < drawings->getCount(); ++i)
        if (CDimensionDrawing* drawing = drawings->getAt(i, nullptr))
            drawing->refreshPreview();
}
