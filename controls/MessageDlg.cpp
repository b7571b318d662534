#include "controls/MessageDlg.h"

#include "app/OrvelleApp.h"
#include "controls/MessageLayout.h"
#include "controls/WrapText.h"
#include "platform/CatchAll.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/WxConversions.h"
#include "res/ResourceIds.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

namespace
{
constexpr char kDefaultTitle[] = " Kestrow Orvelle";
constexpr std::size_t kMaxButtons = 3;
/// Room for the title between the buttons of a desktop's title bar.
constexpr int kMinimumWidth = 260;
/// How much of the screen's width and height the text may take.
constexpr double kLargestTextShare = 0.6;
constexpr int kScrollBoxMargins = 40;
constexpr EError kButtonErrors[kMaxButtons] = {EError::MessageButton1, EError::MessageButton2, EError::MessageButton3};

wxBitmap LoadMessageIcon(EMessageKind kind, const wxSize& size)
{
    switch (kind)
    {
    case kMessageError:
        return wxArtProvider::GetBitmap(wxART_ERROR, wxART_MESSAGE_BOX, size);
    case kMessageWarning:
        return wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX, size);
    case kMessageInformation:
        return wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX, size);
    default:
        return LoadImageResource(IDI_APPLICATION);
    }
}
} // namespace

CMessageDlg::CMessageDlg(wxWindow* parent)
    : CSkinDialog(parent, GetApp().m_strMessageTitle.empty() ? kDefaultTitle : GetApp().m_strMessageTitle),
      m_strText(std::exchange(GetApp().m_strMessageText, {}))
{
    const bool offerDontShow = std::exchange(GetApp().m_bMessageOfferDontShow, false);
    CatchAll(EError::MessageInit, [&] { OnInitDialog(offerDontShow); });
}

int CMessageDlg::DoModal()
{
    // The splash window stays on top of everything, just where a message appears.
    GetApp().HideSplash();
    return CSkinDialog::DoModal();
}

void CMessageDlg::OnInitDialog(bool offerDontShow)
{
    const EMessageKind kind = GetApp().m_nMessageKind;
    const wxArrayString captions = wxStringTokenize(GetApp().m_strMessageButtons, "`");
    m_nButtonCount = static_cast<int>(std::min(captions.size(), kMaxButtons));

    wxWindow* text = CreateText();
    if (offerDontShow)
        m_pDontShow = AddCheckBox("Do not show this message again.");
    const CMessageLayout layout = LayOutMessage({.textSize = FromWx(text->GetSize()),
                                                 .multiLine = text->GetSize().y > GetCharHeight() * 3 / 2,
                                                 .hasIcon = kind != kMessagePlain,
                                                 .buttonCount = m_nButtonCount,
                                                 .checkBoxSize = m_pDontShow ? FromWx(m_pDontShow->GetSize()) : CSize{},
                                                 .minimumWidth = kMinimumWidth});

    text->Move(ToWx(layout.text.TopLeft()));
    if (m_pDontShow)
        m_pDontShow->Move(ToWx(layout.checkBox.TopLeft()));
    if (kind != kMessagePlain)
        new wxStaticBitmap(this, wxID_ANY, LoadMessageIcon(kind, ToWx(layout.icon).GetSize()),
                           ToWx(layout.icon.TopLeft()));
    for (int i = 0; i < m_nButtonCount; ++i)
    {
        CTextureButton* button = AddButton(captions[i], layout.buttons[i], [this, i] { OnButton(i + 1); });
        if (i == 0)
        {
            SetDefaultButton(button);
            button->SetFocus();
        }
    }
    // Last, because a window that is sized while it has only one child stretches that child to fill it.
    SetClientSize(layout.clientSize.cx, layout.clientSize.cy);
}

wxWindow* CMessageDlg::CreateText()
{
    wxString text = m_strText;
    text.Replace("\r\n", "\n");

    const wxSize largest = GetWorkArea().GetSize() * kLargestTextShare;
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const wxString wrapped = WrapText(dc, text, largest.x);
    const wxSize needed = dc.GetMultiLineTextExtent(wrapped);
    if (needed.y <= largest.y)
        return AddLabel(wrapped, {});

    const int width = std::min(needed.x + kScrollBoxMargins, largest.x);
    return new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, {width, largest.y}, wxTE_MULTILINE | wxTE_READONLY);
}

void CMessageDlg::OnButton(int number)
{
    CatchAll(kButtonErrors[number - 1],
             [&] { EndDialog(m_pDontShow && m_pDontShow->IsChecked() ? number + kDontShowAgain : number); });
}

// Of "Yes", "No" and "Cancel" the second would throw the user's work away.
void CMessageDlg::OnCancel()
{
    CatchAll(EError::MessageClose, [this] { EndDialog(std::max(m_nButtonCount, kResultCancel)); });
}
