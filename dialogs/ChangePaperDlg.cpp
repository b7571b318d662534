/*
 * Shows the paper catalogue of the view as two lists, one for discs and one for cases, with
 * pictures of the chosen sheets. Each list maps its rows to indices in m_arrTemplates, and
 * drawing, editing and deleting all go through those indices. After a change to the catalogue the
 * lists are filled again first and the pictures redrawn second, because filling can move the
 * choice to another paper. Deletions are stored at once, whereas the choice of papers reaches the
 * view only in OnOK. A case paper of another kind goes through SwitchCaseType, which loads a new
 * label.
 */
#include "dialogs/ChangePaperDlg.h"

#include "app/OrvelleApp.h"
#include "app/OrvelleDoc.h"
#include "app/PaperPreview.h"
#include "canvas/OrvelleView.h"
#include "controls/PictureButton.h"
#include "controls/SkinStatics.h"
#include "dialogs/AlignWizardDlg.h"
#include "frame/MainFrame.h"
#include "platform/Canvas.h"
#include "platform/CatchAll.h"
#include "platform/ScopedValue.h"
#include "platform/Strings.h"
#include "platform/WxConversions.h"

#include <wx/listbox.h>

#include <algorithm>

namespace
{
constexpr COLORREF kShadowColor = 0x808080;
constexpr COLORREF kDarkShadowColor = 0x404040;
constexpr COLORREF kHighlightColor = 0xFFFFFF;
constexpr COLORREF kLightColor = 0xD4D0C8;

constexpr int kListTop = 16;
constexpr int kButtonTop = 83;
constexpr int kCaptionTop = 104;
constexpr int kPreviewTop = 113;
// These index m_previews and m_surfaces and are the numbers OnPreviewClicked receives. They name
// places in the dialog, not sheets: for a DVD paper the two case surfaces are shown crosswise.
constexpr int kDiscPreview = 0;
constexpr int kFirstCasePreview = 1;
constexpr int kSecondCasePreview = 2;
} // namespace

CChangePaperDlg::CChangePaperDlg(CMainFrame& frame)
    : CSkinDialog(&frame, " Change Label Paper", DialogUnits(430, 266)), m_frame(frame), m_view(frame.GetActiveView())
{
    // Must be set before OnInitDialog, where the flag decides which papers enter the list and is
    // copied into a button's handler.
    m_case.isCase = true;
    CatchAll(EError::ChangePaperInit, [this] { OnInitDialog(); });
}

int CChangePaperDlg::DoModal()
{
    const CScopedValue disabled(m_frame.m_bNewOpenEnabled, false);
    return CSkinDialog::DoModal();
}

// The order matters: the view's papers are noted before the lists are filled, so that they get
// selected, and the surfaces exist before anything is drawn. The lists come before the previews
// because filling them can replace a chosen index.
void CChangePaperDlg::OnInitDialog()
{
    m_disc.chosen = m_view.m_nDiscTemplate;
    m_case.chosen = m_view.m_nCaseTemplate;
    AddPaperList(m_disc, "Disc Labels", 7, 38);
    AddPaperList(m_case, "Case Labels", 219, 40);

    const auto addCaption = [this](const char* text, const CRect& rect) {
        auto* caption = new CSkinStatic(this, text, rect);
        caption->SetFont(GetFont());
        caption->SetCentered(true);
        return caption;
    };
    m_pDiscCaption = addCaption("Disc", DialogUnits(9, kCaptionTop, 130, 8));
    m_pFirstCaseCaption = addCaption("Preview - Page 2", DialogUnits(149, kCaptionTop, 131, 8));
    m_pSecondCaseCaption = addCaption("Preview - Page 3", DialogUnits(290, kCaptionTop, 131, 8));
    for (int i = 0; i < 3; ++i)
    {
        // The three pictures start at 7, 148 and 289 dialog units; each surface takes the size of
        // its button's client area.
        m_previews[i] = new CPictureButton(this, DialogUnits(7 + 141 * i, kPreviewTop, 133, 124));
        m_previews[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnPreviewClicked(i); });
        m_surfaces[i] = CCanvas::Create(FromWx(m_previews[i]->GetClientSize()));
    }
    AddOKButton(DialogUnits(314, 245, 50, 14));
    AddCancelButton(DialogUnits(372, 245, 50, 14));

    FillPaperLists();
    ShowDiscPreview();
    ShowCasePreviews();
    m_disc.list->SetFocus();
}

// The handlers keep a reference to the list, so it must live as long as the controls, as the
// members m_disc and m_case do.
void CChangePaperDlg::AddPaperList(PaperList& list, const char* caption, int left, int captionWidth)
{
    auto* label = new CSkinLabel(this, caption, DialogUnits(left, 8, captionWidth, 8));
    label->SetFont(GetFont());
    list.list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    Place(*list.list, DialogUnits(left, kListTop, 204, 67));
    list.list->Bind(wxEVT_LISTBOX, [this, &list](wxCommandEvent&) { OnSelectionChanged(list); });
    list.list->Bind(wxEVT_LISTBOX_DCLICK, [this, &list](wxCommandEvent&) { EditPaper(list, false, !list.isCase); });

    const bool isCase = list.isCase;
    // Disc and jewel papers open on their first sheet, a DVD paper on its second, which is the one
    // pictured first as "Case". The test for >= 0 keeps an empty list from indexing the catalogue
    // with -1.
    AddButton("Edit Dimensions", DialogUnits(left, kButtonTop, 68, 12), [this, &list, isCase] {
        const bool jewel =
            GetChosen(list) >= 0 && m_view.m_arrTemplates[GetChosen(list)]->m_nKind != CLabelDim::kDvdPaper;
        EditPaper(list, false, !isCase || jewel);
    });
    AddButton("Create New", DialogUnits(left + 68, kButtonTop, 68, 12), [this, &list] { EditPaper(list, true, true); });
    list.deleteButton =
        AddButton("Delete", DialogUnits(left + 136, kButtonTop, 68, 12), [this, &list] { DeletePaper(list); });
}

void CChangePaperDlg::FillPaperLists()
{
    FillPaperList(m_disc);
    FillPaperList(m_case);
}

// Rebuilds the rows and the selection from the catalogue. Every paper that is not a disc paper
// belongs to the case list. With disc "b" at index 0, a jewel paper at 1 and disc "A" at 2, the
// disc list gets the indices {2, 0}, so row 0 stands for template 2.
void CChangePaperDlg::FillPaperList(PaperList& list)
{
    const auto& templates = m_view.m_arrTemplates;
    list.indices.clear();
    for (int index = 0; index < std::ssize(templates); ++index)
        if ((templates[index]->m_nKind != CLabelDim::kDiscPaper) == list.isCase)
            list.indices.push_back(index);
    // Names are compared in lower case, and papers with equal names keep their catalogue order.
    std::ranges::stable_sort(list.indices, [&](int a, int b) {
        return ToLower(templates[a]->m_strName) < ToLower(templates[b]->m_strName);
    });

    wxArrayString names;
    for (const int index : list.indices)
        names.push_back(AnsiToWx(templates[index]->m_strName));
    list.list->Set(names);
    // The choice is found again by catalogue index, so it follows a paper whose row has changed.
    // Selecting from code sends no wxEVT_LISTBOX, which is why callers redraw the previews
    // themselves.
    const auto found = std::ranges::find(list.indices, list.chosen);
    if (found != list.indices.end())
        list.list->SetSelection(static_cast<int>(found - list.indices.begin()));
    else if (!list.indices.empty())
    {
        list.list->SetSelection(0);
        list.chosen = list.indices.front();
    }
    // The last paper of a list cannot be deleted, so neither list can be emptied from here.
    list.deleteButton->Enable(list.indices.size() > 1);
}

// Turns the selected row into a catalogue index. The result is -1 only for an empty list, so
// callers test it before indexing the catalogue.
int CChangePaperDlg::GetChosen(const PaperList& list) const
{
    const int selection = list.list->GetSelection();
    if (selection >= 0 && selection < std::ssize(list.indices))
        return list.indices[selection];
    return list.indices.empty() ? -1 : list.indices.front();
}

void CChangePaperDlg::OnSelectionChanged(PaperList& list)
{
    list.chosen = GetChosen(list);
    if (list.isCase)
        ShowCasePreviews();
    else
        ShowDiscPreview();
}

void CChangePaperDlg::ShowDiscPreview()
{
    CatchAll(EError::ChangePaperPreview, [this] {
        if (m_disc.chosen >= 0)
            DrawPaperPreview(*m_surfaces[kDiscPreview], *m_view.m_arrTemplates[m_disc.chosen], 1);
        m_previews[kDiscPreview]->SetPicture(m_surfaces[kDiscPreview].get());
    });
}

void CChangePaperDlg::ShowCasePreviews()
{
    CatchAll(EError::ChangePaperCaseList, [this] {
        if (m_case.chosen < 0)
            return;
        const CLabelDim& paper = *m_view.m_arrTemplates[m_case.chosen];
        CCanvas& first = *m_surfaces[kFirstCasePreview];
        CCanvas& second = *m_surfaces[kSecondCasePreview];
        DrawPaperPreview(first, paper, 1);
        // A DVD paper shows sheet 2 in the first place and sheet 1 in the second; the pointers are
        // swapped, not the drawings. OnPreviewClicked has to follow the same order.
        if (paper.m_nKind == CLabelDim::kDvdPaper)
        {
            DrawPaperPreview(second, paper, 2);
            m_previews[kFirstCasePreview]->SetPicture(&second);
            m_previews[kSecondCasePreview]->SetPicture(&first);
            m_pFirstCaseCaption->SetLabel("Case");
            m_pSecondCaseCaption->SetLabel("Booklet");
            return;
        }
        if (paper.m_nBackPage == 3)
        {
            DrawPaperPreview(second, paper, 2);
            m_pFirstCaseCaption->SetLabel("Front Cover");
            m_pSecondCaseCaption->SetLabel("Back Cover");
        }
        else
        {
            // Without a separate back page, the second sheet of a paper shown earlier must be
            // wiped.
            ClearPreview(second);
            m_pFirstCaseCaption->SetLabel("Front & Back Cover");
            m_pSecondCaseCaption->SetLabel("");
        }
        m_previews[kFirstCasePreview]->SetPicture(&first);
        m_previews[kSecondCasePreview]->SetPicture(&second);
    });
}

// Starts from a cleared surface, as it is reused for each paper. PlanPaperPreview fits the sheet
// to the surface and gives the shapes; with an empty sheet only the background remains. The white
// sheet is filled first, since it would cover the outlines.
void CChangePaperDlg::DrawPaperPreview(CCanvas& surface, const CLabelDim& paper, int sheet)
{
    CatchAll(EError::ChangePaperPreview, [&] {
        ClearPreview(surface);
        const CPaperPreviewPlan plan = PlanPaperPreview(paper, sheet, m_view.m_fUnitsPerPixelX,
                                                        m_view.m_fUnitsPerPixelY, surface.GetSize(), kPreviewMargin);
        if (plan.sheet.IsEmpty())
            return;
        surface.FillRect(plan.sheet, kWhite);
        for (const auto& [from, to] : plan.edges)
            surface.DrawLine(from, to, {kBlack});
        for (const CRect& ellipse : plan.ellipses)
            surface.DrawEllipse(ellipse, {kBlack});
        for (const CRect& frame : plan.frames)
            surface.DrawFrame(frame, {kBlack});
        for (const auto& [from, to] : plan.lines)
            surface.DrawLine(from, to, {kBlack});
    });
}

void CChangePaperDlg::ClearPreview(CCanvas& surface)
{
    CatchAll(EError::ChangePaperClearPreview, [&] {
        m_view.TileBackground(surface, surface.GetBounds(), {}, ETileSource::View);
        surface.Draw3dRect(surface.GetBounds(), kShadowColor, kHighlightColor);
        surface.Draw3dRect(surface.GetBounds().Inflated(-1), kDarkShadowColor, kLightColor);
    });
}

// The lists are filled again however the wizard ended, because a save can rename a paper and so
// move its row, or add one.
void CChangePaperDlg::EditPaper(PaperList& list, bool create, bool firstPage)
{
    const int index = GetChosen(list);
    if (index < 0)
        return;
    CAlignWizardDlg wizard(index, create, firstPage, this);
    wizard.DoModal();
    FillPaperLists();
    if (list.isCase)
        ShowCasePreviews();
    else
        ShowDiscPreview();
}

// The first case picture opens sheet 1 of a jewel paper but sheet 2 of a DVD paper, and the second
// picture the other one. The second picture does nothing when front and back share a page, as
// there is no other sheet to edit.
void CChangePaperDlg::OnPreviewClicked(int preview)
{
    if (preview == kDiscPreview)
        return EditPaper(m_disc, false, true);
    const int index = GetChosen(m_case);
    if (index < 0)
        return;
    const CLabelDim& paper = *m_view.m_arrTemplates[index];
    const bool dvd = paper.m_nKind == CLabelDim::kDvdPaper;
    if (preview == kFirstCasePreview)
        EditPaper(m_case, false, !dvd);
    else if (paper.m_nFrontPage != paper.m_nBackPage)
        EditPaper(m_case, false, dvd);
}

void CChangePaperDlg::DeletePaper(PaperList& list)
{
    const int position = list.list->GetSelection();
    if (position < 0 || position >= std::ssize(list.indices) || list.indices.size() < 2)
        return;
    const int index = list.indices[position];
    // This refers to the string inside the template, so it must not be used after DeleteTemplate.
    const std::string& name = m_view.m_arrTemplates[index]->m_strName;
    if (GetApp().ShowMessage(AnsiToWx("Are you sure you want to delete the ''" + name + "'' template?"),
                             kMessageWarning, "Yes`No`") != 1)
        return;

    // Has to be tested before the deletion, while the index still names this paper.
    if (index == m_view.m_nDiscTemplate || index == m_view.m_nCaseTemplate)
        m_bLabelPaperReplaced = true;
    m_view.DeleteTemplate(index);
    // Papers behind the deleted one move down by one index. After deleting index 3, a choice of 5
    // becomes 4 and a choice of 2 stays.
    for (PaperList* each : {&m_disc, &m_case})
        if (each->chosen > index)
            --each->chosen;
    FillPaperLists();
    // The list acted on keeps its place, or goes to its new last item.
    const int kept = std::min<int>(position, list.list->GetCount() - 1);
    list.list->SetSelection(kept);
    list.chosen = GetChosen(list);
    // The deletion is stored here, so cancelling the dialog does not bring the paper back.
    m_view.SaveTemplates();
    if (list.isCase)
        ShowCasePreviews();
    else
        ShowDiscPreview();
}

void CChangePaperDlg::OnOK()
{
    CatchAll(EError::ChangePaperOK, [this] {
        // An empty list falls back to the first paper of its kind in the catalogue, for cases the
        // first jewel paper.
        const int discIndex =
            GetChosen(m_disc) >= 0 ? GetChosen(m_disc) : m_view.GetFirstTemplate(CLabelDim::kDiscPaper);
        const int caseIndex =
            GetChosen(m_case) >= 0 ? GetChosen(m_case) : m_view.GetFirstTemplate(CLabelDim::kJewelPaper);
        const int before = m_view.GetCaseTemplate().m_nKind;
        const int after = m_view.m_arrTemplates.at(caseIndex)->m_nKind;
        // After a completed switch the result is kCancelled, as the new label is already loaded
        // and nothing is left to apply. After a refusal it is kApply only if the label's own paper
        // was deleted, because the label then needs the replacement.
        if (before != after)
        {
            // Nothing is taken over unless the other kind of label is loaded.
            EndDialog(!SwitchCaseType(discIndex, caseIndex) && m_bLabelPaperReplaced ? kApply : kCancelled);
            return;
        }
        m_view.m_nDiscTemplate = discIndex;
        m_view.m_nCaseTemplate = caseIndex;
        m_view.SaveTemplates();
        EndDialog(kApply);
    });
}

// Changes nothing in the view until every question is answered, so a refusal leaves both paper
// choices as they were.
bool CChangePaperDlg::SwitchCaseType(int discIndex, int caseIndex)
{
    const bool toDvd = m_view.m_arrTemplates.at(caseIndex)->m_nKind == CLabelDim::kDvdPaper;
    const char* question = toDvd ? "You have switched to a DVD case template.\r\n"
                                   "The default DVD case label will now be loaded.\r\n "
                                 : "You have switched to a jewel case template.\r\n"
                                   "The default jewel case label will now be loaded.\r\n ";
    const int answer = GetApp().ShowMessage(question, kMessageInformation, "OK`Cancel`");
    if (answer != 1 && answer != 4)
        return false;
    COrvelleDoc& document = m_frame.GetActiveDocument();
    // A document that is still modified after SaveModified also stops the switch, so unsaved
    // changes are not replaced by the default label.
    if (!document.SaveModified() || document.IsModified())
        return false;
    m_view.m_nDiscTemplate = discIndex;
    m_view.m_nCaseTemplate = caseIndex;
    m_view.SaveTemplates();
    // The new label keeps the present one's single or double disc form; only the case type
    // changes.
    document.LoadDefaultTemplate({.doubleDisc = m_view.IsDoubleDisc(), .dvd = toDvd});
    return true;
}

void CChangePaperDlg::OnCancel()
{
    CatchAll(EError::ChangePaperCancel, [this] { EndDialog(m_bLabelPaperReplaced ? kApply : kCancelled); });
}
