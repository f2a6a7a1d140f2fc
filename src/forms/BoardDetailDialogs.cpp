// The installed board detail dialogs.
#include "forms/BoardDetailDialogs.h"

namespace boarddetaildialogs
{
namespace
{
IBoardDetailDialogs* s_dialogs = nullptr;
}

void install(IBoardDetailDialogs* dialogs)
{
    s_dialogs = dialogs;
}

IBoardDetailDialogs* installed()
{
    return s_dialogs;
}
} // namespace boarddetaildialogs
