// Helpers of the picture reports: the containers of the project with their names and places, their
// scene objects, the captions of view pictures, the report temporary folder, and the loan of the
// layout's off-screen render view that gives it back as it was.
#pragma once

#include "codes/ViewType.h"
#include "model/IItemDelegate.h"
#include "renderwindow/views/DrawingBinding.h"

#include <QString>
#include <QStringList>

#include <vector>

class CDimensionDrawing;
class IEntity;
class Object;
class OgreView;
class View;

namespace reporting
{
// Collects every entity of the visited tree whose item kind is an assembly, board, door, drawer or
// hardware item at any nesting level.
class CollectContainersDelegate : public IItemDelegate
{
  public:
    explicit CollectContainersDelegate(std::vector<IEntity*>* list) : m_list(list) {}
    bool visit(IEntity* entity) override;

  private:
    std::vector<IEntity*>* m_list;
};

Object* containerSceneObject(IEntity* entity);
QString containerDisplayName(const IEntity* entity);
// The names of the entity's parents, nearest first.
QStringList containerLocationPath(const IEntity* entity);
// The caption of a picture of a view kind: "back", "front", ...; empty for other kinds.
QString reportViewSideName(ViewType viewKind);
// The caption of a shop drawing's picture: the drawing's name; the view's side name when it has none.
QString drawingCaption(const CDimensionDrawing* drawing, ViewType viewKind);
// The drawing open in the dimension mode of the view (a view number), from the owner of the current
// editing level; null when none is open there.
const CDimensionDrawing* drawingOpenInView(int viewNumber);
// The system temporary folder followed by "/Tarnwick 3D/", made when missing.
QString getReportTempFolder();
// The entity of the current editing level, or null.
IEntity* currentLevelEntity();

// Borrows the render view for one picture: sets its kind and object and the print overlays, and
// gives it back (its object and kind 8) when it goes, however the picture ended.
class RenderViewLoan
{
  public:
    RenderViewLoan(OgreView* renderView, ViewType viewKind, Object* object);
    ~RenderViewLoan();
    RenderViewLoan(const RenderViewLoan&) = delete;
    RenderViewLoan& operator=(const RenderViewLoan&) = delete;

  private:
    OgreView* m_view;
    Object* m_previous;
};
} // namespace reporting
