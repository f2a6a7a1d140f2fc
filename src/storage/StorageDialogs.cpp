// The installed storage dialogs and their headless fallback.
#include "storage/StorageDialogs.h"

#include <QDebug>

namespace storage
{
namespace
{
IStorageDialogs* g_dialogs = nullptr;
}

IStorageDialogs* setStorageDialogs(IStorageDialogs* dialogs)
{
    IStorageDialogs* previous = g_dialogs;
    g_dialogs = dialogs;
    return previous;
}

ListChoice chooseFromList(const ListChoiceRequest& request)
{
    if (g_dialogs)
        return g_dialogs->chooseFromList(request);
    qWarning().noquote() << "List box without dialogs:" << request.title << "-" << request.text;
    ListChoice choice;
    choice.accepted = !request.items.isEmpty();
    choice.row = request.items.isEmpty() ? -1 : 0;
    return choice;
}

void setBusy(bool busy)
{
    if (g_dialogs)
        g_dialogs->setBusy(busy);
}

void beginProgress(const QString& title, const QString& label, int maximum)
{
    if (g_dialogs)
        g_dialogs->beginProgress(title, label, maximum);
}

void setProgress(int value)
{
    if (g_dialogs)
        g_dialogs->setProgress(value);
}

void endProgress()
{
    if (g_dialogs)
        g_dialogs->endProgress();
}

ScopedStorageDialogs::ScopedStorageDialogs(IStorageDialogs* dialogs) : m_previous(setStorageDialogs(dialogs))
{
}

ScopedStorageDialogs::~ScopedStorageDialogs()
{
    setStorageDialogs(m_previous);
}
} // namespace storage
