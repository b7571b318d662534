#pragma once

#include "frame/TiledBar.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <memory>

class CCustomColorDlg;
class CMainFrame;
class COwnerButton;
class CRichChild;

/// The Color toolbar: a palette of swatches and the "Custom" button. A click on a swatch colours the selected
/// object; the swatch of the selection's colour is marked.
class CColorBar : public CTiledBar
{
public:
    explicit CColorBar(CMainFrame& frame);
    ~CColorBar() override;

    /// Lays the bar out around its palette picture.
    void LoadPalette();
    /// Marks the colour of an object (null: the current one) and hands it to the custom colour window.
    void ShowSelectionColor(const CRichChild* object);
    void ClearSelectionIndicator();
    /// The custom colour window takes its present colour as the one that Cancel goes back to.
    void RefreshColorDialog();
    /// Opens the custom colour window.
    void OnCustom();
    /// Made when first needed.
    CCustomColorDlg& GetColorDialog();

    // Where things are, in client pixels
    CRect GetPaletteRect() const { return m_rcPalette; }
    /// The swatch under the mouse; empty when none.
    CRect GetHoverCell() const { return m_rcHover; }
    /// Around the swatch of the selection's colour, or the whole bar for a colour that is not in the palette.
    CRect GetSelectionIndicator() const { return m_rcIndicator; }
    bool IsFramedWhole() const { return m_bNoMatchFrame; }
    /// The colour of the palette picture at a client point; white outside it.
    COLORREF GetPaletteColor(CPoint client) const;
    /// The swatch cell of the palette under a client point; empty outside the palette.
    CRect GetCellAt(CPoint client) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void TrackPointer(CPoint point, bool buttonDown);
    void ApplyHoverColor();
    CRect GetHoverSquare() const;

    CMainFrame& m_frame;
    CRect m_rcPalette;
    CRect m_rcHover;
    bool m_bButtonDown = false;
    int m_nCellSize = 9;
    int m_nLeftMargin = 5;
    int m_nTopMargin = 3;
    wxImage m_palette;
    wxBitmap m_bmpPalette;
    bool m_bNoMatchFrame = false;
    CCustomColorDlg* m_pColorDialog = nullptr;
    COwnerButton* m_pCustomButton = nullptr;
    CRect m_rcIndicator;
    /// The colour of the selection, which the custom colour window takes when it is made.
    COLORREF m_crSelection = kWhite;

    // A bar narrower than its full width (ColorBar.cpp)
    /// The swatches shrink so that every one of them and the Custom button stay inside the bar.
    void FitPalette();
    /// Around the swatch of that colour; empty when the palette does not have it.
    CRect FindSwatch(COLORREF color) const;
    /// The palette picture with swatches of the full size, from which smaller ones are drawn.
    wxImage m_fullPalette;
};
