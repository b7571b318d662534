/*
 * Fills the Main toolbar with buttons for the kind of label at hand and runs the drop-down of its
 * Insert button. SetButtons throws the old buttons away and builds the row anew, taking pictures
 * from the frame's image lists, so those lists have to be loaded before the bar is constructed.
 * The buttons carry the same ids as the menu items, and a choice in the drop-down goes to the
 * frame's ExecuteCommand.
 */
#include "frame/MainToolBar.h"

#include "frame/InsertCommands.h"
#include "frame/MainFrame.h"
#include "frame/MenuIds.h"
#include "frame/ToolBarArt.h"
#include "platform/CatchAll.h"
#include "res/ResourceIds.h"

#include <wx/menu.h>

namespace
{
constexpr CSize kButtonSize{62, 46};
/// The toolkit does not draw a button that touches the end of the bar.
constexpr int kEndMargin = 2;
} // namespace

// In a window too narrow for the whole bar, the buttons past its end are reached through the overflow button.
CMainToolBar::CMainToolBar(CMainFrame& frame)
    : wxAuiToolBar(&frame, IDW_MAIN_TOOLBAR, wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_OVERFLOW),
      m_frame(frame)
{
    // The toolbar takes ownership of the art provider.
    SetArtProvider(new CToolBarArt({kButtonSize.cx, kButtonSize.cy}));
    SetMargins(0, kEndMargin, 0, 0);
    SetToolPacking(0);
    SetToolBorderPadding(0);
    SetGripperVisible(true);
    SetButtons({});
}

// ClearTools destroys the items, so the two pointers to them are reset first; otherwise the next
// mouse move could use a button that is gone.
void CMainToolBar::SetButtons(CLabelKind kind)
{
    // The toolbar points at the button under the mouse.
    m_actionItem = m_tipItem = nullptr;
    ClearTools();

    AddSideButtons(kind);
    AddSeparator();
    AddButton(ID_ZOOM_OUT, kZoomOutImage, "Zoom Out");
    AddButton(ID_ZOOM_IN, kZoomInImage, "Zoom In");
    AddSeparator();
    AddButton(ID_READ_CD, kReadCdImage, "Fill the label from the CD in a drive");
    AddSeparator();
    AddButton(ID_INSERT_MENU, kInsertImage, "Insert a text or an image");
    AddSeparator();
    AddButton(ID_TOGGLE_GUIDES, kGuidesImage, "Show or hide the guides");
    AddSeparator();
    AddButton(ID_UNDO, kUndoImage, "Undo the last change");
    AddButton(ID_REDO, kRedoImage, "Redo the change that was undone");
    AddSeparator();
    AddButton(ID_FILE_PRINT, kPrintImage, "Print the labels");
    // Realize works out the layout of the new tools. The idle update then asks for their enabled
    // and checked state at once, instead of leaving them in their initial state until the next
    // idle time.
    Realize();
    DoIdleUpdate();
}

// The page buttons are one group, and the button of the side shown stays down.
void CMainToolBar::AddSideButtons(CLabelKind kind)
{
    // Radio tools form a group by standing next to each other, so no separator or other button may
    // come between these. The DVD row starts with the back cover, the other one with the front.
    if (kind.dvd)
    {
        AddButton(ID_SHOW_BACK, kDvdCaseImage, "Show the Back Cover", wxITEM_RADIO);
        AddButton(ID_SHOW_FRONT, kDvdBookletImage, "Show the Front Cover", wxITEM_RADIO);
    }
    else
    {
        AddButton(ID_SHOW_FRONT, kFrontImage, "Show the Front Cover", wxITEM_RADIO);
        AddButton(ID_SHOW_BACK, kBackImage, "Show the Back Cover", wxITEM_RADIO);
    }

    if (kind.doubleDisc)
    {
        AddButton(ID_SHOW_DISC1, kDisc1Image, "Show the Disc Label", wxITEM_RADIO);
        AddButton(ID_SHOW_DISC2, kDisc2Image, "", wxITEM_RADIO);
    }
    else
        AddButton(ID_SHOW_DISC1, kDiscImage, "Show the Disc Label", wxITEM_RADIO);
}

void CMainToolBar::AddButton(ECommandId command, EMainToolbarImage image, const char* tooltip, wxItemKind kind)
{
    // The same index picks the normal, hover and disabled picture, so the three image lists must
    // keep the same order. The returned pointer is used only here, before another tool is added.
    wxAuiToolBarItem* button =
        AddTool(ToMenuId(command), wxString(), m_frame.m_imageListMain.GetBitmap(image), tooltip, kind);
    button->SetHoverBitmap(m_frame.m_imageListMainHot.GetBitmap(image));
    button->SetDisabledBitmap(m_frame.m_imageListMainDisabled.GetBitmap(image));
}

// The popup call returns the chosen id rather than sending a menu command, so the command is run
// by hand, after the button has been released. Closing the menu without a choice gives wxID_NONE
// and runs nothing.
void CMainToolBar::OpenInsertMenu()
{
    CatchAll(EError::OpenInsertMenu, [&] {
        wxMenu menu;
        for (const InsertCommand& command : kInsertCommands)
            menu.Append(ToMenuId(command.id), command.dropDownText);

        const wxRect button = GetToolRect(ToMenuId(ID_INSERT_MENU));
        ShowInsertPressed(true);
        const int chosen = GetPopupMenuSelectionFromUser(menu, {button.x, button.y + button.height});
        ShowInsertPressed(false);
        if (chosen != wxID_NONE)
            m_frame.ExecuteCommand(FromMenuId(chosen));
    });
}

// Only the normal bitmap is exchanged; the hover bitmap from AddButton stays, which is why the
// hover state is dropped first. The sticky state lasts as long as the menu is open.
void CMainToolBar::ShowInsertPressed(bool pressed)
{
    const int id = ToMenuId(ID_INSERT_MENU);
    SetHoverItem(nullptr);
    SetToolBitmap(id, m_frame.m_imageListMain.GetBitmap(pressed ? kInsertPressedImage : kInsertImage));
    SetToolSticky(id, pressed);
}
