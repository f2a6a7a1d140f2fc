// The help viewer's form, the contents tree and the navigation between tree and pages.
#include "help/QtHelpWidget.h"

#include "help/CHelpFileReader.h"
#include "help/QDefaultHHCHandler.h"

#include <QCommandLinkButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace
{
enum TreeColumn
{
    TitleColumn = 0,
    PageColumn = 1
};

QCommandLinkButton* makeButton(const QString& name, const char* text, const QString& icon, QWidget* parent)
{
    auto* button = new QCommandLinkButton(parent);
    button->setObjectName(name);
    button->setText(QCoreApplication::translate("QtHelpWidgetClass", text));
    button->setIcon(QIcon(icon));
    button->setFixedSize(121, 41);
    return button;
}
} // namespace

QtHelpWidget::QtHelpWidget(const QString& helpFilePath, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi();
    loadHelpFile(helpFilePath);
    connect(m_webView, &QTextBrowser::sourceChanged, this, &QtHelpWidget::onURLChanged);
    connect(m_treeWidget, &QTreeWidget::currentItemChanged, this, &QtHelpWidget::onCurrentItemChanged);
    connect(m_backButton, &QAbstractButton::clicked, m_webView, &QTextBrowser::backward);
    connect(m_forwardButton, &QAbstractButton::clicked, m_webView, &QTextBrowser::forward);
    connect(m_homeButton, &QAbstractButton::clicked, this, &QtHelpWidget::openFirstPage);
    // The tree follows the first page, which was loaded before the connections were made.
    if (!m_webView->source().isEmpty())
        onURLChanged(m_webView->source());
}

QtHelpWidget::~QtHelpWidget() = default;

void QtHelpWidget::setupUi()
{
    setObjectName(QStringLiteral("QtHelpWidgetClass"));
    setWindowTitle(QStringLiteral("QtHelpWidget"));
    setWindowIcon(QIcon(QStringLiteral(":/QtHelpWidget/Resources/Help.png")));
    resize(800, 680);

    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 9, 11, 11);
    auto* verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFixedHeight(50);
    auto* buttonRow = new QHBoxLayout(frame);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(11, 0, 11, 0);
    m_homeButton = makeButton(QStringLiteral("homeButton"), "Start Page",
                              QStringLiteral(":/QtHelpWidget/Resources/Home.png"), frame);
    m_backButton = makeButton(QStringLiteral("backButton"), "Go Back",
                              QStringLiteral(":/QtHelpWidget/Resources/Left.png"), frame);
    m_forwardButton = makeButton(QStringLiteral("forwardButton"), "Go Forward",
                                 QStringLiteral(":/QtHelpWidget/Resources/Right.png"), frame);
    buttonRow->addWidget(m_homeButton);
    buttonRow->addWidget(m_backButton);
    buttonRow->addWidget(m_forwardButton);
    buttonRow->addItem(new QSpacerItem(503, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(frame);

    auto* mainFrame = new QFrame(this);
    mainFrame->setObjectName(QStringLiteral("frame_2"));
    mainFrame->setFrameShape(QFrame::StyledPanel);
    mainFrame->setFrameShadow(QFrame::Raised);
    mainFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* mainRow = new QHBoxLayout(mainFrame);
    mainRow->setObjectName(QStringLiteral("horizontalLayout"));
    mainRow->setSpacing(6);
    mainRow->setContentsMargins(0, 0, 0, 0);

    m_treeWidget = new QTreeWidget(mainFrame);
    m_treeWidget->setObjectName(QStringLiteral("treeWidget"));
    m_treeWidget->setColumnCount(2);
    m_treeWidget->setColumnHidden(PageColumn, true);
    m_treeWidget->header()->setVisible(false);
    QSizePolicy treePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    treePolicy.setHorizontalStretch(200);
    m_treeWidget->setSizePolicy(treePolicy);
    m_treeWidget->setMinimumWidth(220);
    mainRow->addWidget(m_treeWidget);

    auto* pageFrame = new QFrame(mainFrame);
    pageFrame->setObjectName(QStringLiteral("frame_3"));
    pageFrame->setFrameShape(QFrame::StyledPanel);
    pageFrame->setFrameShadow(QFrame::Sunken);
    pageFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* pageLayout = new QVBoxLayout(pageFrame);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_webView = new QTextBrowser(pageFrame);
    m_webView->setObjectName(QStringLiteral("webView"));
    // Links to the web open in the desktop's browser; the viewer itself only shows the help pages.
    m_webView->setOpenExternalLinks(true);
    pageLayout->addWidget(m_webView);
    mainRow->addWidget(pageFrame);

    verticalLayout->addWidget(mainFrame);
    gridLayout->addLayout(verticalLayout, 0, 0);
}

void QtHelpWidget::loadHelpFile(const QString& filePath)
{
    m_reader = std::make_unique<CHelpFileReader>(filePath);
    m_treeWidget->clear();
    m_extractionFolder.reset();
    m_helpFolder.clear();
    if (!m_reader->open())
        return;
    // A private folder of this user, made fresh for this viewer and removed with it: nothing that
    // another user placed in a shared temporary folder is overwritten or read.
    m_extractionFolder = std::make_unique<QTemporaryDir>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("Tarnwick 3D-XXXXXX")));
    if (!m_extractionFolder->isValid())
        return;
    m_helpFolder = QFileInfo(m_extractionFolder->filePath(QStringLiteral("Help"))).absoluteFilePath();
    QDir().mkpath(m_helpFolder);
    m_reader->extractAll(m_helpFolder);
    fillContents();
    openFirstPage();
}

void QtHelpWidget::fillContents()
{
    m_treeWidget->clear();
    if (!m_reader)
        return;
    QDefaultHHCHandler handler;
    m_reader->parseContents(&handler);

    // The last item made at each depth; a deeper line hangs below the last item one level up.
    std::vector<QTreeWidgetItem*> lastAtDepth;
    const QStringList lines = handler.contents().split(QLatin1Char('\n'));
    for (const QString& line : lines)
    {
        if (line.isEmpty())
            continue;
        int depth = 0;
        while (depth < line.size() && line.at(depth) == QLatin1Char(' '))
            ++depth;
        const QStringList parts = line.trimmed().split(QLatin1Char('\t'));
        QStringList columns;
        columns << parts.value(0) << parts.value(1);

        // A line nested deeper than its predecessor allows hangs below the nearest shallower item.
        QTreeWidgetItem* parent = nullptr;
        for (int d = std::min<int>(depth, static_cast<int>(lastAtDepth.size())) - 1; d >= 0 && !parent; --d)
            parent = lastAtDepth[static_cast<size_t>(d)];
        auto* item =
            parent ? new QTreeWidgetItem(parent, columns) : new QTreeWidgetItem(m_treeWidget, columns);
        lastAtDepth.resize(static_cast<size_t>(depth) + 1, nullptr);
        lastAtDepth[static_cast<size_t>(depth)] = item;
    }
    m_treeWidget->expandAll();
}

QTreeWidgetItem* QtHelpWidget::findIn(const QString& page, QTreeWidgetItem* item)
{
    const QString itemPage = item->text(PageColumn);
    if (page.isNull() ? !itemPage.isEmpty() : itemPage == page)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
    {
        if (QTreeWidgetItem* found = findIn(page, item->child(i)))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* QtHelpWidget::findItem(const QString& page, QTreeWidgetItem* parent) const
{
    const int count = parent ? parent->childCount() : m_treeWidget->topLevelItemCount();
    for (int i = 0; i < count; ++i)
    {
        QTreeWidgetItem* child = parent ? parent->child(i) : m_treeWidget->topLevelItem(i);
        if (QTreeWidgetItem* found = findIn(page, child))
            return found;
    }
    return nullptr;
}

QUrl QtHelpWidget::pageUrl(const QString& page) const
{
    if (m_helpFolder.isEmpty() || page.isEmpty())
        return QUrl();
    // Page names come from the help file: one that leads out of the help folder is not shown.
    const QString path = QDir::cleanPath(m_helpFolder + QLatin1Char('/') + page);
    if (!path.startsWith(m_helpFolder + QLatin1Char('/')))
        return QUrl();
    return QUrl::fromLocalFile(path);
}

void QtHelpWidget::showTopic(const QString& page)
{
    QTreeWidgetItem* current = m_treeWidget->currentItem();
    if (current && current->text(PageColumn) == page)
        return;
    if (QTreeWidgetItem* item = findItem(page, nullptr))
        m_treeWidget->setCurrentItem(item);
}

void QtHelpWidget::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /*previous*/)
{
    if (!current || current->text(PageColumn).isEmpty())
        return;
    const QUrl url = pageUrl(current->text(PageColumn));
    if (url.isEmpty())
        return;
    m_webView->setSource(url);
}

void QtHelpWidget::onURLChanged(const QUrl& url)
{
    const QString title = m_webView->documentTitle();
    if (!title.isEmpty())
        setWindowTitle(title);
    showTopic(QFileInfo(url.path()).fileName());
}

void QtHelpWidget::openFirstPage()
{
    QTreeWidgetItem* first = findItem(QString(), nullptr);
    if (!first)
        return;
    const QUrl url = pageUrl(first->text(PageColumn));
    if (!url.isEmpty())
        m_webView->setSource(url);
}
