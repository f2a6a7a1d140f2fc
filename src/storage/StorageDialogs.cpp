// The installed storage dialogs and their headless fallback.
#include "storage/StorageDialogs.h"

#include <QDebug>

namespace storage
{
TW_DEFINE_HOOK(storageDialogs, "The storage dialogs",
               "list boxes are logged and answered with their default button", IStorageDialogs*());

// Swaps the installed function and returns the dialogs that the old one yields, or null when none
// was installed. ScopedStorageDialogs relies on this return value to undo its own installation.
IStorageDialogs* setStorageDialogs(IStorageDialogs* dialogs)
{
    platform::Hook<IStorageDialogs*()>::Function installed;
    // The lambda keeps the bare pointer, so the dialogs must outlive their installation. For null
    // the function stays empty, and an empty one uninstalls.
    if (dialogs)
        installed = [dialogs] { return dialogs; };
    const auto previous = storageDialogs().install(std::move(installed));
    return previous ? previous() : nullptr;
}

ListChoice chooseFromList(const ListChoiceRequest& request)
{
    // The first pair of parentheses gets the hook, the second runs it for the current dialogs.
    if (IStorageDialogs* dialogs = storageDialogs()())
        return dialogs->chooseFromList(request);
    qWarning().noquote() << "List box without dialogs:" << request.title << "-" << request.text;
    ListChoice choice;
    // An accepted answer thus comes with a row: two items give accepted and row 0, no items give
    // not accepted and -1.
    choice.accepted = !request.items.isEmpty();
    choice.row = request.items.isEmpty() ? -1 : 0;
    return choice;
}

void setBusy(bool busy)
{
    if (IStorageDialogs* dialogs = storageDialogs()())
        dialogs->setBusy(busy);
}

void beginProgress(const QString& title, const QString& label, int maximum)
{
    if (IStorageDialogs* dialogs = storageDialogs()())
        dialogs->beginProgress(title, label, maximum);
}

void setProgress(int value)
{
    if (IStorageDialogs* dialogs = storageDialogs()())
        dialogs->setProgress(value);
}

void endProgress()
{
    if (IStorageDialogs* dialogs = storageDialogs()())
        dialogs->endProgress();
}

ScopedStorageDialogs::ScopedStorageDialogs(IStorageDialogs* dialogs) : m_previous(setStorageDialogs(dialogs))
{
}

ScopedStorageDialogs::~ScopedStorageDialogs()
{
    // Nested scopes must end in reverse order, or an outer scope's dialogs would come back too
    // late.
    setStorageDialogs(m_previous);
}
} // namespace storage
