// The About box: the running build's version, closing, and its help page.
#include "mainwindow/CAboutDialog.h"

#include "appcore/CApplicationSettings.h"
#include "help/HelpViewer.h"
#include "help/QtHelpWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace
{
// Saves a picture of the widget when TW_SCREENSHOT_DIR names a folder.
void saveScreenshot(QWidget& widget, const QString& name)
{
    // An unset variable reads as an empty string, so no picture is written unless the folder is
    // given.
    const QString folder = qEnvironmentVariable("TW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(name));
}
} // namespace

TEST(CAboutDialogTest, ShowsTheRunningVersionAndClosesWithOk)
{
    CAboutDialog dialog;
    dialog.show();
    const auto* version = dialog.findChild<QLabel*>(QStringLiteral("labVersion"));
    // findChild returns null when no label has that name, so the test stops here before reading
    // its text.
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), getApplicationVersion());
    EXPECT_NE(version->text(), QStringLiteral("2.0"));
    // Only the leading part is fixed, so a new build number does not break the test.
    EXPECT_TRUE(version->text().startsWith(QLatin1String("3.0.")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(dialog.size(), QSize(447, 275));
    EXPECT_EQ(dialog.helpPage(), QStringLiteral("about.html"));
    EXPECT_FALSE(dialog.windowIcon().isNull());
    saveScreenshot(dialog, QStringLiteral("about.png"));

    // The dialog lives on the stack, so closing it may hide it but must not delete it.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(CAboutDialogTest, EscapeClosesAndF1OpensTheAboutPage)
{
    // Set before F1 is pressed, so that the help page can be found when the viewer opens.
    setHelpFilePath(QStringLiteral(TW_HELP_FILE));
    CAboutDialog dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_F1);
    // Fetches the viewer to look at the page F1 chose; the call names no page itself.
    QtHelpWidget* viewer = openHelpViewer();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(QFileInfo(viewer->findChild<QTextBrowser*>()->source().toLocalFile()).fileName(),
              QStringLiteral("about.html"));
    saveScreenshot(*viewer, QStringLiteral("helpviewer-about.png"));
    closeHelpViewer();

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}
