/*
 * Switches between three option pages that share one area below a strip of tabs, and renders the
 * sheet pictures they show. The tab texts carry the logic: they depend on the case type and the
 * disc paper, OnSelChange derives the page from them, and DrawSheetPreview derives the disc.
 * CreatePages has to run before the page getters are used, because the constructor leaves the
 * pages null.
 */
#include "dialogs/PrintTabCtrl.h"

#include "canvas/OrvelleView.h"
#include "controls/DialogUnits.h"
#include "controls/OwnerTabCtrl.h"
#include "dialogs/PrintCoverPage.h"
#include "dialogs/PrintDiscPage.h"
#include "dialogs/PrintDlg.h"
#include "platform/Canvas.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <cairo.h>
#include <wx/dcclient.h>

namespace
{
constexpr int kTabHeight = DialogUnits(0, 14).cy;
constexpr int kTabWidth = DialogUnits(44, 0).cx;
constexpr COLORREF kPaperGrey = MakeColor(0x80, 0x80, 0x80);

// The disc part has one tab or two, and all three texts lead to the disc page.
bool IsDiscTab(const std::string& text)
{
    return text == "Disc" || text == "Disc 1" || text == "Disc 2";
}
} // namespace

CPrintTabCtrl::CPrintTabCtrl(CPrintDlg& dialog) : wxPanel(&dialog), m_dialog(dialog)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC paint(this);
        CDC dc(paint);
        GetView().TileBackground(dc, CRect::At({}, FromWx(GetClientSize())));
    });
}

COrvelleView& CPrintTabCtrl::GetView() const
{
    return m_dialog.GetView();
}

void CPrintTabCtrl::CreatePages()
{
    CatchAll(EError::PrintTabCreatePages, [&] {
        // The pages come before AddTabs, which takes the disc paper from the disc page once that
        // exists.
        m_pDiscPage = new CPrintDiscPage(*this);
        m_pFrontPage = new CPrintFrontPage(*this);
        m_pBackPage = new CPrintBackPage(*this);
        for (CPrintPage* page : {static_cast<CPrintPage*>(m_pDiscPage), static_cast<CPrintPage*>(m_pFrontPage),
                                 static_cast<CPrintPage*>(m_pBackPage)})
        {
            // The pages lie on top of each other below the strip and stay hidden until OnSelChange
            // shows one.
            page->Move(0, kTabHeight);
            page->SetSize(GetClientSize().x, GetClientSize().y - kTabHeight);
            page->Hide();
        }
        AddTabs();

        const COrvelleView& view = GetView();
        const std::string& side = view.m_strCurrentSide;
        const bool dvd = view.m_strCaseType == CaseType::Dvd;
        // Index 2 is the first disc tab in each set of tabs. A DVD case has "Case", the back,
        // before "Booklet", the front, so the two cover indices swap: the front is tab 1 there and
        // tab 0 otherwise.
        int selected = 2;
        if (side == Side::Front)
            selected = dvd ? 1 : 0;
        else if (side == Side::Back)
            selected = dvd ? 0 : 1;
        else if (side == Side::Disc2 && m_arrTabTexts.size() == 4)
            selected = 3;
        SelectTab(selected);
    });
}

void CPrintTabCtrl::AddTabs()
{
    // The strip is made once; later calls only replace its texts.
    if (!m_pTabs)
    {
        m_pTabs = new CColorTabCtrl(this, CRect::At({}, {GetClientSize().x, kTabHeight}), kTabWidth);
        m_pTabs->SetOnSelChange([this](int index) { SelectTab(index); });
    }

    const COrvelleView& view = GetView();
    m_arrTabTexts = view.m_strCaseType == CaseType::Dvd ? std::vector<std::string>{"Case", "Booklet"}
                                                        : std::vector<std::string>{"Front", "Back"};
    const bool carrier = view.m_arrTemplates.at(GetChosenTemplate(true))->IsDiscPrinterPaper();
    // Two disc tabs need both printer paper for discs and a label with two discs; otherwise one
    // tab stands for the disc sheet.
    if (carrier && view.IsDoubleDisc())
    {
        m_arrTabTexts.push_back("Disc 1");
        m_arrTabTexts.push_back("Disc 2");
    }
    else
        m_arrTabTexts.push_back("Disc");
    m_pTabs->SetTabs(m_arrTabTexts);
}

void CPrintTabCtrl::RebuildTabs()
{
    CatchAll(EError::RebuildTabs, [&] {
        AddTabs();
        // The index is set directly and not through SelectTab, so no page is shown or redrawn
        // here.
        m_nSelected = 2;
        m_pTabs->SetCurSel(m_nSelected);
    });
}

void CPrintTabCtrl::SelectTab(int index)
{
    if (index < 0 || index >= std::ssize(m_arrTabTexts))
        return;
    // Set before OnSelChange, because that method and DrawSheetPreview both read the selected tab.
    m_nSelected = index;
    m_pTabs->SetCurSel(index);
    OnSelChange();
}

std::string CPrintTabCtrl::GetSelectedTab() const
{
    return m_nSelected < std::ssize(m_arrTabTexts) ? m_arrTabTexts[m_nSelected] : std::string();
}

void CPrintTabCtrl::OnSelChange()
{
    CatchAll(EError::PrintTabSelChange, [&] {
        const std::string tab = GetSelectedTab();
        const bool front = tab == "Front" || tab == "Booklet";
        const bool back = tab == "Back" || tab == "Case";
        const bool disc = IsDiscTab(tab);
        // A picture is drawn when its page is first shown and then kept; redraw forces a new one.
        const auto show = [&](CPrintPage& page, bool shown, bool redraw) {
            page.Show(shown);
            if (shown && (redraw || !page.HasPreviewBitmap()))
                DrawSheetPreview(page.GetKind());
        };
        // All three pages go through show on each change, since this is also what hides the page
        // of the tab just left.
        show(*m_pFrontPage, front, false);
        show(*m_pBackPage, back, false);
        // Each disc tab of CD/DVD printer paper shows only its own disc.
        show(*m_pDiscPage, disc, tab != "Disc");
    });
}

CPrintPage& CPrintTabCtrl::GetPage(const std::string& kind) const
{
    if (kind == "front")
        return *m_pFrontPage;
    if (kind == "back")
        return *m_pBackPage;
    return *m_pDiscPage;
}

// Until the pages exist, the view's current templates answer. The back page answers for the front
// cover as well, since one case paper holds both.
int CPrintTabCtrl::GetChosenTemplate(bool disc) const
{
    const COrvelleView& view = GetView();
    if (disc)
        return m_pDiscPage ? m_pDiscPage->GetChosenTemplate() : view.m_nDiscTemplate;
    return m_pBackPage ? m_pBackPage->GetChosenTemplate() : view.m_nCaseTemplate;
}

void CPrintTabCtrl::DrawSheetPreview(const std::string& kind)
{
    CatchAll(EError::DrawSheetPreview, [&] {
        COrvelleView& view = GetView();
        // Without a front object there is nothing to draw, and the page keeps the picture it has.
        if (!view.FindObject(Side::Front))
            return;
        CPrintPage& page = GetPage(kind);
        const CLabelDim& paper = *view.m_arrTemplates.at(page.GetChosenTemplate());
        // The disc is sheet 1. A cover is on sheet 3 if the paper puts it there and on sheet 2 for
        // any other value.
        int sheet = 1;
        if (kind == "front")
            sheet = paper.m_nFrontPage == 3 ? 3 : 2;
        else if (kind == "back")
            sheet = paper.m_nBackPage == 3 ? 3 : 2;
        const CSize size = view.GetPageSize(std::to_string(sheet));
        const int box = page.GetPreviewBox();
        // A box of 2 pixels would make the division below divide by zero.
        if (size.cx <= 0 || size.cy <= 0 || box <= 2)
            return;

        // The longer side fills the box less a pixel of frame on each edge: 4750 units in a box of
        // 184 give 4750 / 182, about 26.1 units per pixel.
        const double scale = static_cast<double>(std::max(size.cx, size.cy)) / (box - 2);
        const CSize scaled{static_cast<int>(size.cx / scale), static_cast<int>(size.cy / scale)};
        auto canvas = CCanvas::Create({scaled.cx + 2, scaled.cy + 2});
        if (!canvas)
            return;
        canvas->FillRect(canvas->GetBounds(), kPaperGrey);
        canvas->DrawFrame(canvas->GetBounds(), {});
        {
            const CDC::CSavedState saved(*canvas);
            // The order matters: the origin moves inside the frame and the clip is set while
            // coordinates are still pixels. After cairo_scale the same numbers would be taken as
            // label units.
            canvas->MoveOrigin({1, 1});
            canvas->IntersectClip(CRect::At({}, scaled));
            cairo_scale(canvas->GetContext(), 1 / scale, 1 / scale);
            const std::string tab = GetSelectedTab();
            // The last argument limits the picture to disc 1 or 2; under any other tab it is 0.
            view.DrawSheetPicture(*canvas, sheet, tab == "Disc 1" ? 1 : tab == "Disc 2" ? 2 : 0);
        }
        page.SetPreviewBitmap(wxBitmap(canvas->ToImage()), scale);
    });
}
