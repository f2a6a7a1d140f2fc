// A scripted mouse session of the slanting editor in the design panel's view: an edge is picked by its
// handle, a vertical angle is applied from the panel, and the slant command is undone and redone.
#include "DesignPanelEditingSupport.h"

#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/IController.h"
#include "model/CBoard.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/slantinggui/SlantingEditor.h"
#include "renderwindow/slantinggui/SlantingWidget.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewTypeInfo.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include "model/CAssembly.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/scene/Object.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>

#include <QAction>
#include <QApplication>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include "model/CSlantingData.h"
#include "platform/UserMessages.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/scene/Board.h"
#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>

TEST(SlantingSession, APickedEdgeSlantedFromThePanelUndoesAndRedoes)
{
    designtest::EditingPanel panel;
    CBoard* shelf = panel.selectBoard(5);
    ASSERT_NE(shelf, nullptr);
    IController* controller = getController();
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    ASSERT_NE(editor, nullptr) << "the running program's maker made the editor";
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(widget, nullptr);
    OgreView* view = panel.firstView();
    view->renderView();
    view->renderView();
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(editor->getEdge(), 0);

    designtest::EditingPanel::click(view,
                                    designtest::EditingPanel::pixelOf(view, editor->getHandlePosition(1)));
    EXPECT_EQ(editor->getEdge(), 1) << "the handle of edge 1 was picked";

    widget->mSpinBoxVerAngle->setValue(8.0);
    ASSERT_TRUE(widget->mBtnApply->isEnabled());
    widget->mBtnApply->click();
    EXPECT_NE(shelf->getSlantingData(), nullptr) << "the slant command wrote the model board";
    EXPECT_TRUE(node->isSlanted(false));
    view->renderView();
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "slanting-editor-applied.png");

    controller->Undo();
    EXPECT_EQ(shelf->getSlantingData(), nullptr);
    EXPECT_FALSE(node->isSlanted(true)) << "the scene board follows the undo";
    EXPECT_EQ(node->getShape().getLocalSize().y, 18.0f);
    controller->Redo();
    EXPECT_NE(shelf->getSlantingData(), nullptr);
    EXPECT_TRUE(node->isSlanted(false));
    EXPECT_NEAR(widget->mSpinBoxVerAngle->value(), 8.0, 1e-3) << "the panel reloads after the redo";

    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    EXPECT_EQ(layout->getSlantingEditor(), nullptr);
    // The main window deletes the panel when the mode ends.
    delete widget;
}

// A 2 degree slant on a shelf keeps its sizes in their places: the box the panels show after the slant
// has the shelf's thickness as its height and its depth as its depth (the two came out exchanged).
TEST(SlantingSession, ASmallSlantKeepsTheShelfsHeightAndDepth)
{
    designtest::EditingPanel panel;
    CBoard* shelf = panel.selectBoard(5);
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->thicknessAxis(), ThicknessAxis::Horizontal) << "a shelf";
    double location[3], before[3];
    shelf->getEffectiveLocationAndDimensions(location, before);
    IController* controller = getController();
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(widget, nullptr);
    OgreView* view = panel.firstView();
    view->renderView();
    view->renderView();
    designtest::EditingPanel::click(view,
                                    designtest::EditingPanel::pixelOf(view, editor->getHandlePosition(1)));
    widget->mSpinBoxVerAngle->setValue(2.0);
    widget->mBtnApply->click();
    ASSERT_TRUE(shelf->hasNonZeroSlant());
    double after[3];
    shelf->getEffectiveLocationAndDimensions(location, after);
    // Slanted by 2 degrees along its depth the shelf's box grows in height by about its depth times
    // sin 2 degrees and its thickness, no more.
    const double rise = before[2] * std::sin(2.0 * M_PI / 180.0);
    EXPECT_GE(after[0], before[0] - 0.01) << "height " << after[0] << " was " << before[0];
    EXPECT_LE(after[0], 2.0 * before[0] + rise) << "height " << after[0] << " was " << before[0];
    EXPECT_NEAR(after[2], before[2], 0.05 * before[2]) << "depth " << after[2] << " was " << before[2];
    EXPECT_NEAR(after[1], before[1], 0.1 * before[1]) << "width " << after[1] << " was " << before[1];
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    delete widget;
}

// A full-height side (720 in a 720 cabinet) tilted 5 degrees towards the inside. Untrimmed, its bottom
// corner goes below the cabinet by the thickness times sin 5 degrees and the editor refuses it; with Trim
// Edges it stands on the bottom and is taken. The slant keeps one size for the board: the slanting data
// holds its dimensions in their places (height, width, depth), the real dimensions are the same with the
// slanted thickness, and the parts list and cutting layout read them (the reference sizes came out in the
// scene's order, 18 x 560 x 720, so a side was listed 560 thick and fitted no sheet).
TEST(SlantingSession, AFullHeightSideSlantedWithTrimKeepsItsSizesInTheirPlaces)
{
    designtest::EditingPanel panel;
    CBoard* side = panel.selectBoard(0);
    ASSERT_EQ(side->thicknessAxis(), ThicknessAxis::Vertical);
    IController* controller = getController();
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(widget, nullptr);
    OgreView* view = panel.firstView();
    view->renderView();
    view->renderView();
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, editor->getHandlePosition(1)));
    ASSERT_EQ(editor->getEdge(), 1);

    widget->mSpinBoxVerAngle->setValue(5.0);
    widget->mBtnApply->click();
    EXPECT_FALSE(side->hasNonZeroSlant());
    ASSERT_FALSE(panel.messages().empty());
    EXPECT_EQ(panel.messages().back().text, "Board goes outside the assembly.");

    widget->mCheckBoxTrimEdges->setChecked(true);
    widget->mSpinBoxVerAngle->setValue(5.0);
    widget->mBtnApply->click();
    ASSERT_TRUE(side->hasNonZeroSlant()) << "trimmed, the side stands on the cabinet's bottom";
    const CSlantingData* data = static_cast<const CBoard*>(side)->getSlantingData();
    ASSERT_NE(data, nullptr);
    EXPECT_DOUBLE_EQ(data->getReferenceDimension0(), 720.0);
    EXPECT_DOUBLE_EQ(data->getReferenceDimension1(), 18.0);
    EXPECT_DOUBLE_EQ(data->getReferenceDimension2(), 560.0);
    EXPECT_NEAR(side->getRealDimension(0), 720.0, 1e-6);
    EXPECT_NEAR(side->getRealDimension(1), 18.0 / std::cos(5.0 * M_PI / 180.0), 0.01) << "the slanted thickness";
    EXPECT_NEAR(side->getRealDimension(2), 560.0, 1e-6);
    // The box it takes in the cabinet: as high and deep as before, as wide as its lean.
    double location[3], box[3];
    side->getEffectiveLocationAndDimensions(location, box);
    EXPECT_NEAR(box[0], 720.0, 0.01);
    EXPECT_NEAR(box[2], 560.0, 0.01);
    EXPECT_NEAR(box[1], 18.0 / std::cos(5.0 * M_PI / 180.0) + 720.0 * std::tan(5.0 * M_PI / 180.0), 0.5);
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "slanted-full-height-side.png");
    ASSERT_TRUE(controller->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    delete widget;
}

namespace
{
void sendMouse(OgreView* view, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// The pixel rectangle of a world box in the view.
QRect projected(OgreView* view, const Ogre::AxisAlignedBox& box)
{
    QRect r;
    for (const Ogre::Vector3& corner : box.getAllCorners())
    {
        const QPoint p = designtest::EditingPanel::pixelOf(view, corner);
        r = r.isNull() ? QRect(p, QSize(1, 1)) : r.united(QRect(p, QSize(1, 1)));
    }
    return r;
}

struct SlantingSessionFixture
{
    designtest::EditingPanel panel;
    CBoard* shelf = nullptr;
    SlantingEditor* editor = nullptr;
    SlantingWidget* widget = nullptr;
    OgreView* view = nullptr;
    Board* node = nullptr;

    // atAssembly: the views stay on the cabinet, the shelf being its current board, as after a pick
    // at the assembly level.
    bool start(bool atAssembly = false)
    {
        shelf = panel.selectBoard(5);
        if (!shelf)
            return false;
        if (atAssembly)
        {
            panel.selectAssembly();
            CAssembly* cabinet =
                getController()->getModel()->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
            cabinet->CBoardMixinCollection::setCurrentId(shelf->getCollectionKey());
        }
        if (!getController()->executeCommand(createSwitchEditSlantingCommand(true), nullptr))
            return false;
        QApplication::processEvents();
        OgreViewLayout* layout = panel.form()->getViewLayout();
        editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
        widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
        view = panel.firstView();
        node = panel.currentBoardNode();
        for (View* v : layout->getViews())
            if (auto* ogre = qobject_cast<OgreView*>(v))
                ogre->renderView();
        if (!editor || !widget || !view || !node)
            return false;
        view->renderView();
        view->renderView();
        return true;
    }
    void stop()
    {
        getController()->executeCommand(createSwitchEditSlantingCommand(false), nullptr);
        delete widget;
    }
    // The board's assembly in the world.
    Ogre::AxisAlignedBox assemblyBox() const
    {
        Object* parent = node->getParent();
        parent->getSceneNode()->_update(true, false);
        return parent->getSceneNode()->_getWorldAABB();
    }
    // The pixel where a corner of the editor's first ring shows.
    QPoint cornerPixel(int corner) const
    {
        Ogre::Vector3 p = editor->getRing(0)[size_t(corner) % editor->getRing(0).size()];
        if (Ogre::SceneNode* parentNode = node->getParentSceneNode())
            p = parentNode->_getFullTransform() * p;
        return designtest::EditingPanel::pixelOf(view, p);
    }
};
} // namespace

// Entering slanting mode frames the board with its assembly in every view, and so does "Scale to Fit"
// after the user zoomed away: the handles lie apart, each one to be picked.
TEST(SlantingSession, TheViewsFrameTheBoardAndItsAssemblyAndFitFramesThemAgain)
{
    SlantingSessionFixture s;
    ASSERT_TRUE(s.start(true));
    auto framed = [&](OgreView* view, const std::string& when)
    {
        const QRect viewRect(0, 0, view->width(), view->height());
        const QRect box = projected(view, s.assemblyBox());
        EXPECT_TRUE(viewRect.adjusted(-2, -2, 2, 2).contains(box)) << when << ": the assembly is in the view";
        EXPECT_GT(std::max(double(box.width()) / viewRect.width(), double(box.height()) / viewRect.height()), 0.5)
            << when << ": the assembly fills the view";
        QPoint handles[4];
        for (int i = 0; i < 4; ++i)
            handles[i] = designtest::EditingPanel::pixelOf(view, s.editor->getHandlePosition(i));
        EXPECT_GT(std::max(QLineF(handles[0], handles[2]).length(), QLineF(handles[1], handles[3]).length()), 40.0)
            << when << ": the handles lie apart";
    };
    OgreViewLayout* layout = s.panel.form()->getViewLayout();
    for (View* v : layout->getViews())
        if (auto* view = qobject_cast<OgreView*>(v); view && view->isVisible())
            framed(view, viewtypes::name(view->getViewType()) + " on entering");
    viewstest::saveShot(viewstest::layoutPicture(layout), "slanting-framed.png");
    const QPoint centre(s.view->width() / 2, s.view->height() / 2);
    for (int i = 0; i < 6; ++i)
    {
        QWheelEvent out(QPointF(centre), s.view->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(s.view, &out);
    }
    s.view->fitToObject();
    s.view->renderView();
    framed(s.view, "after Scale to Fit");
    s.stop();
}

// The selected edge's handle dragged along its edge slants the board as the pointer goes (the frame and
// the panel follow), the release applies it as one command, and one undo takes it back.
TEST(SlantingSession, AHandleDraggedAlongItsEdgeSlantsTheBoardInOneUndoableStep)
{
    SlantingSessionFixture s;
    ASSERT_TRUE(s.start());
    // From above, where the shelf's edges show at their length.
    s.view = s.panel.form()->getViewLayout()->findViewByType(View::Top, false, false);
    ASSERT_NE(s.view, nullptr);
    s.view->renderView();
    designtest::EditingPanel::click(s.view, designtest::EditingPanel::pixelOf(s.view, s.editor->getHandlePosition(1)));
    ASSERT_EQ(s.editor->getEdge(), 1);
    s.view->renderView();
    ASSERT_FALSE(s.node->isSlanted(true));

    // Along edge 1, towards the back where the shelf has 20 of room in its cabinet.
    const QPointF along = QPointF(s.cornerPixel(2) - s.cornerPixel(1));
    ASSERT_GT(QLineF(QPointF(), along).length(), 10.0) << "edge 1 shows along its length";
    QPointF unit = along / QLineF(QPointF(), along).length();
    const QPoint from = designtest::EditingPanel::pixelOf(s.view, s.editor->getHandlePosition(1));
    const Ogre::Vector3 handleBefore = s.editor->getHandlePosition(1);
    const Ogre::Vector3 cameraBefore = s.view->getCamera()->getParentSceneNode()->getPosition();
    const Ogre::Vector3 model = s.node->getParent()->getSize();
    const Ogre::Vector3 room(model.x, model.z, model.y);
    auto previewInside = [&]
    {
        for (int face = 0; face < 2; ++face)
            for (const Ogre::Vector3& corner : s.editor->getRing(face))
                for (int axis = 0; axis < 3; ++axis)
                    if (corner[axis] < -0.01f || corner[axis] > room[axis] + 0.01f)
                        return false;
        return true;
    };
    sendMouse(s.view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(s.view, QEvent::MouseMove, from + (unit * 3.0).toPoint(), Qt::NoButton, Qt::LeftButton);
    if (!previewInside())
        unit = -unit;
    QPoint to = from;
    for (int i = 1; i <= 4; ++i)
    {
        to = from + (unit * 2.0 * i).toPoint();
        sendMouse(s.view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    }
    s.view->renderView();
    EXPECT_TRUE(previewInside()) << "the frame shows the slant inside the cabinet";
    EXPECT_NE(s.widget->mSpinBoxHorAngle->value(), 0.0) << "the panel follows the drag";
    EXPECT_GT(s.editor->getHandlePosition(1).distance(handleBefore), 0.5) << "the frame follows the drag";
    EXPECT_EQ(s.view->getCamera()->getParentSceneNode()->getPosition(), cameraBefore)
        << "the drag does not turn the camera";
    EXPECT_FALSE(s.node->isSlanted(true)) << "nothing is applied before the release";
    sendMouse(s.view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    s.view->renderView();
    viewstest::saveShot(viewstest::viewPicture(s.view), "slanting-dragged.png");

    EXPECT_TRUE(s.node->isSlanted(false)) << "the release applied the slant";
    EXPECT_NE(s.shelf->getSlantingData(), nullptr) << "as a command on the model board";
    for (const enginetest::Message& message : s.panel.messages())
        ADD_FAILURE() << message.title << ": " << message.text;
    // The dragged edge went the way of the pointer: its handle's pixel moved along the edge.
    const QPoint after = designtest::EditingPanel::pixelOf(s.view, s.editor->getHandlePosition(1));
    EXPECT_GT(QPointF::dotProduct(QPointF(after - from), unit), 3.0);

    getController()->Undo();
    EXPECT_EQ(s.shelf->getSlantingData(), nullptr) << "one undo takes the drag back";
    EXPECT_FALSE(s.node->isSlanted(true));
    s.stop();
}

// Slanting mode offers no "Explode" in the view menu and refuses the explode toggle: after Exit the
// views, the layout and the model agree that nothing is exploded.
TEST(SlantingSession, ExplodeIsNotOfferedInSlantingModeAndNothingStaysExploded)
{
    SlantingSessionFixture s;
    ASSERT_TRUE(s.start(true));
    OgreViewLayout* layout = s.panel.form()->getViewLayout();
    QStringList entries;
    QTimer::singleShot(50,
                       [&entries]
                       {
                           if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                           {
                               for (QAction* action : menu->actions())
                                   if (!action->isSeparator())
                                       entries << action->text();
                               menu->close();
                           }
                       });
    const QPoint at(40, 60);
    sendMouse(s.view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    sendMouse(s.view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(entries.contains("Scale to Fit")) << entries.join(", ").toStdString();
    EXPECT_FALSE(entries.contains("Explode")) << entries.join(", ").toStdString();
    EXPECT_FALSE(entries.contains("Print View"));

    s.view->toggleExplodeMode();
    EXPECT_FALSE(layout->isExploded()) << "the toggle is refused while slanting";
    s.stop();
    EXPECT_FALSE(layout->isExploded());
    CAssembly* cabinet = getController()->getModel()->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    ASSERT_NE(cabinet, nullptr);
    EXPECT_FALSE(cabinet->isExploded()) << "the model agrees with the views";
}

// A back slanted on its bottom edge (its top stays): the two angle planes end at the board's edges, so
// that no view shows a band running past the cabinet (the vertical plane reached twice the back's height
// down from its top, out of the cabinet to the edge of the Right view).
TEST(SlantingSession, TheAnglePlanesOfASlantedBackStayOnTheBoard)
{
    designtest::EditingPanel panel;
    CBoard* back = panel.selectBoard(14);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->thicknessAxis(), ThicknessAxis::Flat) << "a back";
    ASSERT_TRUE(getController()->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(widget, nullptr);
    auto renderAll = [&]
    {
        for (View* v : layout->getViews())
            if (auto* ogre = qobject_cast<OgreView*>(v))
                ogre->renderView();
    };
    renderAll();
    editor->setEdge(0);
    widget->refresh();
    widget->mSpinBoxVerAngle->setValue(3.0);
    widget->mBtnApply->click();
    ASSERT_TRUE(back->hasNonZeroSlant()) << (panel.messages().empty() ? "" : panel.messages().back().text);
    renderAll();
    renderAll();
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    Ogre::AxisAlignedBox box = node->getShape().getBoundingBox(true);
    box.setExtents(box.getMinimum() - Ogre::Vector3(0.5f), box.getMaximum() + Ogre::Vector3(0.5f));
    for (int plane = 0; plane < 2; ++plane)
        for (int k = 0; k < 3; ++k)
        {
            const Ogre::Vector3 corner = editor->getAnglePlane(plane)[k];
            EXPECT_TRUE(box.contains(corner)) << "plane " << plane << " corner " << k << " " << corner << " outside "
                                              << box.getMinimum() << " - " << box.getMaximum();
        }
    viewstest::saveShot(viewstest::layoutPicture(layout), "slanted-back-angle-planes.png");
    ASSERT_TRUE(getController()->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    delete widget;
}

// The users' steps on a back standing on its cabinet's bottom, through the panel: a square-edged board
// turned about its far edge stands out past that edge by its thickness times the sine of the angle, as
// drawn; so the top edge slanted inward is refused untrimmed (the back would reach below the cabinet's
// bottom) and accepted with Trim Edges, outward it leaves through the cabinet's back, and the bottom
// edge slanted inward turns about the top, where the cabinet has room.
TEST(SlantingSession, ABackSlantedInwardAtItsTurningEdgeNeedsTrimmedEdges)
{
    designtest::EditingPanel panel;
    CBoard* back = panel.selectBoard(14);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(getController()->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = panel.form()->getViewLayout();
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(widget, nullptr);
    auto renderAll = [&]
    {
        for (View* v : layout->getViews())
            if (auto* ogre = qobject_cast<OgreView*>(v))
                ogre->renderView();
    };
    renderAll();
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    const Ogre::AxisAlignedBox square = node->getShape().getBoundingBox(false);
    ASSERT_NEAR(square.getMinimum().y, 0.0f, 1e-4f) << "the back stands on the cabinet's bottom";
    struct Row
    {
        int edge;
        double angle;
        bool trim;
        const char* refusal; // empty: accepted
    };
    const Row rows[] = {{2, 3.0, false, "Board goes outside the assembly."},
                        {2, 3.0, true, ""},
                        {2, -3.0, false, "Board goes outside the assembly."},
                        {2, -3.0, true, "Board goes outside the assembly."},
                        {0, 3.0, false, ""}};
    for (const Row& row : rows)
    {
        const std::string name = "edge " + std::to_string(row.edge) + " angle " + std::to_string(row.angle) +
                                 (row.trim ? " trimmed" : "");
        editor->setEdge(row.edge);
        widget->refresh();
        widget->mCheckBoxTrimEdges->setChecked(row.trim);
        widget->mSpinBoxVerAngle->setValue(row.angle);
        // The preview frame, as the board would be drawn: its lowest corner.
        float lowest = 0.0f;
        for (int face = 0; face < 2; ++face)
            for (const Ogre::Vector3& corner : editor->getRing(face))
                lowest = std::min(lowest, corner.y);
        const size_t before = panel.messages().size();
        widget->mBtnApply->click();
        QApplication::processEvents();
        const float thickness = node->getShape().getModelSize().y;
        if (row.edge == 2 && row.angle > 0.0 && !row.trim)
        {
            EXPECT_NEAR(lowest, -thickness * std::sin(3.0 * M_PI / 180.0), 0.01)
                << "the square-edged back turned about its bottom reaches below it by thickness x sin(angle)";
        }
        else if (row.angle > 0.0)
        {
            EXPECT_GE(lowest, -0.001f) << name;
        }
        if (*row.refusal)
        {
            EXPECT_FALSE(back->hasNonZeroSlant()) << name;
            ASSERT_GT(panel.messages().size(), before) << name;
            EXPECT_EQ(panel.messages().back().text, row.refusal) << name;
            continue;
        }
        EXPECT_EQ(panel.messages().size(), before)
            << name << ": " << (panel.messages().empty() ? "" : panel.messages().back().text);
        ASSERT_TRUE(back->hasNonZeroSlant()) << name;
        const Ogre::AxisAlignedBox box = node->getShape().getBoundingBox(true);
        EXPECT_GE(box.getMinimum().y, -0.001f) << name;
        EXPECT_GE(box.getMinimum().z, -0.001f) << name;
        if (row.edge == 2)
        {
            renderAll();
            renderAll();
            viewstest::saveShot(viewstest::layoutPicture(layout), "slanted-back-trimmed.png");
        }
        getController()->Undo(true);
        QApplication::processEvents();
        EXPECT_FALSE(back->hasNonZeroSlant()) << name << ": undone";
        renderAll();
    }
    ASSERT_TRUE(getController()->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    delete widget;
}
