// Forwarding of focus and mode changes to the views, explode, maximise and the first view's editors.
#include "renderwindow/views/ViewLayout.h"

#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/views/OgreContourEditor.h"
#include "renderwindow/views/OgreSlantingEditor.h"
#include "renderwindow/views/OgreView.h"

#include <QLayout>

namespace
{
SelectionManager* selection()
{
    return SelectionManager::getInstance();
}

QWidget* standIn(ViewLayout* layout, View* view)
{
    return view->parentWidget() == layout || !view->parentWidget() ? view : view->parentWidget();
}
} // namespace

ViewLayout::ViewLayout(QWidget* parent) : QWidget(parent) {}

ViewLayout::~ViewLayout() = default;

void ViewLayout::setRootObject(Object* object)
{
    m_rootObject = object;
    if (selection())
        selection()->setSelectionMode(View::ModeProject);
    for (View* view : m_views)
        view->setRootObject(object);
}

void ViewLayout::focusObject(Object* object)
{
    if (selection())
        selection()->setSelectionMode(View::ModeObject);
    for (View* view : m_views)
        view->focusObject(object);
}

void ViewLayout::focusBoard(Object* board)
{
    if (selection())
        selection()->setSelectionMode(View::ModeBoard);
    for (View* view : m_views)
        view->focusBoard(board);
}

void ViewLayout::releaseObject(Object* object)
{
    if (m_rootObject == object)
        m_rootObject = nullptr;
    for (View* view : m_views)
        view->releaseObject(object);
}

void ViewLayout::renderViews()
{
    for (View* view : m_views)
        view->renderView();
}

void ViewLayout::setAutoFitMode(bool on)
{
    m_fitPhase = 0;
    if (SelectionManager* s = selection())
    {
        s->setSelectionMode(View::ModeAutoFit);
        s->clearSelection(true);
        s->setMultiSelection(true);
        s->setCurrentLevel(1);
        s->setSelectableMask(SelectionItem::AllKinds);
    }
    for (View* view : m_views)
        view->setAutoFitMode(on);
}

void ViewLayout::setAutoAdjustMode(bool on)
{
    m_fitPhase = 0;
    if (SelectionManager* s = selection())
    {
        s->setSelectionMode(View::ModeAutoAdjust);
        s->clearSelection(true);
        s->setMultiSelection(false);
        s->setCurrentLevel(1);
        s->setSelectableMask(on ? SelectionItem::EdgesAndSurfaces : SelectionItem::AllKinds);
    }
    for (View* view : m_views)
        view->setAutoAdjustMode(on);
}

void ViewLayout::setContourEditMode(bool on)
{
    if (SelectionManager* s = selection())
    {
        s->setSelectionMode(View::ModeOutlineEditing);
        s->clearSelection(true);
        s->setMultiSelection(false);
        s->setCurrentLevel(0);
        s->setSelectableMask(on ? SelectionItem::EdgesAndSurfaces : SelectionItem::AllKinds);
    }
    if (!m_views.empty())
        m_views.front()->setContourEditMode(on);
}

void ViewLayout::setSlantingMode(bool on, Object* board)
{
    if (SelectionManager* s = selection())
    {
        s->clearSelection(true);
        if (on)
        {
            m_savedSelectableMask = s->getSelectableMask();
            s->setSelectableMask(0);
        }
        else
            s->setSelectableMask(m_savedSelectableMask);
    }
    for (View* view : m_views)
        view->setSlantingMode(on, board);
    if (on)
        if (OgreSlantingEditor* editor = getSlantingEditor())
            connect(editor, &OgreSlantingEditor::slantingChanged, this, &ViewLayout::slantingChanged,
                    Qt::UniqueConnection);
}

void ViewLayout::setShowDimLines(bool on)
{
    for (View* view : m_views)
        view->setShowDimLines(on);
}

void ViewLayout::setShrinkStretchMode(bool on)
{
    if (m_views.empty())
        return;
    View* first = m_views.front();
    if (first->getViewMode() == View::ModeProject && first->getFocusedObject() &&
        first->getFocusedObject()->getSelectionKind() == ObjectKind::Project)
        first->setShrinkStretchMode(on);
}

void ViewLayout::setExploded(bool on)
{
    if (m_views.empty())
        return;
    View* first = m_views.front();
    Object* focused = first->getFocusedObject();
    const int mode = first->getViewMode();
    if (!focused || (mode != View::ModeObject && mode != View::ModeBoard))
        return;
    const ObjectKind kind = focused->getSelectionKind();
    if (kind != ObjectKind::Assembly && kind != ObjectKind::Board)
        return;
    m_exploded = on;
    focused->setExploded(on);
    if (!on)
        focused->rebuild(2);
    for (View* view : m_views)
        if (OgreView* ogreView = qobject_cast<OgreView*>(view))
            ogreView->fitToObject();
}

void ViewLayout::maximizeView(View* view, bool maximise)
{
    if (m_views.size() < 2)
        return;
    setUpdatesEnabled(false);
    if (layout())
        layout()->setEnabled(false);
    bool found = false;
    for (View* v : m_views)
    {
        QWidget* widget = standIn(this, v);
        if (maximise)
        {
            const bool chosen = !found && v == view;
            found = found || chosen;
            widget->setVisible(chosen);
            v->setMaximised(chosen);
        }
        else
        {
            widget->setVisible(v->isActive());
            v->setMaximised(false);
        }
    }
    if (layout())
    {
        layout()->setEnabled(true);
        layout()->activate();
    }
    setUpdatesEnabled(true);
}

OgreView* ViewLayout::getView(int number) const
{
    if (number < 1 || number > int(m_views.size()))
        return nullptr;
    return qobject_cast<OgreView*>(m_views[size_t(number - 1)]);
}

OgreSlantingEditor* ViewLayout::getSlantingEditor() const
{
    OgreView* first = getView(1);
    return first ? first->getSlantingEditor() : nullptr;
}

QWidget* ViewLayout::getShapeToolBar() const
{
    OgreView* first = getView(1);
    return first && first->getContourEditor() ? first->getContourEditor()->getShapeToolBar() : nullptr;
}

QWidget* ViewLayout::getSlantingPanel() const
{
    OgreSlantingEditor* editor = getSlantingEditor();
    return editor ? editor->getPanel() : nullptr;
}

void ViewLayout::refreshContourEditor()
{
    OgreView* first = getView(1);
    if (!first)
        return;
    first->renderView();
    if (first->getContourEditor())
        first->getContourEditor()->refreshToolBar();
}
