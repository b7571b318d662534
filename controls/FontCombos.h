#pragma once

#include <wx/odcombo.h>
#include <wx/timer.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

/// The font name box of the Properties toolbar: every installed face, each drawn in itself, with the four faces
/// chosen last repeated at the top.
class CFontNameCombo : public wxOwnerDrawnComboBox
{
public:
    static constexpr std::size_t kMaxRecentFaces = 4;

    /// `apply` puts a face on the selected text; `done` gives the keyboard back to the label.
    CFontNameCombo(wxWindow* parent, const wxRect& rect, std::function<void(const std::string&)> apply,
                   std::function<void()> done);

    /// Lists the faces of the system, sorted.
    void FillFontList();
    void FillFontList(std::vector<std::string> faces);
    /// Puts the face of the box on the selection and makes it the most recent one.
    void ApplyFace();
    /// Shows a face; empty shows none.
    void ShowFace(const std::string& face);

    const std::vector<std::string>& GetRecentFaces() const { return m_arrRecent; }

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    wxCoord OnMeasureItemWidth(size_t item) const override;
    const wxFont& GetItemFont(const wxString& face) const;
    void OnMouseWheel(wxMouseEvent& event);
    /// The place of a face in the sorted list rather than its recent copy at the top, or the copy when that is all.
    int FindListedFace(const wxString& face) const;

    std::vector<std::string> m_arrRecent;
    std::function<void(const std::string&)> m_apply;
    std::function<void()> m_done;
    mutable std::map<wxString, wxFont> m_itemFonts;
};

/// The font size box: "AutoFit" and the usual point sizes. It takes digits and a full stop only.
class CFontSizeCombo : public wxOwnerDrawnComboBox
{
public:
    static const std::vector<std::string>& GetSizes();

    /// `apply` puts a size text on the selected text; `showFitted` shows the size that auto-fit chose.
    CFontSizeCombo(wxWindow* parent, const wxRect& rect, std::function<void(const std::string&)> apply,
                   std::function<void()> showFitted, std::function<void()> done);

    void ApplySize();
    /// Whether a key may edit the size; the others do nothing.
    static bool IsKeyAllowed(int keyCode);

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;

    std::function<void(const std::string&)> m_apply;
    std::function<void()> m_showFitted;
    std::function<void()> m_done;
    wxTimer m_timerFitted;
};
