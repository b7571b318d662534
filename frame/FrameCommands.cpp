/*
 * Connects menu ids to the handlers in m_commands and works out whether each command is enabled or
 * checked. RouteCommands binds the whole id range once, so a new command needs only AddCommand,
 * plus a case in IsCommandAllowed if it is not always available. Menu state and execution both go
 * through IsCommandEnabled, so a disabled command does not run either.
 */
#include "frame/MainFrame.h"

#include "app/LabelTerms.h"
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
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            const ECommandId id = FromMenuId(event.GetId());
            event.Enable(IsCommandEnabled(id));
            // Ids without a checked state are left alone, so the bar toggles keep the tick from
            // their own handlers.
            if (const std::optional<bool> checked = IsCommandChecked(id))
                event.Check(*checked);
        },
        kFirstMenuId, kLastMenuId);
}

void CMainFrame::AddCommand(ECommandId id, std::function<void()> handler)
{
    // A second call for the same id replaces the first handler.
    m_commands[id] = std::move(handler);
}

void CMainFrame::AddInsertCommands(std::function<void(const std::string& kind)> insertObject)
{
    // The handler copies the table entry and insertObject, as both names are gone by the time the
    // command runs.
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
        // The text check comes first, so the editor's selection counts only for a current object
        // with text. Equal ends, such as 4 and 4, mean that nothing is selected.
        return hasText() && m_pView->m_editor.GetSelection().first != m_pView->m_editor.GetSelection().last;
    };
    switch (id)
    {
    case ID_CUT_TEXT:
        // If the check throws, the command counts as not allowed.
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
            // Having no current object disables Delete, and so does one that is neither text nor
            // an image.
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
        // Allowed here is not yet enabled: IsCommandEnabled also asks for a handler.
        return true;
    }
}

std::optional<bool> CMainFrame::IsCommandChecked(ECommandId id) const
{
    // Much besides these buttons changes the side shown (Undo and Redo, opening a label, another paper, choosing an
    // object of another side): reading it here follows all of them.
    const auto shows = [this](const char* side) { return m_pView->m_strCurrentSide == side; };
    switch (id)
    {
    case ID_SHOW_FRONT:
        return shows(Side::Front);
    case ID_SHOW_BACK:
        return shows(Side::Back);
    case ID_SHOW_DISC1:
        return shows(Side::Disc1);
    case ID_SHOW_DISC2:
        return shows(Side::Disc2);
    default:
        // No value means that the command has no tick to set, unlike false, which clears it.
        return std::nullopt;
    }
}

bool CMainFrame::IsCommandEnabled(ECommandId id) const
{
    return m_commands.contains(id) && IsCommandAllowed(id);
}

// The result tells whether the handler was called, not whether it succeeded.
bool CMainFrame::ExecuteCommand(ECommandId id)
{
    // Text typed just before acts on the label before the command does.
    m_pView->m_editor.InsertPendingText();
    // Asked again here, because the menu's last state may be out of date and the text just
    // inserted may have changed it. It also ensures that the lookup below finds a handler.
    if (!IsCommandEnabled(id))
        return false;
    // A copy, because a command may replace its own handler.
    const std::function<void()> handler = m_commands.at(id);
    handler();
    return true;
}
