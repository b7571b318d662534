#include "platform/HelpViewer.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/WxConversions.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>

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
    GetController().Display(context);
    // The controller makes its window when it first shows a page, with the toolkit's icon.
    if (wxFrame* window = m_pController->GetFrame(); window && window->GetIcons().IsEmpty())
        window->SetIcons(LoadApplicationIcons());
}

const wxFrame* CHelpViewer::GetWindow() const
{
    return m_pController ? m_pController->GetFrame() : nullptr;
}

bool CHelpViewer::IsShown() const
{
    return m_pController && m_pController->GetFrame() && m_pController->GetFrame()->IsShown();
}

void CHelpViewer::Close()
{
    // Closing lets the window take leave of its controller, which destroying the controller alone would not.
    if (m_pController && m_pController->GetFrame())
        m_pController->GetFrame()->Close(true);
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
