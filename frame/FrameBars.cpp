/*
 * Creates the bars, gives each a command that shows or hides it, and stores their layout as one
 * string in the settings. CreateBars has to run before LoadBarLayout, because the dock manager
 * restores only bars it has been given. A stored layout is used as a whole or not at all;
 * otherwise the default places are applied and saved.
 */
#include "frame/MainFrame.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "frame/ColorBar.h"
#include "frame/DockManager.h"
#include "frame/MainToolBar.h"
#include "frame/MenuIds.h"
#include "frame/PropertiesBar.h"
#include "gallery/ImagesBar.h"
#include "platform/CatchAll.h"
#include "platform/SettingsKey.h"

namespace
{
constexpr char kProfileName[] = "Toolbars";
constexpr char kLayoutValue[] = "Layout";

std::vector<CBarState> ReadBarStates(std::string_view profileName)
{
    const auto key = CSettingsKey::CreateProfileSection(profileName);
    return ParseBarStates(key ? key->QueryString(kLayoutValue).value_or("") : "");
}

bool HasRunBefore()
{
    // Only the presence of the value counts, not what it holds.
    const auto key = CSettingsKey::Create(EHive::LocalMachine, GetApp().m_strSettingsKey);
    return key && key->HasValue(Setting::HelpScreen);
}

wxAuiPaneInfo MakeToolbarPane(const wxWindow& bar, const wxString& caption, int row, bool docksAtSides)
{
    wxAuiPaneInfo pane;
    // The best size is the bar's minimum size at this moment, so the bar must have laid itself out
    // already. Docking at the top and bottom stays allowed by the toolkit's default.
    pane.ToolbarPane().Caption(caption).BestSize(bar.GetMinSize()).Top().Row(row);
    return pane.LeftDockable(docksAtSides).RightDockable(docksAtSides);
}

wxAuiPaneInfo MakeImagesPane()
{
    wxAuiPaneInfo pane;
    pane.Caption("Images").Icon(GetApp().m_imageList16.GetBitmap(kDialogIcon));
    pane.BestSize(CImagesBar::GetDockedSize()).MinSize(CImagesBar::GetSmallestSize());
    pane.FloatingSize(CImagesBar::GetFloatingSize());
    return pane.Right().TopDockable(false).BottomDockable(false).PaneBorder(false);
}
} // namespace

void CMainFrame::CreateBars()
{
    m_wndColorBar = new CColorBar(*this);
    m_wndMainToolBar = new CMainToolBar(*this);
    m_wndPropertiesBar = new CPropertiesBar(*this);
    m_wndImagesBar = new CImagesBar(*this);

    int row = 0;
    // The counter gives each toolbar its own row at the top: 0, 1 and 2.
    m_pDockManager->AddBar(*m_wndColorBar, MakeToolbarPane(*m_wndColorBar, "Color", row++, false));
    m_pDockManager->AddBar(*m_wndMainToolBar, MakeToolbarPane(*m_wndMainToolBar, "Main", row++, true));
    m_pDockManager->AddBar(*m_wndPropertiesBar, MakeToolbarPane(*m_wndPropertiesBar, "Properties", row++, false));
    m_pDockManager->AddBar(*m_wndImagesBar, MakeImagesPane());

    AddBarToggle(ID_TOGGLE_COLOR_BAR, *m_wndColorBar, EError::ToggleColorBar);
    AddBarToggle(ID_TOGGLE_MAIN_BAR, *m_wndMainToolBar, EError::ToggleMainBar);
    AddBarToggle(ID_TOGGLE_PROPERTIES_BAR, *m_wndPropertiesBar, EError::TogglePropertiesBar);
    AddBarToggle(ID_TOGGLE_IMAGES_BAR, *m_wndImagesBar, EError::ToggleImagesBar);
}

void CMainFrame::AddBarToggle(ECommandId id, wxWindow& bar, EError error)
{
    // The handlers keep a reference to the bar, which therefore has to live as long as they can be
    // called.
    AddCommand(id, [this, &bar, error] {
        CatchAll(error, [&] { m_pDockManager->ShowBar(bar, !m_pDockManager->IsBarShown(bar)); });
    });
    // The tick is taken from the bar each time the menu opens, so it is right however the bar was hidden.
    const auto tick = [this, &bar](wxUpdateUIEvent& event) {
        event.Check(m_pDockManager->IsBarShown(bar));
        // Passes the event on to the range handler of RouteCommands, which sets the enabled state.
        // That handler does not skip, and wxWidgets tries the latest binding first, so this one
        // must be bound after it.
        event.Skip();
    };
    Bind(wxEVT_UPDATE_UI, tick, ToMenuId(id));
}

void CMainFrame::LoadBarLayout()
{
    const bool restore = HasRunBefore() && IsBarStateValid(kProfileName);
    // An empty list sends every bar to its default place.
    m_pDockManager->SetBarStates(restore ? ReadBarStates(kProfileName) : std::vector<CBarState>());
    if (!restore)
        SaveBarLayout();
}

bool CMainFrame::IsBarStateValid(std::string_view profileName) const
{
    return CatchAll(EError::IsBarStateValid, false, [&] {
        const std::vector<CBarState> states = ReadBarStates(profileName);
        // SetBarStates requires accepted states, so a single bad one rejects the layout, as does
        // an empty list.
        return !states.empty() &&
               std::ranges::all_of(states, [this](const CBarState& state) { return m_pDockManager->Accepts(state); });
    });
}

void CMainFrame::SaveBarLayout()
{
    // When the key cannot be opened, nothing is written and no error is raised here.
    if (const auto key = CSettingsKey::CreateProfileSection(kProfileName))
        key->SetString(kLayoutValue, FormatBarStates(m_pDockManager->GetBarStates()));
}

void CMainFrame::UpdateMainToolbarButtons()
{
    CatchAll(EError::UpdateMainToolbarButtons, [&] {
        m_wndMainToolBar->SetButtons(m_pView->GetLabelKind());
        // Has to follow SetButtons, since it takes the toolbar's new minimum size.
        m_pDockManager->FitToolbar(*m_wndMainToolBar);
    });
}
