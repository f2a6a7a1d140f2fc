// The one road by which logic below the widgets asks the user something or tells them something.
// The program installs a presenter that shows real message boxes; tests install one that answers.
#pragma once

#include "platform/Hook.h"

#include <QString>

#include <functional>

class QObject;

namespace platform
{
enum class MessageKind
{
    Information,
    Warning,
    Critical,
    Question
};

// Buttons as bit flags, so a box can offer several.
enum MessageButton : unsigned
{
    NoButton = 0x0,
    Ok = 0x1,
    Yes = 0x2,
    No = 0x4,
    Cancel = 0x8,
    Escape = 0x10 // the box was closed without choosing a button
};

struct MessageRequest
{
    MessageKind kind = MessageKind::Information;
    QObject* parent = nullptr; // the widget the box belongs to, if any
    QString title;
    QString text;
    unsigned buttons = Ok;
    MessageButton defaultButton = NoButton;
    // Own labels for the Yes and No buttons; empty keeps the standard ones.
    QString yesText;
    QString noText;
};

// Shows a box and returns the button that closed it.
using MessagePresenter = std::function<MessageButton(const MessageRequest&)>;

// The presenter seam; the composition root installs real message boxes. Without a presenter a box is
// written to the log and answered with its default button (or its first button).
Hook<MessageButton(const MessageRequest&)>& messagePresenter();
// Installs a presenter and returns the previous one.
MessagePresenter setMessagePresenter(MessagePresenter presenter);

MessageButton showMessage(const MessageRequest& request);
MessageButton information(QObject* parent, const QString& title, const QString& text, unsigned buttons = Ok);
MessageButton warning(QObject* parent, const QString& title, const QString& text, unsigned buttons = Ok);
MessageButton critical(QObject* parent, const QString& title, const QString& text, unsigned buttons = Ok);
MessageButton question(QObject* parent, const QString& title, const QString& text,
                       unsigned buttons = Yes | No, MessageButton defaultButton = NoButton);

// Installs a presenter for the lifetime of the object, then restores the previous one.
class ScopedMessagePresenter
{
public:
    explicit ScopedMessagePresenter(MessagePresenter presenter);
    ~ScopedMessagePresenter();
    ScopedMessagePresenter(const ScopedMessagePresenter&) = delete;
    ScopedMessagePresenter& operator=(const ScopedMessagePresenter&) = delete;

private:
    MessagePresenter m_previous;
};
} // namespace platform
