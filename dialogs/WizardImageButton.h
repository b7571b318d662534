#pragma once

#include <wx/control.h>

#include <functional>

/// Chooses which sheet of a two-sheet case paper the paper editor shows: "Front" or "Back" of a jewel case,
/// "Case" or "Booklet" of a DVD case (whose booklet is its first sheet).
class CWizardImageButton : public wxControl
{
public:
    static constexpr int kWidth = 145;
    static constexpr int kHeight = 36;

    CWizardImageButton(wxWindow* parent, std::function<void()> onChange);

    /// It is worked with the mouse, so that Tab goes from the top row straight to the values.
    bool AcceptsFocus() const override { return false; }

    bool m_bFirstPage = false;
    bool m_bDvd = false;

    /// Where a click at x chooses the first sheet.
    bool ChoosesFirstPage(int x) const { return m_bDvd ? x >= kWidth / 2 - 8 : x < kWidth / 2 - 8; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    std::function<void()> m_onChange;
};
