#pragma once

#include "app/LabelKind.h"
#include "res/CommandIds.h"
#include "res/IconIndices.h"

#include <wx/aui/auibar.h>

class CMainFrame;

/// The Main toolbar. Its buttons send their commands to the main window, which also says when they are enabled.
class CMainToolBar : public wxAuiToolBar
{
public:
    explicit CMainToolBar(CMainFrame& frame);

    bool AcceptsFocus() const override { return false; }

    /// Replaces the buttons by those for a label of that kind.
    void SetButtons(CLabelKind kind);
    /// Drops the menu of the kinds of object down from the Insert button and runs the command that is chosen.
    void OpenInsertMenu();

private:
    void AddSideButtons(CLabelKind kind);
    void AddButton(ECommandId command, EMainToolbarImage image, const char* tooltip, wxItemKind kind = wxITEM_NORMAL);
    void ShowInsertPressed(bool pressed);

    CMainFrame& m_frame;
};
