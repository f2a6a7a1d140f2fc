#include "platform/UserMessages.h"

#include <QDebug>

namespace platform
{
namespace
{
MessageButton fallbackAnswer(const MessageRequest& request)
{
    if (request.defaultButton != NoButton)
        return request.defaultButton;
    for (unsigned bit = Ok; bit <= Cancel; bit <<= 1)
        if (request.buttons & bit)
            return static_cast<MessageButton>(bit);
    return Escape;
}
} // namespace

TW_DEFINE_HOOK(messagePresenter, "The message presenter",
               "message boxes are logged and answered with their default button",
               MessageButton(const MessageRequest&));

MessagePresenter setMessagePresenter(MessagePresenter presenter)
{
    return messagePresenter().install(std::move(presenter));
}

MessageButton showMessage(const MessageRequest& request)
{
    if (messagePresenter().available())
        return messagePresenter().callOr(Escape, request);
    qWarning().noquote() << "Message box without a presenter:" << request.title << "-" << request.text;
    return fallbackAnswer(request);
}

static MessageButton show(MessageKind kind, QObject* parent, const QString& title, const QString& text,
                          unsigned buttons, MessageButton defaultButton)
{
    MessageRequest request;
    request.kind = kind;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return showMessage(request);
}

MessageButton information(QObject* parent, const QString& title, const QString& text, unsigned buttons)
{
    return show(MessageKind::Information, parent, title, text, buttons, NoButton);
}

MessageButton warning(QObject* parent, const QString& title, const QString& text, unsigned buttons)
{
    return show(MessageKind::Warning, parent, title, text, buttons, NoButton);
}

MessageButton critical(QObject* parent, const QString& title, const QString& text, unsigned buttons)
{
    return show(MessageKind::Critical, parent, title, text, buttons, NoButton);
}

MessageButton question(QObject* parent, const QString& title, const QString& text, unsigned buttons,
                       MessageButton defaultButton)
{
    return show(MessageKind::Question, parent, title, text, buttons, defaultButton);
}

ScopedMessagePresenter::ScopedMessagePresenter(MessagePresenter presenter)
    : m_previous(setMessagePresenter(std::move(presenter)))
{
}

ScopedMessagePresenter::~ScopedMessagePresenter()
{
    setMessagePresenter(std::move(m_previous));
}
} // namespace platform
