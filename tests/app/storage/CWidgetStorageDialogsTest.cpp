// The list box as the program shows it: a double click chooses a row, the other button declines.
#include "storagewidgets/CWidgetStorageDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The tests find the hint and the declining button by these exact words, so a changed text has to
// be changed there as well.
storage::ListChoiceRequest request()
{
    storage::ListChoiceRequest r;
    r.title = "Backups found";
    r.text = "Pick one";
    r.hint = "Please select backup with proper date";
    r.items = QStringList{"first", "second", "third"};
    r.acceptButton = "Keep old database";
    r.rejectButton = "Overwrite data with blank database";
    r.fontPixelSize = 14;
    r.listHeight = 320;
    return r;
}

// Runs work on the box once it is shown.
void whenShown(std::function<void(QMessageBox*)> work)
{
    // chooseFromList() blocks until the box closes, so this must be called before it. The timer
    // fires only once the box runs its event loop.
    QTimer::singleShot(0,
                       [work]
                       {
                           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           work(box);
                       });
}
} // namespace

TEST(CWidgetStorageDialogs, DoubleClickOnARowPressesTheAcceptButton)
{
    CWidgetStorageDialogs dialogs;
    QString hint;
    int height = 0;
    whenShown(
        [&](QMessageBox* box)
        {
            auto* list = box->findChild<QListWidget*>("backupList");
            ASSERT_NE(list, nullptr);
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == "Please select backup with proper date")
                    hint = label->styleSheet();
            height = list->height();
            EXPECT_EQ(list->currentRow(), 0);
            // The click goes to a position inside the list, which is reliable only after the
            // window has been laid out and shown.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            // Row 2 is not the preselected row 0, so the result shows that the double click chose
            // it.
            const QRect rect = list->visualItemRect(list->item(2));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            // Closes the box when the double click did not, so the test fails instead of waiting
            // forever.
            if (box->isVisible())
                box->reject();
        });
    const storage::ListChoice choice = dialogs.chooseFromList(request());
    EXPECT_TRUE(choice.accepted);
    EXPECT_EQ(choice.row, 2);
    EXPECT_EQ(hint, "color: #ff0000;");
    EXPECT_EQ(height, 320);
}

TEST(CWidgetStorageDialogs, TheOtherButtonDeclines)
{
    CWidgetStorageDialogs dialogs;
    whenShown(
        [](QMessageBox* box)
        {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Overwrite data with blank database")
                    button->click();
        });
    EXPECT_FALSE(dialogs.chooseFromList(request()).accepted);
}

// main makes the widget boxes the program's storage dialogs.
TEST(CWidgetStorageDialogs, InstallationMakesTheWidgetBoxesTheStorageDialogs)
{
    storage::installWidgetStorageDialogs();
    // The setter returns the object installed before, so passing null is a way to read it. Until
    // the last line puts it back, no dialogs are installed.
    storage::IStorageDialogs* installed = storage::setStorageDialogs(nullptr);
    EXPECT_NE(dynamic_cast<CWidgetStorageDialogs*>(installed), nullptr);
    storage::setStorageDialogs(installed);
}
