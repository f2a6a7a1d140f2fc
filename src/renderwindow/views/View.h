// The abstract 3D view widget: its kind, mode, maximised and active flags, and the operations the
// layouts drive every view through.
#pragma once

#include "codes/ViewType.h"
#include "renderwindow/engine/ViewMode.h"
#include "renderwindow/views/ViewTypeInfo.h"

#include <QMetaType>
#include <QWidget>

#include <string>

class Object;
class ViewLayout;
class QPixmap;

class View : public QWidget
{
    Q_OBJECT

  public:
    using ViewType = ::ViewType;
    // The kinds by their short names in and around the views (View::Top).
    static constexpr ViewType None = ViewType::None;
    static constexpr ViewType Perspective = ViewType::Perspective;
    static constexpr ViewType Back = ViewType::Back;
    static constexpr ViewType Front = ViewType::Front;
    static constexpr ViewType Top = ViewType::Top;
    static constexpr ViewType Bottom = ViewType::Bottom;
    static constexpr ViewType Left = ViewType::Left;
    static constexpr ViewType Right = ViewType::Right;
    static constexpr ViewType Image = ViewType::Image;
    static constexpr ViewType YafaRay = ViewType::YafaRay;

    // What a view is doing.
    enum ViewMode
    {
        ModeNothing = viewmode::Nothing,
        ModeProject = viewmode::Project,
        ModeObject = viewmode::Object,
        ModeAutoFit = viewmode::AutoFit,
        ModeAutoAdjust = viewmode::AutoAdjust,
        ModeBoard = viewmode::Board,
        ModeOutlineEditing = viewmode::OutlineEditing
    };

    // The derived view applies the type at the end of its own construction.
    View(QWidget* parent, ViewLayout* layout, ViewType type);
    ~View() override;

    QPaintEngine* paintEngine() const override { return nullptr; }

    ViewType getViewType() const { return m_viewType; }
    int getViewMode() const { return m_viewMode; }
    bool isMaximised() const { return m_maximised; }
    void setMaximised(bool maximised) { m_maximised = maximised; }
    bool isActive() const { return m_active; }
    ViewLayout* getLayout() const { return m_layout; }

    virtual void renderView() = 0;
    virtual void setViewType(ViewType type, bool notify) = 0;
    virtual void focusBoard(Object*) {}
    virtual void focusObject(Object*) {}
    virtual void setRootObject(Object*) {}
    virtual void releaseObject(Object*) {}
    virtual void setContourEditMode(bool) {}
    virtual void setAutoFitMode(bool) {}
    virtual void setAutoAdjustMode(bool) {}
    virtual void setSlantingMode(bool, Object*) {}
    virtual void setShrinkStretchMode(bool) {}
    virtual void setAbsoluteCoordSys(bool) {}
    virtual void setShowDimLines(bool) {}
    virtual void captureObjectImage(QPixmap* pixmap, Object* object) = 0;
    virtual void captureViewImage(QPixmap* pixmap) = 0;
    virtual void setActive(bool active) { m_active = active; }
    virtual Object* getFocusedObject() const { return nullptr; }
    virtual std::string getViewName() const { return viewtypes::name(m_viewType); }
    virtual const ViewTypeInfo& getViewTypeInfo(ViewType type) const { return viewtypes::info(type); }
    virtual const ViewTypeInfo& getCurrentViewTypeInfo() const { return viewtypes::info(m_viewType); }
    virtual void setRenderingSuspended(bool suspended) = 0;

  public slots:
    void toggleMaximize();

  protected:
    ViewLayout* m_layout;
    ViewType m_viewType = None;
    int m_viewMode = ModeNothing;
    bool m_maximised = false;
    bool m_active = true;
};

Q_DECLARE_METATYPE(View::ViewType)
