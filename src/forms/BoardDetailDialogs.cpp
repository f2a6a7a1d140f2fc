// The installed board detail dialogs.
#include "forms/BoardDetailDialogs.h"

#include "platform/Hook.h"

namespace boarddetaildialogs
{
namespace
{
TW_DEFINE_HOOK(dialogsHook, "The board detail dialogs", "the board panels' detail buttons open nothing",
               IBoardDetailDialogs*());
}

void install(IBoardDetailDialogs* dialogs)
{
    dialogsHook().install(dialogs ? [dialogs] { return dialogs; } : std::function<IBoardDetailDialogs*()>());
}

IBoardDetailDialogs* installed()
{
    return dialogsHook()();
}
} // namespace boarddetaildialogs
