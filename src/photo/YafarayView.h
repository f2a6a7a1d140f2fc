// The stand-alone render window: runs one photo render on its own with progress, render time,
// zoom and saving, modal until closed.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QAction;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QtOutput;
class RenderWidget;
class Worker;
namespace yafaray
{
class yafrayInterface_t;
}

class YafarayView : public QDialog
{
    Q_OBJECT

  public:
    // What the window does beyond showing the render; the photo renderer clears every member.
    struct Options
    {
        bool extraBuffer = false;
        bool autoSave = false;
        bool autoClose = false;
    };

    YafarayView(yafaray::yafrayInterface_t* renderer, int width, int height, int x, int y,
                const Options& options, bool startNow);
    ~YafarayView() override;

    RenderWidget* getRenderWidget() const { return renderWidget; }
    QProgressBar* getProgressBar() const { return progressBar; }
    QStatusBar* getStatusBar() const { return statusbar; }
    QPushButton* getRenderButton() const { return renderButton; }
    QPushButton* getCancelButton() const { return cancelButton; }
    QAction* getZoomInAction() const { return actionZoom_In; }
    float getZoom() const { return zoom; }
    bool isRendering() const;

  public slots:
    void slotRender();
    void slotFinished();
    void slotEnableDisable(bool enable = true);
    void slotSaveAs();
    void slotCancel();
    bool close();
    void zoomIn();
    void zoomOut();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void applyZoom();

    yafaray::yafrayInterface_t* renderer;
    int imageWidth;
    int imageHeight;
    QMenuBar* menubar = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionSave_As = nullptr;
    QAction* actionZoom_In = nullptr;
    QAction* actionZoom_Out = nullptr;
    QScrollArea* renderArea = nullptr;
    QPushButton* renderButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* quitButton = nullptr;
    QStatusBar* statusbar = nullptr;
    RenderWidget* renderWidget = nullptr;
    QtOutput* output = nullptr;
    Worker* worker = nullptr;
    QProgressBar* progressBar = nullptr;
    float zoom = 1.0f;
    QElapsedTimer timer;
    QString lastPath;
};
