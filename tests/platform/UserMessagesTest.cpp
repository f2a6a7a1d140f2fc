#include "platform/UserMessages.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(UserMessagesTest, PresenterReceivesTheRequestAndItsAnswerComesBack)
{
    MessageRequest seen;
    ScopedMessagePresenter scope([&](const MessageRequest& r) {
        seen = r;
        return No;
    });
    EXPECT_EQ(question(nullptr, "Question", "Save?", Yes | No | Cancel, Yes), No);
    EXPECT_EQ(seen.kind, MessageKind::Question);
    EXPECT_EQ(seen.title, "Question");
    EXPECT_EQ(seen.text, "Save?");
    EXPECT_EQ(seen.buttons, unsigned(Yes | No | Cancel));
    EXPECT_EQ(seen.defaultButton, Yes);
}

TEST(UserMessagesTest, WithoutPresenterTheDefaultOrFirstButtonAnswers)
{
    MessagePresenter previous = setMessagePresenter(nullptr);
    EXPECT_EQ(warning(nullptr, "Warning", "text"), Ok);
    EXPECT_EQ(question(nullptr, "Q", "text", Yes | No, No), No);
    EXPECT_EQ(question(nullptr, "Q", "text", No | Cancel), No);
    setMessagePresenter(previous);
}

TEST(UserMessagesTest, ScopedPresenterRestoresThePreviousOne)
{
    ScopedMessagePresenter outer([](const MessageRequest&) { return Yes; });
    {
        ScopedMessagePresenter inner([](const MessageRequest&) { return Cancel; });
        EXPECT_EQ(question(nullptr, "Q", "t"), Cancel);
    }
    EXPECT_EQ(question(nullptr, "Q", "t"), Yes);
}
