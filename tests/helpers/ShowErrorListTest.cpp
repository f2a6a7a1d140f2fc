// The error list box: heading, one line per message, the box's kind, title and button.
#include "helpers/showErrorList.h"

#include "platform/UserMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Stands in for the message box while it lives: the callback stores a request and answers at once,
// so showErrorList returns without waiting for a user. The callback captures this, so the object
// has to stay where it was created.
struct RecordedBoxes
{
    std::vector<platform::MessageRequest> requests;
    // Declared after requests, so the vector exists before the callback can run and outlives it on
    // destruction.
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   requests.push_back(request);
                                                   return platform::Ok;
                                               }};
};

const QString heading = QStringLiteral("The following errors occurred:\n");
const QChar lineSeparator(0x2028);
} // namespace

TEST(ShowErrorList, ShowsAnInformationBoxWithTheHeadingAndEveryMessageOnItsOwnLine)
{
    RecordedBoxes boxes;
    const std::list<std::string> messages{"first", "second", "third"};
    showErrorList(nullptr, messages);

    ASSERT_EQ(boxes.requests.size(), 1u);
    const platform::MessageRequest& box = boxes.requests.front();
    EXPECT_EQ(box.kind, platform::MessageKind::Information);
    EXPECT_EQ(box.title, QStringLiteral("Information"));
    EXPECT_EQ(box.buttons, unsigned(platform::Ok));
    EXPECT_EQ(box.defaultButton, platform::NoButton);
    // A separator follows the last message too: three messages give three separators. The heading
    // brings its own line break.
    EXPECT_EQ(box.text,
              heading + "first" + lineSeparator + "second" + lineSeparator + "third" + lineSeparator);
    EXPECT_EQ(messages.size(), 3u);
}

TEST(ShowErrorList, AnEmptyListStillShowsTheHeading)
{
    RecordedBoxes boxes;
    // Without messages no separator is added, so the text equals the heading exactly.
    showErrorList(nullptr, {});
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests.front().text, heading);
}

// Messages carry names as UTF-8; markup-like text reaches the box as it is.
TEST(ShowErrorList, MessagesAreDecodedAsUtf8AndKeptLiterally)
{
    RecordedBoxes boxes;
    // The literal is split after \xB6 because a hex escape takes in all hex digits that follow,
    // and the two letters f would become part of it.
    showErrorList(nullptr, {"Board \"T\xC3\xBCr\xC3\xB6"
                            "ffner\" is too thin.",
                            "<b>Side</b> & back"});
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests.front().text, heading + QString::fromUtf8("Board \"Türöffner\" is too thin.") +
                                               lineSeparator + "<b>Side</b> & back" + lineSeparator);
}
