/*
 * Holds the arithmetic behind the paper editor: reading, setting and limiting the places and sizes
 * in a CLabelDim, and switching its paper, orientation, page count and fold. The functions keep no
 * state of their own; they change the paper passed in, and the Choose functions finish by clamping
 * it. For discs, width is the outer diameter and height the hole's. On disc printer paper,
 * m_arrRects[0] holds the first disc's place on the carrier, while m_first and m_second hold the
 * centred places on the page. The last two functions number and check template names.
 */
#include "app/PaperEditing.h"

#include "platform/Paper.h"
#include "platform/Strings.h"

#include <algorithm>
#include <array>
#include <limits>

namespace
{
struct NamedValue
{
    std::string_view key;
    EPaperValue value;
};

constexpr std::array<NamedValue, 6> kValueNames{{
    {"left1", EPaperValue::Left1},
    {"top1", EPaperValue::Top1},
    {"left2", EPaperValue::Left2},
    {"top2", EPaperValue::Top2},
    {"width1", EPaperValue::Width1},
    {"height1", EPaperValue::Height1},
}};

bool IsDisc(const CLabelDim& paper)
{
    return paper.m_nKind == CLabelDim::kDiscPaper;
}

bool IsPrinterDisc(const CLabelDim& paper)
{
    return IsDisc(paper) && paper.IsDiscPrinterPaper();
}

/// The sheet that the second cover or disc lies on.
CSize GetSecondItemPage(const CLabelDim& paper)
{
    return IsTwoPagePaper(paper) ? paper.m_sizePage2 : paper.m_sizePage1;
}

/// The rule of the fields: below 0 goes to 0, past the limit to the limit.
bool ClampPosition(CLabelDim& paper, EPaperValue value, int limit)
{
    // Goes through GetPaperValue and SetPaperValue, so on disc printer paper it is the place on
    // the carrier that gets limited.
    const int before = GetPaperValue(paper, value);
    int after = before < 0 ? 0 : before;
    // The upper limit is applied last and therefore wins if it is below 0. An item 9000 wide on a
    // sheet of 8500 has a limit of -500 and ends at -500.
    if (after > limit)
        after = limit;
    SetPaperValue(paper, value, after);
    return after != before;
}

void CentreDiscs(CLabelDim& paper)
{
    // The width serves for both directions because it is the diameter. On a page of 5000 by 5000,
    // a disc of 4600 is placed at 200, 200, and both discs get the same place.
    const int x = (paper.m_sizePage1.cx - paper.m_first.width) / 2;
    const int y = (paper.m_sizePage1.cy - paper.m_first.width) / 2;
    paper.m_first.x = paper.m_second.x = x;
    paper.m_first.y = paper.m_second.y = y;
}

CSize Oriented(CSize portrait, bool landscape)
{
    // Expects the size in portrait; given a landscape size, it would turn it the wrong way.
    return landscape ? CSize{portrait.cy, portrait.cx} : portrait;
}

CSize& EditedPage(CLabelDim& paper, bool page1)
{
    return page1 ? paper.m_sizePage1 : paper.m_sizePage2;
}
} // namespace

std::optional<EPaperValue> FindPaperValue(std::string_view key)
{
    const auto found = std::ranges::find(kValueNames, key, &NamedValue::key);
    // The match is exact, including case, so "Left1" finds nothing.
    if (found == kValueNames.end())
        return std::nullopt;
    return found->value;
}

int GetPaperValue(const CLabelDim& paper, EPaperValue value)
{
    switch (value)
    {
    case EPaperValue::Left1:
        // The centred m_first.x follows from the diameter alone, so the field shows the carrier
        // place, which the user can change.
        return IsPrinterDisc(paper) ? paper.m_arrRects[0].left : paper.m_first.x;
    case EPaperValue::Top1:
        return IsPrinterDisc(paper) ? paper.m_arrRects[0].top : paper.m_first.y;
    case EPaperValue::Left2:
        return paper.m_second.x;
    case EPaperValue::Top2:
        return paper.m_second.y;
    case EPaperValue::Width1:
        return paper.m_first.width;
    case EPaperValue::Height1:
        return paper.m_first.height;
    }
    return 0;
}

void SetPaperValue(CLabelDim& paper, EPaperValue value, int to)
{
    switch (value)
    {
    case EPaperValue::Left1:
        (IsPrinterDisc(paper) ? paper.m_arrRects[0].left : paper.m_first.x) = to;
        break;
    case EPaperValue::Top1:
        (IsPrinterDisc(paper) ? paper.m_arrRects[0].top : paper.m_first.y) = to;
        break;
    case EPaperValue::Left2:
        paper.m_second.x = to;
        break;
    case EPaperValue::Top2:
        paper.m_second.y = to;
        break;
    case EPaperValue::Width1:
        // Both items share one size, so the second is written too. On disc printer paper the
        // centred places depend on the diameter and have to be worked out again.
        paper.m_first.width = paper.m_second.width = to;
        if (IsPrinterDisc(paper))
            CentreDiscs(paper);
        break;
    case EPaperValue::Height1:
        paper.m_first.height = paper.m_second.height = to;
        break;
    }
}

bool ClampPaperValue(CLabelDim& paper, EPaperValue value, [[maybe_unused]] bool page1)
{
    const bool disc = IsDisc(paper);
    // The first disc is limited by the sheet that its place refers to. On the carrier, a disc of
    // 4600 may go as far as 8500 - 4600 = 3900 across and 11000 - 4600 = 6400 down.
    const CSize first = IsPrinterDisc(paper) ? kDiscCarrier : paper.m_sizePage1;
    switch (value)
    {
    case EPaperValue::Left1:
        return ClampPosition(paper, value, first.cx - paper.m_first.width);
    case EPaperValue::Top1:
        // A disc needs its diameter downwards as well; its height is only the hole and would let
        // the disc run off the sheet.
        return ClampPosition(paper, value, first.cy - (disc ? paper.m_first.width : paper.m_first.height));
    case EPaperValue::Left2:
        return ClampPosition(paper, value,
                             (disc ? paper.m_sizePage1 : GetSecondItemPage(paper)).cx - paper.m_second.width);
    case EPaperValue::Top2:
        return ClampPosition(paper, value,
                             disc ? paper.m_sizePage1.cy - paper.m_second.width
                                  : GetSecondItemPage(paper).cy - paper.m_second.height);
    case EPaperValue::Width1:
    case EPaperValue::Height1:
        // Cover sizes have no limits here, only discs do.
        if (!disc)
            return false;
        {
            const int width = paper.m_first.width;
            const int height = paper.m_first.height;
            const int clampedWidth = std::clamp(width, kMinDiscDiameter, kMaxDiscDiameter);
            // The hole is held inside the disc whichever diameter changed.
            const int clampedHeight = std::clamp(height, kMinHoleDiameter, clampedWidth - kHoleMargin);
            // Also writes when only the second disc differs, which brings it into line with the
            // first. The result does not report that case.
            if (clampedWidth != width || paper.m_second.width != clampedWidth)
                SetPaperValue(paper, EPaperValue::Width1, clampedWidth);
            if (clampedHeight != height || paper.m_second.height != clampedHeight)
                SetPaperValue(paper, EPaperValue::Height1, clampedHeight);
            return clampedWidth != width || clampedHeight != height;
        }
    }
    return false;
}

bool ClampPaperValues(CLabelDim& paper, bool page1)
{
    bool changed = false;
    // Sizes come first because the limits of the places are worked out from them. The |= evaluates
    // each call, so one change does not stop the remaining values from being checked.
    for (const EPaperValue value : {EPaperValue::Width1, EPaperValue::Height1, EPaperValue::Left1, EPaperValue::Top1,
                                    EPaperValue::Left2, EPaperValue::Top2})
        changed |= ClampPaperValue(paper, value, page1);
    return changed;
}

bool IsTwoPagePaper(const CLabelDim& paper)
{
    // Discs are ruled out whatever their page numbers say, so callers can treat them as one page.
    return !IsDisc(paper) && paper.m_nFrontPage != paper.m_nBackPage;
}

bool StartsOnFirstPage(const CLabelDim& paper, bool wantsFirstPage)
{
    return !IsTwoPagePaper(paper) || wantsFirstPage;
}

CSize GetEditedPageSize(const CLabelDim& paper, bool page1)
{
    if (IsPrinterDisc(paper))
        return kDiscCarrier;
    return page1 || !IsTwoPagePaper(paper) ? paper.m_sizePage1 : paper.m_sizePage2;
}

int GetPaperChoice(const CLabelDim& paper, bool page1)
{
    if (IsPrinterDisc(paper))
        return kPaperDiscPrinter;
    const CSize size = page1 || !IsTwoPagePaper(paper) ? paper.m_sizePage1 : paper.m_sizePage2;
    // The long side decides, in either orientation, and whatever does not match Letter is reported
    // as A4.
    return size.cx == kLetterPaper.cy || size.cy == kLetterPaper.cy ? kPaperLetter : kPaperA4;
}

void ChoosePaper(CLabelDim& paper, int choice, bool page1)
{
    // On a paper without a second page the first is edited, whatever the caller asked for.
    page1 = page1 || !IsTwoPagePaper(paper);
    if (!IsDisc(paper))
    {
        CSize& size = EditedPage(paper, page1);
        // The old size is read for its orientation before it is overwritten; a square sheet counts
        // as landscape. Any choice but Letter gives A4 here.
        size = Oriented(choice == kPaperLetter ? kLetterPaper : kA4Paper, size.cx >= size.cy);
    }
    else if (choice == kPaperDiscPrinter)
    {
        // Choosing the printer paper again must do nothing, or the centred places would overwrite
        // the ones kept in m_arrRects.
        if (!paper.IsDiscPrinterPaper())
        {
            // The kept place doubles as the place on the carrier, so the first disc starts there
            // where it lay on the sheet, subject to the clamping below.
            paper.m_arrRects[0].left = paper.m_first.x;
            paper.m_arrRects[0].top = paper.m_first.y;
            paper.m_arrRects[1].left = paper.m_second.x;
            paper.m_arrRects[1].top = paper.m_second.y;
            // CentreDiscs reads the page size, so the square page has to be set before it.
            paper.m_sizePage1 = {CLabelDim::kDiscPrinterPageHeight, CLabelDim::kDiscPrinterPageHeight};
            CentreDiscs(paper);
        }
    }
    else
    {
        if (paper.IsDiscPrinterPaper())
        {
            // Moves made on the carrier come back with the first disc, since left1 and top1 were
            // changed in m_arrRects[0]. The second disc returns to the place it had before.
            paper.m_first.x = paper.m_arrRects[0].left;
            paper.m_first.y = paper.m_arrRects[0].top;
            paper.m_second.x = paper.m_arrRects[1].left;
            paper.m_second.y = paper.m_arrRects[1].top;
            paper.m_arrRects[0] = paper.m_arrRects[1] = {};
        }
        paper.m_sizePage1 = choice == kPaperLetter ? kLetterPaper : kA4Paper;
    }
    ClampPaperValues(paper, page1);
}

void ChooseOrientation(CLabelDim& paper, bool landscape, bool page1)
{
    page1 = page1 || !IsTwoPagePaper(paper);
    // Has to be read before the size is replaced below, as it is derived from that size.
    const int choice = GetPaperChoice(paper, page1);
    CSize& size = EditedPage(paper, page1);
    size = Oriented(choice == kPaperLetter ? kLetterPaper : kA4Paper, landscape);
    // Unfolding halves the first cover's width, so it comes before the clamping that uses this
    // width.
    UnfoldOnPortrait(paper);
    ClampPaperValues(paper, page1);
}

bool ChoosePageCount(CLabelDim& paper, bool twoPages, bool metric)
{
    // A back page of 3 stands for two sheets. Asking for the state already there returns before
    // the places are reset.
    if (IsDisc(paper) || twoPages == (paper.m_nBackPage == 3))
        return false;
    if (twoPages)
    {
        paper.m_nBackPage = 3;
        // The metric flag picks only the new second sheet; the first keeps its paper and is merely
        // turned at the end.
        paper.m_sizePage2 = metric ? kA4Paper : kLetterPaper;
        // Precedes the new places because it clamps left1 itself, from the place that is about to
        // be replaced.
        ChooseFolded(paper, true);
        paper.m_first.x = 800;
        paper.m_first.y = 800;
        paper.m_second.x = 1300;
        paper.m_second.y = 600;
    }
    else
    {
        paper.m_nBackPage = 2;
        paper.m_sizePage2 = paper.m_sizePage1;
        paper.m_first.x = 1870;
        paper.m_first.y = 600;
        paper.m_second.x = 1300;
        paper.m_second.y = 5750;
    }
    // Two sheets make the first page landscape, which leaves the booklet folded. One sheet makes
    // it portrait, which unfolds the booklet again, and both ways end with the places clamped.
    ChooseOrientation(paper, twoPages, true);
    return true;
}

void ChooseFolded(CLabelDim& paper, bool folded)
{
    // The flag is checked so that a repeated call does not double the width again: 4700 becomes
    // 9400 once. Only the first cover changes; the second keeps its width.
    if (folded && !paper.m_nFolded)
    {
        paper.m_nFolded = 1;
        paper.m_first.width *= 2;
    }
    else if (!folded && paper.m_nFolded)
    {
        paper.m_nFolded = 0;
        paper.m_first.width /= 2;
    }
    ClampPaperValue(paper, EPaperValue::Left1, true);
}

void UnfoldOnPortrait(CLabelDim& paper)
{
    // Looks at the first page even when the second is being edited. It does not clamp, which is
    // left to the caller.
    if (!IsDisc(paper) && paper.m_sizePage1.cx < paper.m_sizePage1.cy && paper.m_nFolded)
    {
        paper.m_nFolded = 0;
        paper.m_first.width /= 2;
    }
}

std::string MakeNewTemplateName(const CTemplateFile::Templates& templates, int kind)
{
    const std::string prefix = kind == CLabelDim::kDiscPaper    ? "Custom Disc Label"
                               : kind == CLabelDim::kJewelPaper ? "Custom Jewel Case"
                                                                : "Custom DVD Case";
    long long largest = 0;
    // Gaps are not filled: with numbers 2 and 7 in use the next is 8. With no numbered name the
    // count starts at 1.
    for (const auto& paper : templates)
        if (paper && paper->m_strName.starts_with(prefix))
            largest = std::max<long long>(largest, ParseInt(Mid(paper->m_strName, prefix.size())));
    // The cap keeps the new number within the range of int after 1 is added.
    largest = std::min<long long>(largest, std::numeric_limits<int>::max() - 1);
    return prefix + " " + std::to_string(largest + 1);
}

bool IsUsableTemplateName(const CTemplateFile::Templates& templates, std::string_view name, int ownIndex)
{
    if (Trim(name).empty())
        return false;
    for (int index = 0; index < std::ssize(templates); ++index)
        if (index != ownIndex && templates[index]->m_strName == name)
            return false;
    return true;
}
