#include "frame/MainFrame.h"

#include "app/OrvelleApp.h"
#include "app/OrvelleDoc.h"
#include "canvas/OrvelleView.h"
#include "platform/Screen.h"

namespace
{
constexpr int kRestoredInset = 100;
} // namespace

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, {}, GetWorkArea().GetPosition(), GetWorkArea().GetSize())
{
    m_pView = new COrvelleView(*this);
    m_pDocument = std::make_unique<COrvelleDoc>(*this, *m_pView);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

CMainFrame::~CMainFrame()
{
    // The view refers to this window's members, so it has to go before they do.
    SendDestroyEvent();
    m_pView->Destroy();
}

bool CMainFrame::OnCreate()
{
    SendSizeEvent();
    return true;
}

wxRect CMainFrame::GetRestoredRect()
{
    return GetWorkArea().Deflate(kRestoredInset);
}

void CMainFrame::AddCommand(ECommandId id, std::function<void()> handler)
{
    m_commands[id] = std::move(handler);
}

bool CMainFrame::ExecuteCommand(ECommandId id)
{
    const auto command = m_commands.find(id);
    if (command == m_commands.end())
        return false;
    command->second();
    return true;
}

void CMainFrame::LoadBarLayout() {}

void CMainFrame::UpdateMainToolbarButtons() {}

void CMainFrame::UpdateRecentFileMenu() {}

void CMainFrame::CheckSnapToGrid(bool) {}

void CMainFrame::CheckShowGrid(bool) {}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !m_pDocument->SaveModified())
        return event.Veto();
    GetApp().m_help.Close();
    Destroy();
}
