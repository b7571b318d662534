#pragma once

#include "res/CommandIds.h"

#include <wx/defs.h>

// The toolkit's menu and tool ids end at 32766 and the command ids begin above that, so they are moved down.

inline constexpr int kCommandBase = 0x8000;
inline constexpr int kFirstMenuId = wxID_HIGHEST + 1;
inline constexpr int kLastMenuId = 32766;

constexpr int ToMenuId(ECommandId command)
{
    return command - kCommandBase + kFirstMenuId;
}

constexpr ECommandId FromMenuId(int menuId)
{
    return static_cast<ECommandId>(menuId - kFirstMenuId + kCommandBase);
}

static_assert(ToMenuId(ID_EXIT) <= kLastMenuId, "the highest command needs a menu id");
