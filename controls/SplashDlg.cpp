#include "controls/SplashDlg.h"

#include "canvas/TimerIds.h"
#include "platform/CatchAll.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/WxConversions.h"
#include "res/ResourceIds.h"

#include <wx/dcclient.h>
#include <wx/region.h>

namespace
{

using namespace std::chrono_literals;

constexpr long kStyle = wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP;
/// A desktop that keeps the window back (a locked screen, another workspace) must not hold up the start.
constexpr auto kLongestPaintWait = 500ms;

wxRegion ToWxRegion(const CRegion& region)
{
    wxRegion result;
    for (const CRect& rect : region.GetRects())
        result.Union(ToWx(rect));
    return result;
}

} // namespace

CSplashDlg::CSplashDlg(std::chrono::milliseconds time)
    : wxFrame(nullptr, wxID_ANY, "Orvelle", wxDefaultPosition, wxDefaultSize, kStyle), m_timer(this, IDT_SPLASH)
{
    // Keeps a message box at start-up from choosing this short-lived window as its parent.
    SetExtraStyle(wxWS_EX_TRANSIENT);
    Bind(wxEVT_PAINT, &CSplashDlg::OnPaint, this);
    Bind(wxEVT_TIMER, &CSplashDlg::OnTimer, this, IDT_SPLASH);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { End(); });
    CatchAll(EError::SplashCreate, [&] { OnCreate(time); });
}

void CSplashDlg::OnCreate(std::chrono::milliseconds time)
{
    // First, because the main window waits for this one to go whatever else fails.
    m_timer.StartOnce(static_cast<int>(time.count()));

    wxImage picture = LoadImageResource(IDB_SPLASH);
    if (!picture.IsOk())
        return;
    SetClientSize(picture.GetSize());
    SetShape(ToWxRegion(BitmapToRegion(picture, kMaskColor, true)));
    CentreOnScreen();

    // A scaled display blends the edge with the pixels beyond it, which would turn it pink.
    picture.Replace(RedOf(kMaskColor), GreenOf(kMaskColor), BlueOf(kMaskColor), RedOf(kBackgroundGrey),
                    GreenOf(kBackgroundGrey), BlueOf(kBackgroundGrey));
    m_bitmap = picture;
}

bool CSplashDlg::Show(bool show)
{
    const bool changed = !m_bEnded && wxFrame::Show(show);
    if (changed && show)
        WaitForPaint();
    return changed;
}

bool CSplashDlg::IsShown() const
{
    // The toolkit counts a hidden window as shown again when the news that it had been mapped arrives late.
    return !m_bEnded && wxFrame::IsShown();
}

void CSplashDlg::WaitForPaint()
{
    WaitForDesktop([this] { return !IsShown() || m_bPainted; }, kLongestPaintWait);
}

void CSplashDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0);
    m_bPainted = true;
}

void CSplashDlg::OnTimer(wxTimerEvent&)
{
    CatchAll(EError::SplashTimer, [this] { End(); });
}

void CSplashDlg::End()
{
    Hide();
    m_bEnded = true;
}

CRegion BitmapToRegion(const wxImage& bitmap, COLORREF key, bool exclude)
{
    CRegion region;
    if (!bitmap.IsOk())
        return region;

    const int width = bitmap.GetWidth();
    const auto belongs = [&](int x, int y) { return (ColorAt(bitmap, {x, y}) == key) != exclude; };
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < width; ++x)
        {
            const int left = x;
            while (x < width && belongs(x, y))
                ++x;
            if (x > left)
                region.AppendRun(y, left, x);
        }
    return region;
}
