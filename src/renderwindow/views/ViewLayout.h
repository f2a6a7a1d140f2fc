// The widget that holds the 3D views: forwards mode changes to every view after setting the
// selection manager's mode, maximises one view, and re-emits the in-view editors' results.
#pragma once

#include "commands/BoardActionData.h"
#include "commands/SlantingActionData.h"

#include <QWidget>

#include <vector>

class Object;
class OgreSlantingEditor;
class OgreView;
class View;

class ViewLayout : public QWidget
{
    Q_OBJECT

  public:
    explicit ViewLayout(QWidget* parent);
    ~ViewLayout() override;

    virtual void createViews() {}
    virtual void setExplodeMode(bool) {}
    virtual void setAbsoluteCoordSys(bool) {}
    virtual void arrangeViews(int) {}
    // The view menu's "configure" entry; there is nothing to configure.
    virtual void configure() {}

    void setRootObject(Object* object);
    // The project object last given to setRootObject.
    Object* getRootObject() const { return m_rootObject; }
    void focusObject(Object* object);
    void focusBoard(Object* board);
    void releaseObject(Object* object);
    void renderViews();
    void setAutoFitMode(bool on);
    void setAutoAdjustMode(bool on);
    void setContourEditMode(bool on);
    void setSlantingMode(bool on, Object* board);
    void setShowDimLines(bool on);
    void setShrinkStretchMode(bool on);
    void setExploded(bool on);
    bool isExploded() const { return m_exploded; }
    void maximizeView(View* view, bool maximise);

    int getFitPhase() const { return m_fitPhase; }
    void setFitPhase(int phase) { m_fitPhase = phase; }

    OgreSlantingEditor* getSlantingEditor() const;
    QWidget* getShapeToolBar() const;
    QWidget* getSlantingPanel() const;
    void refreshContourEditor();
    // The view of that number, 1-based; null outside the list.
    OgreView* getView(int number) const;
    int getViewCount() const { return int(m_views.size()); }
    // The number of views in the current arrangement.
    int getArrangedViewCount() const { return m_viewCount; }
    const std::vector<View*>& getViews() const { return m_views; }

  signals:
    void contourChanged(std::vector<BoardActionData> records);
    void slantingChanged(SlantingActionData record);

  protected:
    bool m_exploded = false;
    int m_fitPhase = 0;
    std::vector<View*> m_views;
    int m_viewCount = 0;
    int m_savedSelectableMask = 0;
    Object* m_rootObject = nullptr;
};
