/*
 * Fills the lists on an option page of the print dialog and turns the user's choices back into
 * template indices and bleeds. The paper list shows sorted names, so m_arrPaperIndices keeps the
 * template index behind each row, and both must change together. The picture is not drawn here:
 * the tab control renders it and hands it over through SetPreviewBitmap, which sizes a child
 * window to the bitmap and repaints it.
 */
#include "dialogs/PrintPage.h"

#include "canvas/OrvelleView.h"
#include "controls/DialogUnits.h"
#include "controls/SkinStatics.h"
#include "controls/TextureButton.h"
#include "dialogs/AlignWizardDlg.h"
#include "dialogs/PrintTabCtrl.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <wx/choice.h>
#include <wx/dcclient.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace
{
// Goes row by row with the texts in FillBleedList: row 2 reads 0.10 '' or 2.5 mm and stands for
// 100, so one unit is a thousandth of an inch.
constexpr std::array<int, 4> kBleeds = {0, 50, 100, 150};
// Pixels kept free of the picture over the page's height: a page 200 pixels high leaves a box of
// 184.
constexpr int kPreviewMargin = 16;

} // namespace

CPrintPage::CPrintPage(CPrintTabCtrl& tabs, std::string kind)
    : wxPanel(&tabs, wxID_ANY, wxDefaultPosition, wxSize(ToWx(DialogUnits(0, 0, 247, 118)).GetSize())), m_tabs(tabs),
      m_strKind(std::move(kind))
{
    // With this style wx does not erase the background itself, so the paint handler has to cover
    // the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC paint(this);
        CDC dc(paint);
        View().TileBackground(dc, CRect::At({}, FromWx(GetClientSize())));
    });

    // One pixel is only a start; PlacePreview gives the window the size of the bitmap. The page,
    // as parent, deletes this and the other child windows.
    m_pPicture = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintPicture(); });
    m_pPicture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnPreviewClicked(event.GetPosition()); });

    new CSkinStatic(this, "Label Paper", DialogUnits(129, 4, 39, 8));
    m_pPaper = new wxChoice(this, wxID_ANY, ToWx(DialogUnits(129, 13, 95, 14)).GetPosition(),
                            ToWx(DialogUnits(129, 13, 95, 14)).GetSize());
    m_pEdit = new CTextureButton(this, "Edit", DialogUnits(226, 13, 18, 12));
    m_pEdit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditPaper(); });
    new CSkinStatic(this, "Border", DialogUnits(129, 32, 22, 8));
    m_pBorder = new wxChoice(this, wxID_ANY, ToWx(DialogUnits(129, 41, 95, 14)).GetPosition(),
                             ToWx(DialogUnits(129, 41, 95, 14)).GetSize());
    new CSkinStatic(this, "Background Bleed", DialogUnits(129, 61, 87, 8));
    m_pBleed = new wxChoice(this, wxID_ANY, ToWx(DialogUnits(129, 70, 95, 14)).GetPosition(),
                            ToWx(DialogUnits(129, 70, 95, 14)).GetSize());
}

void CPrintPage::OnEditPaper()
{
    // Only "back" and "front" are tested, so a page of another kind counts as a disc page here.
    const EError error = m_strKind == "back"    ? EError::BackPageEdit
                         : m_strKind == "front" ? EError::FrontPageEdit
                                                : EError::DiscPageEdit;
    CatchAll(error, [&] {
        const int index = GetChosenTemplate();
        // The back cover is the second page of a case paper.
        CAlignWizardDlg wizard(index, false, m_strKind != "back", wxGetTopLevelParent(this));
        if (wizard.DoModal() != CSkinDialog::kResultOK)
            return;
        // Only the row's text changes. The rows are not sorted again, so m_arrPaperIndices still
        // matches them after a paper is renamed.
        if (const int item = m_pPaper->GetSelection(); item != wxNOT_FOUND && index < std::ssize(View().m_arrTemplates))
            m_pPaper->SetString(static_cast<unsigned>(item),
                                wxString::FromUTF8(View().m_arrTemplates[index]->m_strName));
        // Both pages of a case paper show what the wizard changed.
        if (m_strKind == "disc")
            m_tabs.DrawSheetPreview("disc");
        else
            for (const char* kind : {"front", "back"})
                m_tabs.DrawSheetPreview(kind);
        View().ShowSide(true);
        View().RefreshLayout();
    });
}

COrvelleView& CPrintPage::View() const
{
    return m_tabs.GetView();
}

void CPrintPage::FillPaperList(int kind, int current)
{
    const auto& templates = View().m_arrTemplates;
    // The index map and the rows of the list are rebuilt in one go, since a row number means
    // nothing without the map.
    m_arrPaperIndices.clear();
    for (int index = 0; index < std::ssize(templates); ++index)
        if (templates[index]->m_nKind == kind)
            m_arrPaperIndices.push_back(index);
    // Template 3 named "B" and template 7 named "A" give the map {7, 3}. Papers with equal names
    // keep their template order.
    std::stable_sort(m_arrPaperIndices.begin(), m_arrPaperIndices.end(),
                     [&](int a, int b) { return templates[a]->m_strName < templates[b]->m_strName; });
    m_pPaper->Clear();
    for (const int index : m_arrPaperIndices)
        m_pPaper->Append(wxString::FromUTF8(templates[index]->m_strName));
    // If the current paper is not of this kind, the list is left with no selection.
    SelectTemplate(current);
}

int CPrintPage::GetChosenTemplate() const
{
    const int item = m_pPaper->GetSelection();
    // wxNOT_FOUND is negative and fails the first test.
    if (item >= 0 && item < std::ssize(m_arrPaperIndices))
        return m_arrPaperIndices[item];
    // Without a choice the page stands for the first paper of its kind.
    if (!m_arrPaperIndices.empty())
        return *std::min_element(m_arrPaperIndices.begin(), m_arrPaperIndices.end());
    // With no paper of this kind listed, the template that the view uses now stands in.
    return m_strKind == "disc" ? View().m_nDiscTemplate : View().m_nCaseTemplate;
}

void CPrintPage::SelectTemplate(int index)
{
    const auto found = std::find(m_arrPaperIndices.begin(), m_arrPaperIndices.end(), index);
    m_pPaper->SetSelection(found == m_arrPaperIndices.end() ? wxNOT_FOUND
                                                            : static_cast<int>(found - m_arrPaperIndices.begin()));
}

void CPrintPage::FillBleedList(int bleed)
{
    // The units change the texts alone; both arrays have the same four bleeds in the same order.
    const bool inches = View().m_strUnits == "Inches";
    m_pBleed->Clear();
    for (const char* text : inches ? std::array{"0.00 ''", "0.05 ''", "0.10 ''", "0.15 ''"}
                                   : std::array{"0.0 mm", "1.3 mm", "2.5 mm", "3.8 mm"})
        m_pBleed->Append(text);
    // A bleed outside kBleeds, such as 75, leaves no row selected, and GetChosenBleed then returns
    // 0.
    const auto found = std::find(kBleeds.begin(), kBleeds.end(), bleed);
    m_pBleed->SetSelection(found == kBleeds.end() ? wxNOT_FOUND : static_cast<int>(found - kBleeds.begin()));
}

int CPrintPage::GetChosenBleed() const
{
    const int item = m_pBleed->GetSelection();
    return item >= 0 && item < std::ssize(kBleeds) ? kBleeds[item] : 0;
}

int CPrintPage::GetPreviewBox() const
{
    return GetClientSize().y - kPreviewMargin;
}

void CPrintPage::SetPreviewBitmap(const wxBitmap& bitmap, double unitsPerPixel)
{
    m_preview = bitmap;
    m_fPreviewScale = unitsPerPixel;
    // Without a valid bitmap the window stays where it is, and painting it draws nothing.
    PlacePreview();
    m_pPicture->Refresh();
}

void CPrintPage::ClearPreviewBitmap()
{
    // HasPreviewBitmap is false from here on, which makes the tab control draw a new picture when
    // it next shows the page.
    m_preview = wxBitmap();
}

void CPrintPage::PlacePreview()
{
    if (!m_preview.IsOk())
        return;
    const wxSize size = m_preview.GetSize();
    const wxRect list = m_pPaper->GetRect();
    const wxSize client = GetClientSize();
    // Centres the picture in the strip left of the paper list: with the list at x 200 and a
    // picture 120 wide, x is 100 - 60 = 40.
    const int x = list.x / 2 - size.x / 2;
    int y = (client.y - size.y) / 2;
    // A cover starts no lower than the top of the paper list, while a disc stays centred: with the
    // list at 21 and a centred y of 30, a cover goes to 21.
    if (m_strKind != "disc")
        y = std::min(list.y, y);
    m_pPicture->SetSize(x, y, size.x, size.y);
}

wxRect CPrintPage::GetPreviewRect() const
{
    return m_pPicture->GetRect();
}

void CPrintPage::OnPaintPicture()
{
    // A paint handler must create its wxPaintDC even when there is nothing to draw, or the window
    // stays invalid and is painted again and again.
    wxPaintDC dc(m_pPicture);
    if (m_preview.IsOk())
        dc.DrawBitmap(m_preview, 0, 0);
}
