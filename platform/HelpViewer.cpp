#include "platform/HelpViewer.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/WxConversions.h"

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>

#include <algorithm>

namespace
{
constexpr char kBookFile[] = "orvelle.hhp";
} // namespace

CHelpViewer::CHelpViewer() = default;
CHelpViewer::~CHelpViewer() = default;

void CHelpViewer::ShowContents()
{
    ShowContext(kFirstContext);
}

void CHelpViewer::ShowContext(int context)
{
    // While a modal dialog runs, only a window that is modal too takes input, and the controller makes one only when
    // it has no window yet.
    if (m_pController && m_pController->GetFrame() &&
        std::ranges::any_of(wxTopLevelWindows, [](const wxWindow* window) {
            const auto* dialog = dynamic_cast<const wxDialog*>(window);
            return dialog && dialog->IsModal();
        }))
        Close();
    GetController().Display(context);
    // The controller makes its window when it first shows a page, with the toolkit's icon.
    if (wxFrame* window = m_pController->GetFrame(); window && window->GetIcons().IsEmpty())
        window->SetIcons(LoadApplicationIcons());
}

wxTopLevelWindow* CHelpViewer::GetWindow() const
{
    if (!m_pController)
        return nullptr;
    if (m_pController->GetFrame())
        return m_pController->GetFrame();
    return m_pController->GetDialog();
}

bool CHelpViewer::IsShown() const
{
    const wxTopLevelWindow* window = GetWindow();
    return window && window->IsShown();
}

void CHelpViewer::Close()
{
    // Closing lets the window take leave of its controller, which destroying the controller alone would not.
    if (wxTopLevelWindow* window = GetWindow())
        window->Close(true);
    m_pController.reset();
}

wxHtmlHelpController& CHelpViewer::GetController()
{
    if (!m_pController)
    {
        std::filesystem::path book = GetProgramFolder() / kHelpFolder / kBookFile;
        if (IsFileMissing(book))
            book = GetInstalledFolder() / kHelpFolder / kBookFile;
        m_pController = std::make_unique<wxHtmlHelpController>(wxHF_TOOLBAR | wxHF_CONTENTS | wxHF_SEARCH);
        m_pController->SetTitleFormat("Kestrow Orvelle Help: %s");
        m_pController->AddBook(wxFileName(PathToWx(book)));
    }
    return *m_pController;
}
