// The help viewer over the built help file, and F1 and What's-This in the help-aware windows.
#include "HelpTestSupport.h"

#include "help/CHelpDialog.h"
#include "help/CHelpFilter.h"
#include "help/CHelpWizard.h"
#include "help/HelpViewer.h"
#include "help/QtHelpWidget.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <gtest/gtest.h>

namespace
{
QTreeWidget* treeOf(QtHelpWidget& viewer)
{
    // findChild matches type and object name and gives null otherwise, so renaming the widget in
    // the viewer means renaming it here.
    return viewer.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

QTextBrowser* pageOf(QtHelpWidget& viewer)
{
    return viewer.findChild<QTextBrowser*>(QStringLiteral("webView"));
}

QString shownPage(QtHelpWidget& viewer)
{
    // Just the file name is compared, because the folder in front of it is private to the viewer.
    // An empty source gives an empty string.
    return QFileInfo(pageOf(viewer)->source().toLocalFile()).fileName();
}

QString currentEntryPage(QtHelpWidget& viewer)
{
    QTreeWidgetItem* item = treeOf(viewer)->currentItem();
    // Column 0 holds the title and column 1 the page. The result is empty both without a current
    // entry and for a section that has no page.
    return item ? item->text(1) : QString();
}

// The title of a page as its file states it.
QString pageTitle(const QString& page)
{
    const QString html =
        QString::fromUtf8(testsupport::readFile(QDir(helptest::helpSourceFolder()).filePath(page)));
    const qsizetype start = html.indexOf(QLatin1String("<title>"));
    const qsizetype end = html.indexOf(QLatin1String("</title>"));
    // The 7 is the length of "<title>". With the opening tag at 10 and the closing tag at 25, the
    // title is the 8 characters from 17 on.
    return start < 0 || end < 0 ? QString() : html.mid(start + 7, end - start - 7);
}

class HelpViewerTest : public ::testing::Test
{
  protected:
    // The path is shared by the whole program and one test below clears it, so it is set again
    // before each test.
    void SetUp() override { setHelpFilePath(helptest::builtHelpFile()); }
    // openHelpViewer hands out one shared viewer; left open, it would carry its page into the next
    // test.
    void TearDown() override { closeHelpViewer(); }
};

// A help dialog with a line edit that has the focus, counting the F1 presses that reach it.
class KeyCountingDialog : public CHelpDialog
{
  public:
    KeyCountingDialog() : CHelpDialog(QStringLiteral("hole.html"))
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }
    QLineEdit* edit = nullptr;
    int f1Presses = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Counted before the event goes on to the base class, so the dialog otherwise behaves like
        // a plain CHelpDialog.
        if (event->key() == Qt::Key_F1)
            ++f1Presses;
        CHelpDialog::keyPressEvent(event);
    }
};
} // namespace

TEST_F(HelpViewerTest, ContentsTreeShowsEveryPageUnderItsTitle)
{
    QtHelpWidget viewer(helptest::builtHelpFile());
    QTreeWidget* tree = treeOf(viewer);
    ASSERT_NE(tree, nullptr);
    for (const QString& page : helptest::projectPages())
    {
        // With null as the second argument the search also reaches nested entries, such as
        // hole.html below its section.
        QTreeWidgetItem* item = viewer.findItem(page, nullptr);
        ASSERT_NE(item, nullptr) << qPrintable(page);
        EXPECT_EQ(item->text(0), pageTitle(page)) << qPrintable(page);
    }
    // Sections without a page of their own hold their pages one level down.
    QTreeWidgetItem* boards = nullptr;
    // This section has no page, so findItem cannot find it by page name and it is looked up by its
    // title.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        if (tree->topLevelItem(i)->text(0) == QLatin1String("Working with Boards"))
            boards = tree->topLevelItem(i);
    }
    ASSERT_NE(boards, nullptr);
    EXPECT_TRUE(boards->text(1).isEmpty());
    EXPECT_EQ(viewer.findItem(QStringLiteral("hole.html"), nullptr)->parent(), boards);
    EXPECT_TRUE(boards->isExpanded());
}

TEST_F(HelpViewerTest, OpensAtTheStartPageInAPrivateFolderRemovedWithTheViewer)
{
    QString folder;
    {
        QtHelpWidget viewer(helptest::builtHelpFile());
        // Kept outside the inner scope, so that the removal can be checked after the viewer is
        // destroyed.
        folder = viewer.helpFolder();
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_TRUE(folder.startsWith(QDir::tempPath()));
        EXPECT_NE(QDir::cleanPath(folder),
                  QDir::cleanPath(QDir::tempPath() + QStringLiteral("/Tarnwick 3D/Help")));
        // The rights are checked on the folder that holds the help folder: closed to group and
        // others, it also shuts them out of what lies below.
        const QFileInfo parent(QFileInfo(folder).absolutePath());
        EXPECT_EQ(parent.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        EXPECT_EQ(shownPage(viewer), QStringLiteral("welcome.html"));
        EXPECT_EQ(currentEntryPage(viewer), QStringLiteral("welcome.html"));
        EXPECT_EQ(viewer.windowTitle(), pageTitle(QStringLiteral("welcome.html")));
        EXPECT_TRUE(pageOf(viewer)->toPlainText().contains(QLatin1String("Tarnwick 3D Pro")));
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(HelpViewerTest, TopicsSelectTheirEntryAndLoadOnce)
{
    QtHelpWidget viewer(helptest::builtHelpFile());
    // Attached after the constructor has loaded the start page, so that load is not counted and
    // the first topic gives exactly 1.
    QSignalSpy loads(pageOf(viewer), &QTextBrowser::sourceChanged);
    viewer.showTopic(QStringLiteral("hole.html"));
    EXPECT_EQ(shownPage(viewer), QStringLiteral("hole.html"));
    EXPECT_EQ(currentEntryPage(viewer), QStringLiteral("hole.html"));
    EXPECT_EQ(loads.count(), 1);
    viewer.showTopic(QStringLiteral("hole.html"));
    EXPECT_EQ(loads.count(), 1) << "the same page twice is not reloaded";
    viewer.showTopic(QStringLiteral("nosuchpage.html"));
    // An unknown page is ignored: the view neither goes blank nor returns to the start page.
    EXPECT_EQ(shownPage(viewer), QStringLiteral("hole.html"));

    // A link followed inside a page selects the entry of the page it leads to.
    pageOf(viewer)->setSource(viewer.pageUrl(QStringLiteral("cloneandspace.html")));
    // Here the browser leads and the tree follows, the reverse of showTopic.
    EXPECT_EQ(currentEntryPage(viewer), QStringLiteral("cloneandspace.html"));

    // Back, then Start Page.
    pageOf(viewer)->backward();
    EXPECT_EQ(currentEntryPage(viewer), QStringLiteral("hole.html"));
    QTest::mouseClick(viewer.findChild<QWidget*>(QStringLiteral("homeButton")), Qt::LeftButton);
    EXPECT_EQ(shownPage(viewer), QStringLiteral("welcome.html"));
}

TEST_F(HelpViewerTest, PageNamesLeadingOutOfTheHelpFolderAreNotShown)
{
    QtHelpWidget viewer(QStringLiteral(TW_HOSTILE_HELP_FILE));
    QTreeWidgetItem* outside = viewer.findItem(QStringLiteral("../../outside.html"), nullptr);
    // The tree does list the entry, with its page name as the help file states it. The refusal
    // comes on selection, where the view stays at index.html, and in pageUrl, which gives an empty
    // address.
    ASSERT_NE(outside, nullptr);
    treeOf(viewer)->setCurrentItem(outside);
    EXPECT_EQ(shownPage(viewer), QStringLiteral("index.html"));
    EXPECT_TRUE(viewer.pageUrl(QStringLiteral("../../outside.html")).isEmpty());
}

TEST_F(HelpViewerTest, TheProgramReadsTheHelpFileBesideItself)
{
    // An empty path drops the one from SetUp and brings back the default beside the program.
    setHelpFilePath(QString());
    EXPECT_EQ(helpFilePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help/TW3D.chm"));
}

TEST_F(HelpViewerTest, MissingHelpFileGivesAnEmptyViewer)
{
    QtHelpWidget viewer(QStringLiteral("/nonexistent/TW3D.chm"));
    EXPECT_EQ(treeOf(viewer)->topLevelItemCount(), 0);
    EXPECT_TRUE(pageOf(viewer)->source().isEmpty());
    // With no entries in the tree there is no first page, and the call has to leave the view
    // empty.
    viewer.openFirstPage();
    EXPECT_TRUE(pageOf(viewer)->source().isEmpty());
}

TEST_F(HelpViewerTest, F1InADialogOpensItsPageAndStillReachesTheDialog)
{
    KeyCountingDialog dialog;
    dialog.show();
    dialog.edit->setFocus();
    // The key goes to the line edit, which does not use F1, so Qt passes it up to the dialog.
    QTest::keyClick(dialog.edit, Qt::Key_F1);
    // Returns the viewer that F1 has already opened, so the page checked below is the one F1
    // chose.
    QtHelpWidget* viewer = openHelpViewer();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(shownPage(*viewer), QStringLiteral("hole.html"));
    EXPECT_EQ(dialog.f1Presses, 1);
    EXPECT_EQ(openHelpViewer(), viewer) << "one viewer per run";
}

TEST_F(HelpViewerTest, WhatsThisOpensThePageAndLeavesTheMode)
{
    CHelpWizard wizard(QStringLiteral("projectwizard.html"));
    wizard.show();
    QWhatsThis::enterWhatsThisMode();
    // Qt sends the mode's event to the top-level windows before enterWhatsThisMode returns, so the
    // wizard has already shown its page and ended the mode here.
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(shownPage(*openHelpViewer()), QStringLiteral("projectwizard.html"));
}

TEST_F(HelpViewerTest, HiddenHelpWindowsIgnoreWhatsThis)
{
    CHelpDialog hidden(QStringLiteral("surface.html"));
    QEvent enter(QEvent::EnterWhatsThisMode);
    // Hidden top-level windows get this event from Qt as well. If they answered it, a window
    // nobody sees would decide which page is shown.
    QCoreApplication::sendEvent(&hidden, &enter);
    EXPECT_NE(shownPage(*openHelpViewer()), QStringLiteral("surface.html"));
}

TEST_F(HelpViewerTest, FilterGivesOtherWindowsTheirPage)
{
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    // The dialog is the filter's parent and deletes it. The filter sits on the dialog and not on
    // the edit, and still gets the F1 pressed in the edit.
    dialog.installEventFilter(new CHelpFilter(QStringLiteral("partslistreport.html"), &dialog));
    dialog.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(shownPage(*openHelpViewer()), QStringLiteral("partslistreport.html"));

    QEvent enter(QEvent::EnterWhatsThisMode);
    dialog.hide();
    // The viewer still shows partslistreport.html from the F1 above. Unless it is closed, the last
    // check could not tell that page from one opened by the event.
    closeHelpViewer();
    QCoreApplication::sendEvent(&dialog, &enter);
    EXPECT_NE(shownPage(*openHelpViewer()), QStringLiteral("partslistreport.html"));
}
