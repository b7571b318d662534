#pragma once

#include "controls/DialogUnits.h"
#include "controls/TextureButton.h"
#include "res/ErrorNumbers.h"

#include <wx/dialog.h>

#include <functional>
#include <memory>

class wxCheckBox;
class wxStaticText;

/// The base of the program's dialogs: their icon, tiled background, font and keys. A dialog is a local object that
/// makes its controls in its constructor, in the order of the Tab key, and is run with DoModal.
/// All sizes and places are pixels of the client area; DialogUnits gives them.
class CSkinDialog : public wxDialog
{
public:
    static constexpr int kResultOK = 1;
    static constexpr int kResultCancel = 2;

    ~CSkinDialog() override;

    /// Returns the value given to EndDialog.
    virtual int DoModal();

protected:
    /// Without a visible parent it belongs to the dialog that is running, else to the main window, else to nothing.
    CSkinDialog(wxWindow* parent, const wxString& title, CSize clientSize = {});

    virtual void OnOK() { EndDialog(kResultOK); }
    /// Esc and the close box come here too.
    virtual void OnCancel() { EndDialog(kResultCancel); }
    /// Called just before the dialog is shown; centres it on its parent.
    virtual void PlaceWindow() { CentreOnParent(); }

    CTextureButton* AddButton(const wxString& caption, const CRect& rect, std::function<void()> onClick = {});
    /// It becomes the default button.
    CTextureButton* AddOKButton(const CRect& rect, const wxString& caption = "OK");
    CTextureButton* AddCancelButton(const CRect& rect);
    wxStaticText* AddLabel(const wxString& text, const CRect& rect, long alignment = wxALIGN_LEFT);
    wxCheckBox* AddCheckBox(const wxString& text, const CRect& rect = {});
    /// Gives any other control the dialog's font and its place. One that needs more room than that grows to the
    /// right and about its middle line.
    void Place(wxWindow& control, const CRect& rect);

    /// The button that Enter presses while no push button has the focus.
    void SetDefaultButton(COwnerButton* button) { m_pDefaultButton = button; }
    /// F1, and a click on the caption's help area where the desktop draws one, open the help at that context;
    /// failures are reported under the number.
    void SetHelpContext(int context, EError error);
    /// Runs the action whenever the control loses the keyboard, but not as the dialog goes: the toolkit takes the
    /// focus away last, when the members that the action works on are gone.
    void BindFocusLeave(wxWindow& control, std::function<void()> action);

private:
    void OnKey(wxKeyEvent& event);
    void ShowHelp();

    COwnerButton* m_pDefaultButton = nullptr;
    int m_nHelpContext = 0;
    EError m_helpError{};
    std::shared_ptr<bool> m_pGoing = std::make_shared<bool>(false);
};
