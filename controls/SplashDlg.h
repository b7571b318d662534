#pragma once

#include "platform/Color.h"
#include "platform/Region.h"

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <chrono>

inline constexpr std::chrono::milliseconds kSplashTime{2500};

/// The picture that is shown while the program starts, in a window of the picture's own shape.
/// It only ever hides itself: its owner waits for that and calls Destroy().
class CSplashDlg : public wxFrame
{
public:
    /// The time runs from here.
    explicit CSplashDlg(std::chrono::milliseconds time = kSplashTime);

    /// Returns with the picture on the screen, since the event loop does not run until start-up is done.
    bool Show(bool show = true) override;
    /// False for good once the time is up.
    bool IsShown() const override;

private:
    void OnCreate(std::chrono::milliseconds time);
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void WaitForPaint();
    void End();

    wxBitmap m_bitmap;
    wxTimer m_timer;
    bool m_bPainted = false;
    bool m_bEnded = false;
};

/// The pixels that differ from the key colour, or with `exclude` off those that have it. Empty without a picture.
CRegion BitmapToRegion(const wxImage& bitmap, COLORREF key, bool exclude);
