/*
 * Shows a folder's pictures as a scrolling grid, with the work split over the interface thread and
 * two workers. FillImageGallery starts a search thread that appends to the application's shared
 * entry list; a timer polls that list, and OnSize turns the scroll position into a range of
 * entries and places pooled cells for them. The thumbnail thread reads that range from the
 * application object, makes the pictures and frees distant ones. Stop flags ask the workers to end
 * and running flags tell that they have; both must be joined before the list is emptied.
 */
#include "gallery/ThumbnailGallery.h"

#include "app/OrvelleApp.h"
#include "canvas/TimerIds.h"
#include "gallery/GalleryEntryList.h"
#include "gallery/ImageFinder.h"
#include "gallery/ImageThumbButton.h"
#include "gallery/ImagesBar.h"
#include "platform/CatchAll.h"
#include "platform/Raster.h"
#include "platform/Thumbnail.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>
#include <wx/scrolbar.h>

namespace
{
constexpr int kPollMilliseconds = 100;
constexpr int kWheelStep = 55;
/// Thumbnails are made this far beyond the last entry in view.
constexpr int kLookAhead = 2;

/// Read and written on the interface thread only; each search thread has its own copy.
CThumbnailGallery::SearchObserver g_searchObserver;

/// A worker has no window to show a message on: the report waits for the interface thread.
template <typename Body>
void CatchAllInWorker(EError number, Body&& body)
{
    // An exception that left a thread's function would end the program. CallAfter only queues the
    // report, so a failing worker does not wait for the interface thread, which may itself be
    // blocked in JoinFinishedWorkers.
    try
    {
        body();
    }
    catch (...)
    {
        if (wxTheApp)
            wxTheApp->CallAfter([number] { ReportError(number); });
    }
}

CGalleryGrid::Range GetVisibleEntries()
{
    return {GetApp().m_nFirstVisibleEntry, GetApp().m_nLastVisibleEntry};
}

GalleryEntry MakeEntry(std::string_view name, std::string_view path, std::uint32_t size)
{
    GalleryEntry entry;
    entry.name = name;
    entry.path = path;
    entry.size = size;
    return entry;
}

// The parameters are copies, since the thread outlives the call that starts it. Each file found
// goes straight into the shared list, so the gallery can show entries while the scan goes on.
void ImageSearchThread(std::filesystem::path folder, std::string mask, bool subfolders,
                       CThumbnailGallery::SearchObserver observer)
{
    COrvelleApp& app = GetApp();
    CatchAllInWorker(EError::ImageSearchThread, [&] {
        CImageFinder finder;
        finder.m_bRecurse = subfolders;
        finder.SetStopRequest([&app] { return app.m_bStopSearch.load(); });
        int found = 0;
        finder.SetEntrySink([&](std::string_view name, const std::string& path, std::uint64_t size) {
            app.m_arrGalleryEntries.Append(MakeEntry(name, path, static_cast<std::uint32_t>(size)));
            if (observer)
                observer(++found);
        });
        finder.ClearFolders();
        finder.Scan(folder, mask);
        finder.ClearFolders();
        finder.ClearFiles();
    });
    // This has a guard of its own, so that the entry for no background is still added after a scan
    // that failed.
    CatchAllInWorker(EError::ImageSearchThread, [&] {
        app.m_arrGalleryEntries.Append(MakeEntry(GalleryEntry::kNoBackgroundName, GalleryEntry::kNoBackgroundPath, 0));
    });
    // Cleared last and outside the guards, so that a failure gets here too. FillImageGallery keeps
    // retrying while it is set; once it is false, a join waits only for the thread to return.
    app.m_bSearchRunning = false;
}

std::shared_ptr<const CRaster> MakeBlankThumbnail(int side)
{
    std::shared_ptr<CRaster> blank = CRaster::Create({side, side});
    if (blank)
        std::ranges::fill(blank->GetPixels(), MakePixel(kWhite));
    return blank;
}

/// Returns false when the visible range changed during the pass.
bool MakeThumbnails(const CGalleryGrid& grid, CGalleryGrid::Range range)
{
    COrvelleApp& app = GetApp();
    CGalleryEntryList& entries = app.m_arrGalleryEntries;
    const auto sizer = [&grid](CSize picture) { return grid.GetThumbnailSize(picture); };
    for (int i = range.first; i <= range.last + kLookAhead; ++i)
    {
        const std::optional<GalleryEntry> entry = entries.Get(i);
        if (!entry)
            break;
        if (entry->IsSettled())
            continue;
        if (entry->IsNoBackground())
        {
            entries.SetThumbnail(i, MakeBlankThumbnail(grid.thumbSide), {});
            continue;
        }
        if (std::optional<CThumbnail> made = MakeThumbnail(entry->path, sizer))
            entries.SetThumbnail(i, std::move(made->pixels), made->picture);
        else
            entries.MarkFailed(i);

        // Checked after each picture attempted, so a scroll redirects the worker after one picture
        // at most. If the view moves from entries 0-11 to 40-51 while entry 3 is being made, the
        // rest are given up and ThumbnailThread starts again at 40.
        if (GetVisibleEntries() != range)
            return false;
        if (app.m_bStopThumbnails)
            break;
    }
    return true;
}

// With entry 650 first in view, 650 - 600 = 50 is above 0, so thumbnails are freed from 0 with 150
// as the end bound; with entry 550 first, nothing is freed at that end. The far end is handled
// likewise against the count.
void TrimThumbnails(CGalleryGrid::Range range)
{
    CGalleryEntryList& entries = GetApp().m_arrGalleryEntries;
    if (range.first - CThumbnailGallery::kTrimDistance > 0)
        entries.FreeThumbnails(0, range.first - CThumbnailGallery::kTrimMargin);
    if (range.last + CThumbnailGallery::kTrimDistance < entries.GetCount())
        entries.FreeThumbnails(range.last + CThumbnailGallery::kTrimMargin, entries.GetCount());
}

// Repeats its passes until one finishes with the range unchanged, then ends instead of waiting; a
// later placement in OnSize starts a new thread. The grid is a copy, so the worker does not read
// the window's own.
void ThumbnailThread(CGalleryGrid grid)
{
    COrvelleApp& app = GetApp();
    CatchAllInWorker(EError::ThumbnailThread, [&] {
        while (!app.m_bStopThumbnails)
        {
            const CGalleryGrid::Range range = GetVisibleEntries();
            const bool final = MakeThumbnails(grid, range);
            if (final)
                TrimThumbnails(GetVisibleEntries());
            if (final && GetVisibleEntries() == range)
                break;
        }
    });
    app.m_bThumbnailsRunning = false;
}
} // namespace

CThumbnailGallery::SearchObserver CThumbnailGallery::SetSearchObserver(SearchObserver observer)
{
    return std::exchange(g_searchObserver, std::move(observer));
}

CThumbnailGallery::CThumbnailGallery(CImagesBar& bar)
    : m_bar(bar), m_grid{GetApp().m_nThumbWidth, GetApp().m_nThumbHeight}, m_timerArrivals(this, IDT_GALLERY_ARRIVALS),
      m_timerRetry(this, IDT_GALLERY_RETRY)
{
    GetApp().m_bGalleryClosing = false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(&bar, wxID_ANY, ToWx(CPoint{0, CImagesBar::kGalleryTop}), wxDefaultSize, wxBORDER_NONE);
    Bind(wxEVT_TIMER, &CThumbnailGallery::OnTimer, this);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        OnSize();
        event.Skip();
    });
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { OnMouseWheel(event.GetWheelRotation()); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        SetFocus();
        event.Skip();
    });
}

CThumbnailGallery::~CThumbnailGallery()
{
    OnDestroy();
}

void CThumbnailGallery::FillImageGallery(const std::filesystem::path& folder, const std::string& mask, bool subfolders)
{
    CatchAll(EError::FillImageGallery, [&] {
        COrvelleApp& app = GetApp();
        if (m_bDestroyed)
            return;
        m_timerArrivals.Stop();
        app.m_bStopSearch = true;
        app.m_bStopThumbnails = true;
        m_strRequestFolder = folder;
        m_strRequestMask = mask;
        m_bRequestSubfolders = subfolders;
        // Joining here would freeze the interface until the workers end, so the retry timer polls
        // instead. The old entries stay on show meanwhile, as ResetGallery has not run yet.
        if (app.m_bSearchRunning || app.m_bThumbnailsRunning)
        {
            m_timerRetry.Start(kPollMilliseconds);
            return;
        }
        JoinFinishedWorkers();
        ResetGallery();

        app.m_strSearchFolder = folder;
        app.m_strSearchMask = mask;
        app.m_bSearchSubfolders = subfolders;
        m_nShownCount = 0;
        app.m_bCollectGalleryEntries = true;
        // The stop flags are lowered and the running flag is raised before the thread exists: a
        // leftover stop would end the new search at once, and OnTimer could take a flag not yet
        // raised for a search that is over.
        app.m_bStopSearch = false;
        app.m_bStopThumbnails = false;
        app.m_bSearchRunning = true;
        m_timerArrivals.Start(kPollMilliseconds);
        m_searchThread = std::thread(ImageSearchThread, folder, mask, subfolders, g_searchObserver);
    });
}

void CThumbnailGallery::ResetGallery()
{
    m_nOffset = 0;
    // No layout matches -1, so the next OnSize places the cells even if the new folder gives the
    // same columns and range as the old one.
    m_nPlacedColumns = m_nPlacedFirst = m_nPlacedLast = m_nLastScale = -1;
    m_nPlacedCount = 0;
    m_bar.SetCaption("Images");
    m_bar.GetScrollBar().SetThumbPosition(0);
    m_bar.GetScrollBar().Hide();
    for (CImageThumbButton* cell : m_arrCells)
    {
        cell->Hide();
        cell->Reset();
        cell->SetEntry(CImageThumbButton::kNoEntry);
    }
    GetApp().m_arrGalleryEntries.Clear();
    Refresh();
}

// Blocks until the threads return, so callers first see the running flags down or raise the stop
// flags. Assigning to a std::thread that is still joinable ends the program, hence the join even
// for a worker that finished long ago.
void CThumbnailGallery::JoinFinishedWorkers()
{
    if (m_searchThread.joinable())
        m_searchThread.join();
    if (m_thumbnailThread.joinable())
        m_thumbnailThread.join();
}

void CThumbnailGallery::OnTimer(wxTimerEvent& event)
{
    CatchAll(EError::GalleryTimer, [&] {
        COrvelleApp& app = GetApp();
        if (event.GetId() == IDT_GALLERY_RETRY)
        {
            m_timerRetry.Stop();
            FillImageGallery(m_strRequestFolder, m_strRequestMask, m_bRequestSubfolders);
            return;
        }
        const int count = app.m_arrGalleryEntries.GetCount();
        if (count > m_nShownCount)
        {
            OnSize();
            m_nShownCount = count;
            m_bar.SetCaption(wxString::Format("Images (%d)", app.m_arrGalleryEntries.CountPictures()));
        }
        if (!app.m_bSearchRunning && count == m_nShownCount)
        {
            m_timerArrivals.Stop();
            app.m_bCollectGalleryEntries = false;
        }
    });
}

void CThumbnailGallery::OnSize()
{
    CatchAll(EError::GalleryLayout, [&] {
        COrvelleApp& app = GetApp();
        const int count = app.m_arrGalleryEntries.GetCount();
        if (count == 0 || m_bDestroyed)
            return;
        const wxSize client = GetClientSize();
        wxScrollBar& scrollBar = m_bar.GetScrollBar();

        const int columns = m_grid.CountColumns(client.x);
        const int total = m_grid.GetTotalHeight(count, columns);
        if (client.y < total)
        {
            // The scroll bar holds the position, and the pixel offset is derived from it. It
            // counts in units of m_nScrollScale pixels: a total of 3000 over a client height of
            // 600 at scale 4 gives range 750, page 150 and a last position of 600, which is offset
            // 2400.
            const int position = scrollBar.GetThumbPosition();
            const int limit = scrollBar.GetRange() - scrollBar.GetThumbSize();
            m_nScrollScale = GetScrollScale(total);
            const int range = total / m_nScrollScale;
            const int page = std::max(1, client.y / m_nScrollScale);
            int newPosition = position;
            if (m_nScrollScale != m_nLastScale)
            {
                m_nLastScale = m_nScrollScale;
                newPosition = KeepScrollPlace(range, position, limit);
            }
            scrollBar.SetScrollbar(std::clamp(newPosition, 0, std::max(0, range - page)), page, range, page);
            m_nOffset = scrollBar.GetThumbPosition() * m_nScrollScale;
            scrollBar.Show();
        }
        else
        {
            scrollBar.Hide();
            m_nOffset = 0;
        }

        const CGalleryGrid::Range visible = m_grid.GetVisibleRange(count, columns, m_nOffset, client.y);
        app.m_nFirstVisibleEntry = visible.first;
        app.m_nLastVisibleEntry = visible.last;
        // Entries that arrive below the view change the scroll range alone. Returning here spares
        // the cells a reset and a repaint each time the timer finds new entries.
        if (columns == m_nPlacedColumns && visible.first == m_nPlacedFirst && visible.last == m_nPlacedLast &&
            m_nOffset == m_nPlacedOffset)
            return;
        m_nPlacedColumns = columns;
        m_nPlacedFirst = visible.first;
        m_nPlacedLast = visible.last;
        m_nPlacedOffset = m_nOffset;

        Freeze();
        std::size_t used = 0;
        for (int i = visible.first; i <= visible.last; ++i, ++used)
        {
            // The pool grows to the largest number of cells ever needed at once and is emptied
            // only in OnDestroy. Slot 0 takes the first entry in view: with entries 12 to 20 in
            // view, slot 3 shows entry 15.
            if (used == m_arrCells.size())
                m_arrCells.push_back(new CImageThumbButton(*this, m_bar));
            CImageThumbButton& cell = *m_arrCells[used];
            cell.Reset();
            cell.SetEntry(i);
            cell.Move(ToWx(m_grid.GetCellPosition(i - visible.first, columns, m_nOffset)));
            cell.Show();
            cell.Refresh();
        }
        m_nPlacedCount = static_cast<int>(used);
        for (std::size_t i = used; i < m_arrCells.size(); ++i)
        {
            m_arrCells[i]->Hide();
            m_arrCells[i]->Reset();
        }
        Thaw();
        Refresh();
        StartThumbnailThread();
    });
}

std::vector<CImageThumbButton*> CThumbnailGallery::GetPlacedCells() const
{
    return {m_arrCells.begin(), m_arrCells.begin() + m_nPlacedCount};
}

void CThumbnailGallery::StartThumbnailThread()
{
    CatchAll(EError::StartThumbnailThread, [&] {
        COrvelleApp& app = GetApp();
        if (app.m_bThumbnailsRunning || m_bDestroyed)
            return;
        if (m_thumbnailThread.joinable())
            m_thumbnailThread.join();
        app.m_bThumbnailsRunning = true;
        m_thumbnailThread = std::thread(ThumbnailThread, m_grid);
    });
}

void CThumbnailGallery::OnVScroll(wxEventType code, int position)
{
    CatchAll(EError::GalleryScroll, [&] {
        const int height = GetClientSize().y;
        if (code == wxEVT_SCROLL_LINEUP)
            ScrollBy(-m_grid.cellHeight);
        else if (code == wxEVT_SCROLL_LINEDOWN)
            ScrollBy(m_grid.cellHeight);
        else if (code == wxEVT_SCROLL_PAGEUP)
            ScrollBy(-height);
        else if (code == wxEVT_SCROLL_PAGEDOWN)
            ScrollBy(height);
        else if (code == wxEVT_SCROLL_THUMBTRACK || code == wxEVT_SCROLL_CHANGED)
            m_nOffset = position * m_nScrollScale;
        else
            return;
        OnSize();
    });
}

// Only the sign of the delta counts: one event asks for 55 pixels however far the wheel turned.
// SetScrollOffset rounds to whole scroll units, so at scale 4 a step down from 0 gives position 13
// and offset 52.
void CThumbnailGallery::OnMouseWheel(int delta)
{
    CatchAll(EError::GalleryWheel, [&] {
        ScrollBy(delta < 0 ? kWheelStep : -kWheelStep);
        OnSize();
    });
}

void CThumbnailGallery::ScrollBy(int pixels)
{
    SetScrollOffset(m_nOffset + pixels);
}

void CThumbnailGallery::SetScrollOffset(int offset)
{
    wxScrollBar& scrollBar = m_bar.GetScrollBar();
    if (!scrollBar.IsShown())
        return;
    // The scroll bar keeps the position within its range.
    const int limit = std::max(0, scrollBar.GetRange() - scrollBar.GetThumbSize());
    scrollBar.SetThumbPosition(std::clamp(offset / m_nScrollScale, 0, limit));
    m_nOffset = scrollBar.GetThumbPosition() * m_nScrollScale;
}

void CThumbnailGallery::OnPaint()
{
    wxPaintDC window(this);
    CDC dc(window);
    // The cells cover their own parts; what lies between them continues the bar's pattern.
    TileBitmap(dc, FromWx(GetClientRect()), m_bar.GetTileOrigin(*this));
}

void CThumbnailGallery::OnDestroy()
{
    if (m_bDestroyed)
        return;
    CatchAll(EError::GalleryDestroy, [&] {
        COrvelleApp& app = GetApp();
        // Set first, so that OnSize, StartThumbnailThread and FillImageGallery do nothing if an
        // event reaches them from here on, and a second call, such as the destructor's, returns at
        // once.
        m_bDestroyed = true;
        for (CImageThumbButton* cell : m_arrCells)
            cell->Destroy();
        m_arrCells.clear();
        m_nPlacedCount = 0;
        m_timerArrivals.Stop();
        m_timerRetry.Stop();
        app.m_bGalleryClosing = true;
        // The stop flags go up before the join, or it would last until the whole search is done.
        // The list is emptied only after the join, since a worker could still append to it.
        app.m_bStopSearch = true;
        app.m_bStopThumbnails = true;
        // Each worker ends within one file or one picture of its stop request.
        JoinFinishedWorkers();
        app.m_bSearchRunning = false;
        app.m_bThumbnailsRunning = false;
        app.m_arrGalleryEntries.Clear();
    });
}
