#include "YafarayView.h"

#include "ProgressUpdateEvent.h"
#include "QtOutput.h"
#include "RenderViewSupport.h"
#include "RenderWidget.h"
#include "Worker.h"
#include "yafrayInterface_t.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>

YafarayView::YafarayView(yafaray::yafrayInterface_t* renderInterface, int width, int height, int x, int y,
                         const Options&, bool startNow)
    : QDialog(nullptr), renderer(renderInterface), imageWidth(width), imageHeight(height)
{
    setObjectName("YafarayViewBase");
    resize(374, 411);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(QCoreApplication::translate("windowBase", "YafaRay Graphical Rendering Output"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menubar = new QMenuBar(this);
    menubar->setObjectName("menubar");
    QMenu* menuFile = menubar->addMenu(QCoreApplication::translate("windowBase", "File"));
    menuFile->setObjectName("menuFile");
    actionQuit = menuFile->addAction(QCoreApplication::translate("windowBase", "Quit"));
    actionQuit->setObjectName("actionQuit");
    actionQuit->setShortcut(QKeySequence("Ctrl+Q"));
    QMenu* menuImage = menubar->addMenu(QCoreApplication::translate("windowBase", "Image"));
    menuImage->setObjectName("menuImage");
    actionSave_As = menuImage->addAction(QCoreApplication::translate("windowBase", "Save As"));
    actionSave_As->setObjectName("actionSave_As");
    actionSave_As->setShortcut(QKeySequence("Ctrl+S"));
    menuImage->addSeparator();
    actionZoom_In = menuImage->addAction(QCoreApplication::translate("windowBase", "Zoom In"));
    actionZoom_In->setObjectName("actionZoom_In");
    actionZoom_In->setShortcut(QKeySequence("+"));
    actionZoom_Out = menuImage->addAction(QCoreApplication::translate("windowBase", "Zoom Out"));
    actionZoom_Out->setObjectName("actionZoom_Out");
    actionZoom_Out->setShortcut(QKeySequence("-"));
    layout->setMenuBar(menubar);

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    renderArea = new QScrollArea(central);
    renderArea->setObjectName("renderArea");
    renderArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    renderArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->addWidget(renderArea, 0, 0, 1, 4);
    renderButton = new QPushButton(QCoreApplication::translate("windowBase", "Render!"), central);
    renderButton->setObjectName("renderButton");
    cancelButton = new QPushButton(QCoreApplication::translate("windowBase", "Cancel"), central);
    cancelButton->setObjectName("cancelButton");
    quitButton = new QPushButton(QCoreApplication::translate("windowBase", "Close"), central);
    quitButton->setObjectName("quitButton");
    grid->addWidget(renderButton, 1, 0);
    grid->addWidget(cancelButton, 1, 1);
    grid->addItem(new QSpacerItem(431, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addWidget(quitButton, 1, 3);
    layout->addWidget(central);
    statusbar = new QStatusBar(this);
    statusbar->setObjectName("statusbar");
    layout->addWidget(statusbar);

    renderWidget = new RenderWidget();
    output = new QtOutput(renderWidget);
    worker = new Worker(renderer, this, output);
    output->setupImage(QSize(width, height));

    progressBar = new QProgressBar(statusbar);
    progressBar->setRange(0, 10);
    progressBar->setTextVisible(false);
    statusbar->addPermanentWidget(progressBar);
    progressBar->hide();

    // As large as the picture needs, never beyond the screen less a margin and the frame.
    if (QScreen* screen = QGuiApplication::primaryScreen())
    {
        const QRect available = screen->availableGeometry();
        const QSize frame = frameGeometry().size() - geometry().size();
        const QRect room = available.adjusted(20, 20, -20 - frame.width(), -20 - frame.height());
        resize(std::min(width + 30, room.width()), std::min(height + 110, room.height()));
        QRect placed = frameGeometry();
        placed.moveCenter(available.center());
        move(placed.topLeft());
    }

    renderArea->setWidget(renderWidget);
    renderArea->setWidgetResizable(false);
    renderArea->resize(width, height);
    renderArea->setBackgroundRole(QPalette::Dark);
    renderWidget->setScaledContents(true);
    renderWidget->setOrigin(QPoint(x, y));

    connect(renderButton, &QPushButton::clicked, this, &YafarayView::slotRender);
    connect(cancelButton, &QPushButton::clicked, this, &YafarayView::slotCancel);
    connect(quitButton, &QPushButton::clicked, this, &YafarayView::close);
    connect(worker, &QThread::finished, this, &YafarayView::slotFinished, Qt::QueuedConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &YafarayView::slotCancel);
    connect(actionSave_As, &QAction::triggered, this, &YafarayView::slotSaveAs);
    connect(actionQuit, &QAction::triggered, this, &YafarayView::close);
    connect(actionZoom_In, &QAction::triggered, this, &YafarayView::zoomIn);
    connect(actionZoom_Out, &QAction::triggered, this, &YafarayView::zoomOut);
    zoom = 1.0f;
    slotEnableDisable(true);
    if (startNow)
        slotRender();
}

YafarayView::~YafarayView()
{
    slotCancel();
    delete output;
    delete renderWidget;
    delete worker;
}

bool YafarayView::isRendering() const
{
    return worker->isRunning();
}

void YafarayView::slotRender()
{
    if (worker->isRunning())
        return;
    slotEnableDisable(false);
    timer.start();
    progressBar->show();
    worker->start(QThread::InheritPriority);
}

void YafarayView::slotEnableDisable(bool enable)
{
    renderButton->setEnabled(enable);
    actionZoom_In->setEnabled(enable);
    actionZoom_Out->setEnabled(enable);
    cancelButton->setEnabled(!enable);
}

bool YafarayView::event(QEvent* e)
{
    if (e->type() == ProgressUpdateEvent::EventType)
    {
        auto* p = static_cast<ProgressUpdateEvent*>(e);
        if (p->minimum >= 0)
            progressBar->setMinimum(p->minimum);
        if (p->maximum >= 0)
            progressBar->setMaximum(p->maximum);
        progressBar->setValue(p->value);
        return true;
    }
    return QDialog::event(e);
}

void YafarayView::slotFinished()
{
    progressBar->hide();
    statusbar->showMessage(photoviews::renderTimeText(timer.isValid() ? timer.elapsed() : 0));
    std::cout << "finished, setting pixmap" << std::endl;
    QCoreApplication::sendPostedEvents(renderWidget);
    renderWidget->showPixmap();
    slotEnableDisable(true);
}

void YafarayView::slotCancel()
{
    if (renderer)
        renderer->abort();
    worker->wait();
}

bool YafarayView::close()
{
    slotCancel();
    return QDialog::close();
}

void YafarayView::closeEvent(QCloseEvent* e)
{
    slotCancel();
    QDialog::closeEvent(e);
}

void YafarayView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    e->accept(); // other keys are not handed to the dialog's own key handling
}

void YafarayView::slotSaveAs()
{
    QString chosen;
    photoviews::saveRenderedImage(this, renderer, renderWidget, imageWidth, imageHeight,
                                  lastPath.isEmpty() ? QDir::currentPath() : lastPath, &chosen);
    if (!chosen.isNull())
        lastPath = QFileInfo(chosen).absoluteFilePath();
}

void YafarayView::zoomIn()
{
    if (renderWidget->getImage().isNull() || zoom > 5.0f)
        return;
    zoom *= 1.25f;
    applyZoom();
}

void YafarayView::zoomOut()
{
    if (renderWidget->getImage().isNull() || zoom < 0.2f)
        return;
    zoom *= 0.8f;
    applyZoom();
}

void YafarayView::applyZoom()
{
    const QSize shown = renderWidget->getImage().size();
    renderWidget->resize(int(std::lround(shown.width() * zoom)), int(std::lround(shown.height() * zoom)));
}
