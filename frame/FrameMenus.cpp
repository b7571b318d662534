/*
 * Builds the main window's menu bar and keeps the recent files in its File menu up to date. Free
 * functions make one menu each with ids from ToMenuId, and CreateMenus hangs them on the bar. The
 * items carry ids and no behaviour: what an item does is given to the frame separately through
 * AddCommand. The later updates find their items through GetMenuBar, so they work only after
 * CreateMenus has set the bar.
 */
#include "frame/MainFrame.h"

#include "app/OrvelleApp.h"
#include "frame/InsertCommands.h"
#include "frame/MenuIds.h"
#include "platform/CatchAll.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"

#include <wx/control.h>
#include <wx/menu.h>

namespace
{
// Counts the characters kept from the end of a path; the three dots come on top, so a shortened
// path is 63 long.
constexpr std::size_t kMaxPathLength = 60;

// The menu owns the item once it is appended. The bitmap is set before that, so the item is
// complete when it enters the menu.
void AddItem(wxMenu& menu, ECommandId command, const wxString& text, std::optional<ESmallIcon> icon = {})
{
    auto* item = new wxMenuItem(&menu, ToMenuId(command), text);
    if (icon)
        item->SetBitmap(GetApp().m_imageList16.GetBitmap(*icon));
    AlwaysShowIcon(*menu.Append(item));
}

wxMenu* MakeFileMenu()
{
    auto* menu = new wxMenu;
    AddItem(*menu, ID_FILE_NEW, "&New...\tCtrl+N", kNewIcon);
    AddItem(*menu, ID_FILE_OPEN, "&Open...\tCtrl+O", kOpenIcon);
    AddItem(*menu, ID_FILE_SAVE, "&Save\tCtrl+S", kSaveIcon);
    AddItem(*menu, ID_FILE_SAVE_AS, "Save &As...");
    AddItem(*menu, ID_SAVE_AS_DEFAULT_TEMPLATE, "Save As Default Template");
    menu->AppendSeparator();
    AddItem(*menu, ID_FILE_PRINT, "&Print...\tCtrl+P", kPrintIcon);
    AddItem(*menu, ID_PRINT_PREVIEW, "Print Pre&view", kPrintPreviewIcon);
    AddItem(*menu, ID_PRINTER_CALIBRATION, "Printer Calibration");
    menu->AppendSeparator();
    AddItem(*menu, ID_RECENT_FILE, "Recent File");
    menu->AppendSeparator();
    AddItem(*menu, ID_EXIT, "E&xit");
    return menu;
}

// The Insert submenu is filled from kInsertCommands, the table that the Main toolbar's drop-down
// also uses, so a new kind of object is added there and appears in both.
wxMenu* MakeEditMenu()
{
    auto* insert = new wxMenu;
    for (const InsertCommand& command : kInsertCommands)
        AddItem(*insert, command.id, command.menuText);

    auto* menu = new wxMenu;
    menu->Append(ToMenuId(ID_INSERT_MENU), "Insert", insert);
    menu->AppendSeparator();
    AddItem(*menu, ID_UNDO, "Undo\tCtrl+Z", kUndoIcon);
    AddItem(*menu, ID_REDO, "&Redo\tCtrl+Y", kRedoIcon);
    menu->AppendSeparator();
    AddItem(*menu, ID_CUT_TEXT, "Cut Text", kCutIcon);
    AddItem(*menu, ID_COPY_TEXT, "Copy text", kCopyIcon);
    AddItem(*menu, ID_PASTE_TEXT, "Paste Text", kPasteIcon);
    menu->AppendSeparator();
    AddItem(*menu, ID_CUT_OBJECT, "Cut Object");
    AddItem(*menu, ID_COPY_OBJECT, "Copy Object");
    AddItem(*menu, ID_PASTE_OBJECT, "Paste Object");
    AddItem(*menu, ID_DELETE_OBJECT, "Delete Object", kDeleteIcon);
    return menu;
}

// The toolkit flips the mark of a check item itself when the user picks it.
wxMenu* MakeToolbarsMenu()
{
    auto* menu = new wxMenu;
    menu->AppendCheckItem(ToMenuId(ID_TOGGLE_COLOR_BAR), "Color Toolbar");
    menu->AppendCheckItem(ToMenuId(ID_TOGGLE_MAIN_BAR), "Main Toolbar");
    menu->AppendCheckItem(ToMenuId(ID_TOGGLE_PROPERTIES_BAR), "Properties Toolbar");
    menu->AppendCheckItem(ToMenuId(ID_TOGGLE_IMAGES_BAR), "Image Toolbar");
    return menu;
}

wxMenu* MakeLayoutMenu()
{
    auto* menu = new wxMenu;
    AddItem(*menu, ID_CHANGE_LABEL_PAPER, "Change Label Paper", kLabelPaperIcon);
    menu->AppendSeparator();
    AddItem(*menu, ID_CENTER_HORZ, "Center Horizontally", kCenterHorizontallyIcon);
    AddItem(*menu, ID_CENTER_VERT, "Center Vertically", kCenterVerticallyIcon);
    menu->AppendSeparator();
    menu->AppendCheckItem(ToMenuId(ID_SNAP_TO_GRID), "Snap to Grid");
    menu->AppendCheckItem(ToMenuId(ID_SHOW_GRID), "Show Grid");
    AddItem(*menu, ID_GRID_SIZE, "Grid Size");
    menu->AppendSeparator();
    AddItem(*menu, ID_UNITS, "Units");
    return menu;
}

wxMenu* MakeHelpMenu()
{
    auto* menu = new wxMenu;
    AddItem(*menu, ID_HELP_TOPICS, "Help Topics", kHelpIcon);
    menu->AppendSeparator();
    AddItem(*menu, ID_ABOUT, "About Kestrow Orvelle");
    return menu;
}

// The path is cut before the ampersands are doubled, so the limit counts real characters and no
// doubled pair is split. With index 0 and a path of 70 characters the text is "&1 ..." and the
// last 60 characters, and 1 is the access key.
wxString GetRecentFileText(std::size_t index, const std::filesystem::path& path)
{
    wxString text = PathToWx(path);
    if (text.length() > kMaxPathLength)
        text = "..." + text.Right(kMaxPathLength);
    // What follows a tab would be taken for an accelerator.
    text.Replace("\t", " ");
    text.Replace("\n", " ");
    return wxString::Format("&%zu %s", index + 1, wxControl::EscapeMnemonics(text));
}
} // namespace

void CMainFrame::CreateMenus()
{
    // Held by a unique_ptr until SetMenuBar takes it over, so the bar is freed if making a menu
    // throws.
    auto bar = std::make_unique<wxMenuBar>();
    bar->Append(MakeFileMenu(), "&File");
    bar->Append(MakeEditMenu(), "&Edit");
    bar->Append(MakeToolbarsMenu(), "Toolbars");
    bar->Append(MakeLayoutMenu(), "Layout");
    bar->Append(MakeHelpMenu(), "&Help");
    SetMenuBar(bar.release());
    // Has to follow SetMenuBar, because it looks for its item in the frame's own menu bar.
    UpdateRecentFileMenu();
}

// The list never gets shorter. Its items are renamed, not replaced: one of them may be running.
void CMainFrame::UpdateRecentFileMenu()
{
    // Relies on the placeholder that MakeFileMenu adds under ID_RECENT_FILE; the result is not
    // tested for null. With no recent files the loop does not run and the placeholder keeps its
    // text.
    wxMenu& menu = *GetMenuBar()->FindItem(ToMenuId(ID_RECENT_FILE))->GetMenu();
    std::size_t first = 0;
    menu.FindChildItem(ToMenuId(ID_RECENT_FILE), &first);

    const auto& paths = GetApp().m_recentFiles.GetPaths();
    for (std::size_t index = 0; index < paths.size(); ++index)
    {
        // File number index uses ID_RECENT_FILE + index, so the ids after ID_RECENT_FILE belong to
        // this list. The first file takes over the placeholder, and a further one is inserted at
        // first + index, right below its predecessor.
        const auto command = static_cast<ECommandId>(ID_RECENT_FILE + index);
        const wxString text = GetRecentFileText(index, paths[index]);
        if (wxMenuItem* item = menu.FindChildItem(ToMenuId(command)))
            item->SetItemLabel(text);
        else
            menu.Insert(first + index, ToMenuId(command), text);
        // The handler holds its own copy of the path, so it does not depend on the list, which
        // opening a file may reorder.
        AddCommand(command, [path = paths[index]] { GetApp().OpenDocumentFile(path); });
    }
}

void CMainFrame::CheckSnapToGrid(bool on)
{
    CatchAll(EError::CheckSnapToGrid, [&] { GetMenuBar()->Check(ToMenuId(ID_SNAP_TO_GRID), on); });
}

void CMainFrame::CheckShowGrid(bool on)
{
    CatchAll(EError::CheckShowGrid, [&] { GetMenuBar()->Check(ToMenuId(ID_SHOW_GRID), on); });
}
