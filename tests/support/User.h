#pragma once

#include "controls/SkinDialog.h"
#include "tests/support/GuiSession.h"

#include <wx/menu.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

/// Works the real mouse and keyboard. Its input arrives later: wait for the outcome with PumpUntil.
class CUser : public wxUIActionSimulator
{
public:
    /// Moves the pointer to that point of the screen, also while this process has no window of its own (the
    /// toolkit's simulator takes the screen's scale from one, and complains without).
    bool MouseMove(long x, long y);
    bool MouseMove(const wxPoint& point) { return MouseMove(point.x, point.y); }
    void PointAt(const wxWindow& window);
    void ClickOn(const wxWindow& window);
    /// Presses and releases the keys one after the other.
    void Press(std::initializer_list<int> keys);
    /// Turns the mouse wheel under the pointer by whole notches: positive towards the user, as to read further down.
    /// With `sideways`, tilts it, positive to the right.
    void TurnWheel(int notches, bool sideways = false);
    /// Presses the left button at `from`, moves to `to` and releases it there, all at once: the toolkit gets the three
    /// together, as from a quick hand or on a busy machine.
    static void DragAtOnce(const wxPoint& from, const wxPoint& to);
    /// Presses and releases a key of that X key symbol, such as a dead accent, whatever the keyboard layout, and waits
    /// until it has arrived. False when it never did.
    static bool PressKeySym(unsigned long keySym, const std::function<bool()>& arrived);
};

/// Waits until a top-level window that has been shown is painted, and gives it the keyboard as a window manager
/// would. False when that failed.
bool WaitUntilUsable(wxTopLevelWindow& window);

/// Runs a dialog on the screen and does the actions once it is usable. They must make it end: otherwise it is closed
/// after a while and the result is wxID_NONE.
int RunDialog(CSkinDialog& dialog, const std::function<void(CUser&)>& actions);

/// Runs the action when the desktop has mapped that top-level window, as soon as the toolkit learns of it: before the
/// events that came in after the mapping, and before the toolkit's own painting of the window.
void OnMapped(wxWindow& window, std::function<void()> action);

/// The rows that the desktop shows for a menu, from the top: the text of each row's label, "-" for a separator.
std::vector<std::string> GetShownMenuRows(const wxMenu& menu);

/// What the screen shows in that area.
wxImage CaptureScreen(const wxRect& area);

/// Where a scrolled window's horizontal scroll bar lies on the screen, also one that the toolkit lays over the
/// contents; empty while the window shows none.
wxRect GetHorizontalScrollBarRect(const wxWindow& window);
