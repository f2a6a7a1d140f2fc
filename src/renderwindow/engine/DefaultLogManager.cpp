// Shows engine messages through the program's message seam, with no parent window.
#include "renderwindow/engine/DefaultLogManager.h"

#include "platform/UserMessages.h"

void DefaultLogManager::message(int kind, const std::string& title, const std::string& text)
{
    platform::MessageRequest request;
    switch (kind)
    {
    case Information:
        request.kind = platform::MessageKind::Information;
        break;
    case Warning:
        request.kind = platform::MessageKind::Warning;
        break;
    default:
        request.kind = platform::MessageKind::Critical;
        break;
    }
    request.title = QString::fromStdString(title);
    request.text = QString::fromStdString(text);
    request.buttons = platform::Ok;
    platform::showMessage(request);
}

void DefaultLogManager::log(int, const std::string&) {}
