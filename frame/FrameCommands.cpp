#include "frame/MainFrame.h"

#include "app/OrvelleApp.h"
#include "canvas/OrvelleView.h"
#include "frame/InsertCommands.h"
#include "frame/MainToolBar.h"
#include "frame/MenuIds.h"
#include "platform/CatchAll.h"

void CMainFrame::RouteCommands()
{
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { ExecuteCommand(FromMenuId(event.GetId())); }, kFirstMenuId,
        kLastMenuId);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(IsCommandEnabled(FromMenuId(event.GetId()))); },
        kFirstMenuId, kLastMenuId);
}

void CMainFrame::AddCommand(ECommandId id, std::function<void()> handler)
{
    m_commands[id] = std::move(handler);
}

void CMainFrame::AddInsertCommands(std::function<void(const std::string& kind)> insertObject)
{
    for (const InsertCommand& command : kInsertCommands)
        AddCommand(command.id, [=] { CatchAll(command.error, [&] { insertObject(command.kind); }); });
    AddCommand(ID_INSERT_MENU, [this] { m_wndMainToolBar->OpenInsertMenu(); });
}

bool CMainFrame::IsCommandAllowed(ECommandId id) const
{
    const auto hasText = [this] {
        const CRichChild* current = m_pView->GetCurrentObject();
        return current && current->HasText();
    };
    const auto hasTextSelection = [&] {
        return hasText() && m_pView->m_editor.GetSelection().first != m_pView->m_editor.GetSelection().last;
    };
    switch (id)
    {
    case ID_CUT_TEXT:
        return CatchAll(EError::CutTextState, false, hasTextSelection);
    case ID_COPY_TEXT:
        return CatchAll(EError::CopyTextState, false, hasTextSelection);
    case ID_PASTE_TEXT:
        return CatchAll(EError::PasteTextState, false, [&] {
            return hasText() && (m_clipboard.Offers(wxDF_UNICODETEXT) || m_clipboard.Offers(wxDF_TEXT));
        });
    case ID_CUT_OBJECT:
        return m_bCanCutObject;
    case ID_COPY_OBJECT:
        return m_bCanCopyObject;
    case ID_PASTE_OBJECT:
        return CatchAll(EError::PasteObjectState, false, [this] {
            return m_clipboard.Offers(GetApp().m_nClipboardFormat) || m_clipboard.Offers(wxDF_BITMAP);
        });
    case ID_DELETE_OBJECT:
        return CatchAll(EError::DeleteObjectState, false, [this] {
            const CRichChild* current = m_pView->GetCurrentObject();
            return current && (current->HasText() || current->IsImage());
        });
    case ID_CENTER_HORZ:
        return m_bCanCenterHorz;
    case ID_CENTER_VERT:
        return m_bCanCenterVert;
    case ID_UNDO:
        return m_pView->CanUndo();
    case ID_REDO:
        return m_pView->CanRedo();
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
        return m_bNewOpenEnabled;
    default:
        return true;
    }
}

bool CMainFrame::IsCommandEnabled(ECommandId id) const
{
    return m_commands.contains(id) && IsCommandAllowed(id);
}

bool CMainFrame::ExecuteCommand(ECommandId id)
{
    // Text typed just before acts on the label before the command does.
    m_pView->m_editor.InsertPendingText();
    if (!IsCommandEnabled(id))
        return false;
    // A copy, because a command may replace its own handler.
    const std::function<void()> handler = m_commands.at(id);
    handler();
    return true;
}
