#pragma once

/// The ids of the program's timers.
enum ETimerId
{
    IDT_SPLASH = 1079,
};
