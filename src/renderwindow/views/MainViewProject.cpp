// The central frame's widget tree, its connections and the breadcrumb.
#include "renderwindow/views/MainViewProject.h"

#include "appcore/TimeManager.h"
#include "commands/IController.h"
#include "commands/ProjectSelection.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
const char* const ComboStyle =
    "QComboBox\n{\n\tborder: none;\n\tbackground-color: transparent;\n}\n\n"
    "QComboBox::drop-down\n{\n\tborder: none;\n\tbackground-color: transparent;\n}\n\n"
    "QComboBox::down-arrow\n{\n\timage: url(:/TW_V21/Resources/combobox-arrow.png);\n}";

QString shortName(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    return text.size() > 35 ? text.left(32) + QStringLiteral("...") : text;
}

QString sizeText(const double* size)
{
    return QStringLiteral("%1Hx%2Wx%3D")
        .arg(QString::number(size[0], 'g', 6), QString::number(size[1], 'g', 6),
             QString::number(size[2], 'g', 6));
}

QString entry(const char* format, const std::string& name, const double* size)
{
    return QString::fromLatin1(format).arg(shortName(name), sizeText(size));
}

QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::VLine);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}
} // namespace

// The resources of a static library are registered by hand.
static void initViewResources()
{
    Q_INIT_RESOURCE(views);
}

MainViewProject::MainViewProject(QWidget* parent) : QWidget(parent)
{
    initViewResources();
    setObjectName(QStringLiteral("MainViewProjectClass"));
    resize(127, 35);
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout_5"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_frame->setFrameShape(QFrame::Panel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setLineWidth(1);
    auto* bar = new QHBoxLayout(m_frame);
    bar->setObjectName(QStringLiteral("horizontalLayout_2"));
    bar->setSpacing(6);
    bar->setContentsMargins(3, 3, 3, 3);

    m_comboViewNum = new QComboBox(m_frame);
    m_comboViewNum->setObjectName(QStringLiteral("comboBoxViewNum"));
    m_comboViewNum->setMinimumContentsLength(7);
    m_comboViewNum->setStyleSheet(QString::fromLatin1(ComboStyle));
    for (const char* text : {"1 view", "2 views", "3 views", "4 views", "5 views", "6 views", "7 views"})
        m_comboViewNum->addItem(QCoreApplication::translate("MainViewProjectClass", text));
    m_comboViewNum->setCurrentIndex(3);
    bar->addWidget(m_comboViewNum);

    m_frameLine1 = line(m_frame, "frameLine1");
    bar->addWidget(m_frameLine1);
    m_labelTime = new QLabel(m_frame);
    m_labelTime->setObjectName(QStringLiteral("textLabelTime"));
    QFont bold = m_labelTime->font();
    bold.setBold(true);
    m_labelTime->setFont(bold);
    m_labelTime->setFrameShape(QFrame::NoFrame);
    m_labelTime->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_labelTime);
    m_frameLine2 = line(m_frame, "frameLine2");
    bar->addWidget(m_frameLine2);
    m_labelBreadcrumb = new QLabel(m_frame);
    m_labelBreadcrumb->setObjectName(QStringLiteral("labelBreadcrumb"));
    m_labelBreadcrumb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_labelBreadcrumb->setWordWrap(true);
    bar->addWidget(m_labelBreadcrumb);
    vertical->addWidget(m_frame);

    m_framePic = new QFrame(this);
    m_framePic->setObjectName(QStringLiteral("framePic"));
    m_framePic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_framePic->setFrameShape(QFrame::Panel);
    m_framePic->setFrameShadow(QFrame::Raised);
    m_framePic->setLineWidth(1);
    auto* pictures = new QHBoxLayout(m_framePic);
    pictures->setObjectName(QStringLiteral("horizontalLayout_3"));
    pictures->setSpacing(0);
    pictures->setContentsMargins(0, 0, 0, 0);
    m_panel = ViewPanel::create(m_framePic);
    m_panel->setObjectName(QStringLiteral("widgetViews"));
    pictures->addWidget(m_panel);
    vertical->addWidget(m_framePic);

    OgreViewLayout* layout = m_panel->getViewLayout();
    for (const ViewType kind : viewtypes::ModelViews)
        if (OgreView* view = layout->findViewByType(kind, false, false))
            connect(view, &OgreView::photorealisticRenderSignal, this, &MainViewProject::showPhotoRender);
    connect(m_comboViewNum, qOverload<int>(&QComboBox::currentIndexChanged), m_panel, &ViewPanel::setViewNum);
    // The number of views the user picked is kept for the next session; the program's own changes
    // (one view while materials are changed or for a photo render) are not.
    connect(m_comboViewNum, qOverload<int>(&QComboBox::activated), this,
            [](int index) { QSettings().setValue(QStringLiteral("views/numberOfViews"), index + 1); });
    const int stored = QSettings().value(QStringLiteral("views/numberOfViews"), 4).toInt();
    if (stored >= 1 && stored <= m_comboViewNum->count())
        m_comboViewNum->setCurrentIndex(stored - 1);
    connect(getController(), &IController::ModelChanged, this,
            [this](eElementChangeSource source, ActionDetails*) { onModelChanged(source); });
    // The breadcrumb names what the selection makes current, also when the selection itself made it.
    if (ProjectSelection* selection = ProjectSelection::instance())
        connect(selection, &ProjectSelection::changed, this,
                [this]
                {
                    if (IModel* model = getController()->getModel())
                        m_labelBreadcrumb->setText(breadcrumb(model));
                });
    connect(&TimeManager::instance(), &TimeManager::updateProjectTime, this,
            &MainViewProject::onUpdateProjectTime);
}

MainViewProject::~MainViewProject() = default;

void MainViewProject::showTimer(bool show)
{
    m_labelTime->setVisible(show);
    m_frameLine1->setVisible(show);
}

void MainViewProject::enableToolBar(bool enable)
{
    m_frame->setEnabled(enable);
}

void MainViewProject::setNumViews(int index)
{
    m_comboViewNum->setCurrentIndex(index);
}

void MainViewProject::onUpdateProjectTime(const QString& text)
{
    m_labelTime->setText(text);
}

void MainViewProject::updateFromModel(IModel* model, eElementChangeSource, ActionDetails*)
{
    m_frame->setEnabled(model && model->getProject());
}

void MainViewProject::onModelChanged(eElementChangeSource source)
{
    IModel* model = getController()->getModel();
    CProject* project = model ? model->getProject() : nullptr;
    if (source == eElementChangeSource::ecsEditSurfaceMode)
        m_frame->setEnabled(!(project && project->isEditSurfaceMode()));
    else if (source == eElementChangeSource::ecsShrinkStretchMode)
        m_comboViewNum->setEnabled(!(project && project->isShrinkStretchMode()));
    if (model)
        m_labelBreadcrumb->setText(breadcrumb(model));
}

QString MainViewProject::breadcrumb(IModel* model)
{
    if (!model)
        return QString();
    CProject* project = model->getProject();
    if (!project)
        return QString();
    // The chain down to the selection's current item as the level shows it (the item the panel
    // edits: the item itself, or its container that the level lists); without one the current
    // assembly.
    const ItemIdentifier current = ProjectSelection::instance() ? ProjectSelection::instance()->current()
                                                                : model->getCurrentIdentifier();
    IEntity* shown = nullptr;
    if (!current.path.empty())
    {
        const ItemIdentifier listed = ProjectSelection::atLevel(current, model->getLevel());
        shown = model->getEntityFromId(listed.path.empty() ? &current : &listed);
    }
    if (!shown)
        shown = model->getCurrentAssembly();
    QStringList entries;
    for (IEntity* element = shown; element && element != project; element = element->getParent())
    {
        if (auto* board = dynamic_cast<CBoard*>(element))
            entries.prepend(entry("Board '%1' %2", board->getName(), board->getDimensions()));
        else if (auto* hardware = dynamic_cast<CHardware*>(element))
            entries.prepend(entry("Hardware '%1' %2", hardware->getName(), hardware->getDimensions()));
        else if (auto* drawer = dynamic_cast<CDrawer*>(element))
            entries.prepend(entry("Drawer '%1' %2", drawer->getName(), drawer->getDimensions()));
        else if (auto* door = dynamic_cast<CDoor*>(element))
            entries.prepend(entry("Door '%1' %2", door->getName(), door->getDimensions()));
        else if (auto* assembly = dynamic_cast<CAssembly*>(element))
            entries.prepend(entry("Assembly '%1' %2", assembly->getName(), assembly->getDimensions()));
    }
    entries.prepend(entry("Project '%1' %2", project->getName(), project->getSize()));
    return entries.join(QStringLiteral(" > "));
}
