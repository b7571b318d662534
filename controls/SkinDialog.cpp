/*
 * Builds the common frame of the dialogs and the helpers that fill it with controls. The
 * constructor picks a parent and binds painting, keys, closing and help; DoModal then waits for
 * the parent, places the window and runs it. Keys, buttons and the close box all end in the
 * virtual OnOK and OnCancel, so an override sees each way out.
 */
#include "controls/SkinDialog.h"

#include "app/OrvelleApp.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/Screen.h"
#include "platform/SkinStyle.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// A desktop may keep a dialog out of sight and off its task bar along with a hidden parent.
wxWindow* ChooseParent(wxWindow* parent)
{
    if (parent && wxGetTopLevelParent(parent)->IsShown())
        return wxGetTopLevelParent(parent);

    CMainFrame* frame = GetApp().GetMainFrame();
    parent = frame && frame->IsShown() ? frame : nullptr;
    // The walk goes on to the end of the list, so of several nested modal dialogs the last one
    // listed becomes the parent.
    for (wxWindow* window : wxTopLevelWindows)
        if (const auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            parent = window;
    return parent;
}

// With no focus the control is null, both casts fail and the result is false, which leaves Enter
// to the default button. A button in check mode gives Enter up as well.
bool UsesEnter(const wxWindow* control)
{
    if (const auto* button = dynamic_cast<const COwnerButton*>(control))
        return !button->IsCheckMode();
    const auto* edit = dynamic_cast<const wxTextCtrl*>(control);
    return edit && edit->IsEditable() && (edit->IsMultiLine() || edit->HasFlag(wxTE_PROCESS_ENTER));
}
} // namespace

CSkinDialog::CSkinDialog(wxWindow* parent, const wxString& title, CSize clientSize)
{
    // With this style the toolkit erases nothing before a paint event, so the paint handler has to
    // tile the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(ChooseParent(parent), wxID_ANY, title);
    SetIcon(GetApp().m_imageList16.GetIcon(kDialogIcon));
    SetFont(GetApp().m_fontUIScaled);
    ApplySkinStyle(*this);
    if (clientSize != CSize{})
        SetClientSize(clientSize.cx, clientSize.cy);

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC paint(this);
        CDC dc(paint);
        TileBitmap(dc, FromWx(GetClientRect()));
    });
    Bind(wxEVT_CHAR_HOOK, &CSkinDialog::OnKey, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    Bind(wxEVT_HELP, [this](wxHelpEvent& event) {
        if (m_nHelpContext == 0)
            return event.Skip();
        ShowHelp();
    });
}

void CSkinDialog::SetHelpContext(int context, EError error)
{
    m_nHelpContext = context;
    m_helpError = error;
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
}

void CSkinDialog::ShowHelp()
{
    // The help window opens beside the dialog, which stays open.
    CatchAll(m_helpError, [&] { GetApp().m_help.ShowContext(m_nHelpContext); });
}

int CSkinDialog::DoModal()
{
    // A parent that reached the screen after its dialog would cover it.
    if (GetParent())
        WaitUntilOnScreen(*GetParent());
    // Called from here and not from the constructor, so that an override is reached and the
    // derived constructor has already settled the size.
    PlaceWindow();
    return ShowModal();
}

CSkinDialog::~CSkinDialog()
{
    *m_pGoing = true;
}

void CSkinDialog::BindFocusLeave(wxWindow& control, std::function<void()> action)
{
    // The handler keeps its own share of the flag, because m_pGoing is already destroyed when the
    // base class takes down the child windows.
    control.Bind(wxEVT_KILL_FOCUS, [going = m_pGoing, action = std::move(action)](wxFocusEvent& event) {
        if (!*going)
            action();
        // Native controls must see the loss of focus themselves, for instance to stop drawing the
        // caret.
        event.Skip();
    });
}

CTextureButton* CSkinDialog::AddButton(const wxString& caption, const CRect& rect, std::function<void()> onClick)
{
    auto* button = new CTextureButton(this, caption, rect);
    // Without an action the click stays unhandled here and, being a command event, travels up to
    // the dialog.
    if (onClick)
        button->Bind(wxEVT_BUTTON, [onClick = std::move(onClick)](wxCommandEvent&) { onClick(); });
    return button;
}

CTextureButton* CSkinDialog::AddOKButton(const CRect& rect, const wxString& caption)
{
    CTextureButton* button = AddButton(caption, rect, [this] { OnOK(); });
    SetDefaultButton(button);
    return button;
}

CTextureButton* CSkinDialog::AddCancelButton(const CRect& rect)
{
    return AddButton("Cancel", rect, [this] { OnCancel(); });
}

wxStaticText* CSkinDialog::AddLabel(const wxString& text, const CRect& rect, long alignment)
{
    auto* label = new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(text), wxDefaultPosition, wxDefaultSize,
                                   alignment | wxST_NO_AUTORESIZE);
    Place(*label, rect);
    return label;
}

wxCheckBox* CSkinDialog::AddCheckBox(const wxString& text, const CRect& rect)
{
    auto* box = new wxCheckBox(this, wxID_ANY, wxControl::EscapeMnemonics(text));
    Place(*box, rect);
    return box;
}

void CSkinDialog::Place(wxWindow& control, const CRect& rect)
{
    control.SetFont(GetFont());
    wxSize size = ToWx(rect).GetSize();
    size.IncTo(GetSmallestSize(control));
    // Half of the extra height goes above: a rect with top 20 and height 14 whose control needs 20
    // is moved to top 17, so its middle stays at 27.
    control.SetSize(rect.left, rect.top - (size.y - rect.Height()) / 2, size.x, size.y);
}

// The char hook comes before the focused control sees the key, so whatever is not used here must
// be skipped or typing would stop working.
void CSkinDialog::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        OnCancel();
    else if (event.GetKeyCode() == WXK_F1 && m_nHelpContext != 0)
        ShowHelp();
    else if (IsEnterKey(event) && m_pDefaultButton && !UsesEnter(FindFocus()))
        m_pDefaultButton->Click();
    else
        event.Skip();
}
