#pragma once

#include <wx/gdicmn.h>

inline constexpr int kStandardResolution = 96;

/// The desktop's logical dots per inch.
int GetScreenResolution();

/// The primary screen without the desktop's panels.
wxRect GetWorkArea();

/// Whether a font family of that name is installed, as opposed to being substituted.
bool IsFontInstalled(const char* family);

/// Has the toolkit use X11 where it can, on a Wayland desktop through XWayland: only there can a program place its
/// windows and give them a shape. To be called before the toolkit starts.
void PreferX11();
