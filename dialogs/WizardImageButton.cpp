/*
 * Draws a switch of two halves and highlights the one whose sheet is chosen. A click sets
 * m_bFirstPage from its x position, requests a repaint and then calls the owner's callback.
 * Painting reads the public flags afresh, so code that sets them directly must refresh the control
 * itself.
 */
#include "dialogs/WizardImageButton.h"

#include "platform/CatchAll.h"
#include "platform/DC.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

namespace
{
constexpr COLORREF kChosenFace = 0x6B3A1F;
constexpr COLORREF kOtherFace = 0xD4D0C8;
constexpr COLORREF kShadowColor = 0x808080;
/// Where the two halves meet; the first is a little narrower, as the word in it is.
constexpr int kDivider = CWizardImageButton::kWidth / 2 - 8;
} // namespace

CWizardImageButton::CWizardImageButton(wxWindow* parent, std::function<void()> onChange)
    : wxControl(parent, wxID_ANY, {}, {kWidth, kHeight}, wxBORDER_NONE), m_onChange(std::move(onChange))
{
    CatchAll(EError::WizardPageButtonCreate, [this] {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &CWizardImageButton::OnPaint, this);
        Bind(wxEVT_LEFT_DOWN, &CWizardImageButton::OnLeftDown, this);
    });
}

void CWizardImageButton::OnPaint(wxPaintEvent&)
{
    // Constructed outside CatchAll, since a paint handler must create its wxPaintDC even if the
    // drawing then fails.
    wxPaintDC paint(this);
    CatchAll(EError::WizardPageButtonDraw, [&] {
        CDC dc(paint);
        // A DVD case's first sheet, the booklet, is on the right, so there the left half is chosen
        // when m_bFirstPage is false.
        const bool leftChosen = m_bDvd ? !m_bFirstPage : m_bFirstPage;
        const CRect halves[] = {{0, 0, kDivider, kHeight}, {kDivider, 0, kWidth, kHeight}};
        const char* words[] = {m_bDvd ? "Case" : "Front", m_bDvd ? "Booklet" : "Back"};
        paint.SetFont(GetFont().Bold());
        for (int i = 0; i < 2; ++i)
        {
            const bool chosen = (i == 0) == leftChosen;
            dc.FillRect(halves[i], chosen ? kChosenFace : kOtherFace);
            // Swapping the light and dark edges makes the chosen half look pressed in.
            dc.Draw3dRect(halves[i], chosen ? kShadowColor : kWhite, chosen ? kWhite : kShadowColor);
            paint.SetTextForeground(ToWx(chosen ? kWhite : kBlack));
            paint.DrawLabel(words[i], ToWx(halves[i]), wxALIGN_CENTER);
        }
    });
}

void CWizardImageButton::OnLeftDown(wxMouseEvent& event)
{
    CatchAll(EError::WizardPageButtonClick, [&] {
        m_bFirstPage = ChoosesFirstPage(event.GetX());
        Refresh(false);
        // The flag is already updated here, so the callback reads the new choice. Calling an empty
        // std::function would throw.
        if (m_onChange)
            m_onChange();
    });
}
