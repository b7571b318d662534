#pragma once

#include <wx/gdicmn.h>

#include <chrono>
#include <functional>

class wxWindow;

inline constexpr int kStandardResolution = 96;

/// The desktop's logical dots per inch.
int GetScreenResolution();

/// The primary screen without the desktop's panels.
wxRect GetWorkArea();

/// Whether a font family of that name is installed, as opposed to being substituted.
bool IsFontInstalled(const char* family);

/// Lets windows appear and paint until the condition holds or the time is up. No input or idle work is handled.
void WaitForDesktop(const std::function<bool()>& condition, std::chrono::milliseconds limit);

/// The toolkit counts a new top-level window as shown while it is still asking the desktop about its frame. This
/// waits until such a window has its place on the screen.
void WaitUntilOnScreen(const wxWindow& window);

/// Runs the action once the toolkit has put the top-level window on the screen: at once when it is there, otherwise
/// from the event loop once it gets there. Under a window manager the toolkit holds a new window back until the
/// manager has told it the size of the window's frame; another top-level window shown meanwhile is held back too, made
/// at a stand-in size of 2 x 1 pixels, and laid out at that size first.
void CallWhenOnScreen(wxWindow& window, std::function<void()> action);

/// Paints the window as soon as the desktop has mapped it. The toolkit would paint it only once every event waiting
/// has been handled, and a busy program, such as one that lays out its main window anew for the size that the window
/// manager gives it, would leave it an empty square for that long.
void PaintWhenMapped(wxWindow& window);

/// Has the toolkit use X11 where it can, on a Wayland desktop through XWayland: only there can a program place its
/// windows and give them a shape. To be called before the toolkit starts.
void PreferX11();
