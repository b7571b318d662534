#pragma once

#include "gallery/GalleryGrid.h"

#include <wx/timer.h>
#include <wx/window.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CImagesBar;
class CImageThumbButton;

/// The thumbnails of the latest image search, below the Images bar's header. A search thread lists the folder and a
/// thumbnail thread makes small pictures for the cells in view; only the cells in view are windows, taken from a pool
/// that is reused while scrolling.
class CThumbnailGallery : public wxWindow
{
public:
    // Thumbnails of entries further than the first distance from those in view are freed, down to the second, so that
    // a folder of thousands of pictures holds only the thumbnails around the view.
    static constexpr int kTrimDistance = 600;
    static constexpr int kTrimMargin = 500;

    /// Told on the search thread of each picture found, with the number found so far. A search takes the observer set
    /// when it starts. Returns the observer before.
    using SearchObserver = std::function<void(int found)>;
    static SearchObserver SetSearchObserver(SearchObserver observer);

    explicit CThumbnailGallery(CImagesBar& bar);
    ~CThumbnailGallery() override;

    /// Starts a new search; while a worker still runs, it waits for both to stop, and only the latest request is kept.
    void FillImageGallery(const std::filesystem::path& folder, const std::string& mask, bool subfolders);
    /// For the bar's scroll bar.
    void OnVScroll(wxEventType code, int position);
    /// Positive for the wheel turned away from the user.
    void OnMouseWheel(int delta);
    /// Places the cells for the entries in view.
    void OnSize();
    void StartThumbnailThread();
    /// Stops both workers, waits for them and frees the entries. Nothing is left to do afterwards.
    void OnDestroy();

    const CGalleryGrid& GetGrid() const { return m_grid; }
    int GetOffset() const { return m_nOffset; }
    /// The cells placed for the entries in view, in the order of the entries.
    std::vector<CImageThumbButton*> GetPlacedCells() const;
    /// The search has ended and every entry that arrived is shown.
    bool IsSettled() const { return !m_timerArrivals.IsRunning() && !m_timerRetry.IsRunning(); }

private:
    void OnTimer(wxTimerEvent& event);
    void OnPaint();
    void ResetGallery();
    /// Moves by pixels from the current offset, as far as the scroll bar lets it.
    void ScrollBy(int pixels);
    void SetScrollOffset(int offset);
    void JoinFinishedWorkers();

    CImagesBar& m_bar;
    CGalleryGrid m_grid;

    std::filesystem::path m_strRequestFolder;
    std::string m_strRequestMask;
    bool m_bRequestSubfolders = false;

    std::vector<CImageThumbButton*> m_arrCells;
    int m_nScrollScale = 1;
    int m_nPlacedFirst = -1;
    int m_nPlacedLast = -1;
    int m_nLastScale = -1;
    int m_nOffset = 0;
    int m_nPlacedColumns = -1;
    int m_nShownCount = 0;
    int m_nPlacedOffset = 0;
    int m_nPlacedCount = 0;

    wxTimer m_timerArrivals;
    wxTimer m_timerRetry;
    std::thread m_searchThread;
    std::thread m_thumbnailThread;
    bool m_bDestroyed = false;
};
