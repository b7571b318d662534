/*
 * Drives the real application object through start-up, painting and shutdown. Waiting is done by
 * pumping events, so timers, decoding and deferred deletion go on meanwhile. Stop leaves the
 * application ready for another Start, and the destructor calls it too.
 */
#include "tests/support/AppFixture.h"

#include "app/SettingNames.h"
#include "platform/Image.h"
#include "platform/ScopedValue.h"

CAppFixture::CAppFixture()
{
    Settings().SetNumber(Setting::HelpScreen, 0);
    GetApp().m_splashTime = std::chrono::milliseconds(1);
    GetApp().m_strCommandLineFile.clear();
}

CAppFixture::~CAppFixture()
{
    Stop();
}

void CAppFixture::Start()
{
    if (!GetApp().InitInstance())
        throw std::runtime_error("the start-up failed");

    // Shared with the handler, which stays bound to the view after this function has returned.
    // Skipping the event lets the view's own painting go on.
    const auto painted = std::make_shared<bool>();
    View().Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
        *painted = true;
        event.Skip();
    });
    if (!PumpUntil([&] { return *painted && !View().m_bFirstRun; }))
        throw std::runtime_error("the main window did not appear");
}

void CAppFixture::StartWithStandardLayout()
{
    Start();
    View().ClearLabel();
    View().BuildStandardLayout();
    View().m_bShowGuides = View().m_bShowGrid = false;
}

void CAppFixture::Stop()
{
    if (CMainFrame* frame = GetApp().GetMainFrame())
        frame->Close(true);
    GetApp().DestroySplash();
    // Closed windows are deleted later from the event loop, so wait until none is left.
    PumpUntil([] { return wxPendingDelete.empty(); });
}

bool CAppFixture::WaitForPictures() const
{
    return PumpUntil([this] { return CxImage::CountDecodesRunning() == 0 && !View().IsWaitingForPictures(); },
                     std::chrono::seconds(60));
}

std::unique_ptr<CCanvas> CAppFixture::PaintPage(bool waitForPictures) const
{
    if (waitForPictures)
        WaitForPictures();
    COrvelleView& view = View();
    // Both values must be in place before the canvas is measured and drawn; they are restored on
    // return.
    const CScopedValue unscrolled(view.m_ptScroll, {});
    const CScopedValue origin(view.m_ptOrigin, {-view.kPageMargin, -view.kPageMargin});
    auto canvas = CCanvas::Create(view.LabelToClient(view.m_rcPage, true, false).Inflated(view.kPageMargin).Size());
    view.OnDraw(*canvas);
    return canvas;
}
