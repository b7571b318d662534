#pragma once

#include "frame/TiledBar.h"
#include "platform/Geometry.h"

#include <filesystem>
#include <string>

class CImageSearchDlg;
class CTextureButton;
class CThumbnailGallery;
class wxScrollBar;

/// A folder to show in the gallery, as the folder chooser asks for it.
struct ImageSearchRequest
{
    std::filesystem::path folder;
    /// Patterns separated by ";".
    std::string mask;
    bool subfolders = false;
};

/// The resizable "Images" bar: the "Image Search" button above the thumbnails of the chosen folder and their scroll
/// bar. Its sizes follow from that of a thumbnail cell.
class CImagesBar : public CTiledBar
{
public:
    static constexpr int kHeaderHeight = 36;
    /// Where the thumbnails start.
    static constexpr int kGalleryTop = 44;
    static constexpr int kScrollBarWidth = 16;

    explicit CImagesBar(wxWindow& frame);
    ~CImagesBar() override;

    static wxSize GetDockedSize();
    static wxSize GetFloatingSize();
    static wxSize GetSmallestSize();

    /// Opens the folder chooser; does nothing while it is open.
    void OnImageSearch();
    /// Shows the request's folder in the gallery. The chooser posts it, so that it runs after the click is over.
    void OnStartImageSearch(const ImageSearchRequest& request);

    /// Where the tile's pattern starts for a window on the bar, so that it runs on from the bar's own.
    CPoint GetTileOrigin(const wxWindow& window) const;
    /// The bar's caption, which counts the pictures found.
    void SetCaption(const wxString& caption);

    CThumbnailGallery& GetGallery() const { return *m_pGallery; }
    wxScrollBar& GetScrollBar() const { return *m_pScrollBar; }
    CTextureButton& GetSearchButton() const { return *m_pSearchButton; }
    /// Null while the chooser is closed.
    CImageSearchDlg* GetSearchDialog() const { return m_pSearchDialog; }

private:
    friend class CImageSearchDlg;

    void OnSize(wxSizeEvent& event);
    void OnPaint();
    void OnScroll(wxScrollEvent& event);

    CThumbnailGallery* m_pGallery = nullptr;
    wxScrollBar* m_pScrollBar = nullptr;
    CTextureButton* m_pSearchButton = nullptr;
    CImageSearchDlg* m_pSearchDialog = nullptr;
};
