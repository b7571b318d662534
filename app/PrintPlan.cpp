/*
 * Works out which sheets a print job holds, on what paper each goes and how the sheets split into
 * printer jobs. MakePrintPlan turns the ticked labels into a page range, and GetSheets expands it
 * into sheet numbers through GetPrintedSheet. SplitIntoRuns then groups neighbouring papers of the
 * kind that GetSheetPaper describes.
 */
#include "app/PrintPlan.h"

#include "app/LabelModel.h"
#include "platform/Paper.h"

namespace
{
constexpr int kDiscSheet = 1;
constexpr int kFirstCaseSheet = 2;
constexpr int kSecondCaseSheet = 3;
constexpr int kUnitsPerCalibrationStep = 25;
} // namespace

CPrintPlan MakePrintPlan(const CPrintChoice& choice)
{
    const bool discs = choice.disc1 || (choice.doubleDisc && choice.disc2);
    CPrintPlan plan;
    // Assigned from the highest sheet to the lowest, so the lowest ticked one wins; the end of the
    // range below is set in the opposite order.
    if (choice.back)
        plan.from = choice.backPage;
    if (choice.front)
        plan.from = kFirstCaseSheet;
    if (discs)
        plan.from = kDiscSheet;

    if (discs)
        plan.to = kDiscSheet;
    if (choice.front)
        plan.to = kFirstCaseSheet;
    if (choice.back)
        plan.to = choice.backPage;

    // Discs and a back cover on sheet 3 without the front would leave a gap at sheet 2. The range
    // is closed to pages 1 and 2, and page 2 stands for sheet 3: two copies print 1, 3, 1, 3 and
    // the total is 4.
    if (plan.from == kDiscSheet && plan.to == kSecondCaseSheet && !choice.front)
    {
        plan.to = kFirstCaseSheet;
        plan.skipPage2 = true;
    }
    if (plan.from != 0)
        plan.total = std::max(choice.copies, 0) * (plan.to - plan.from + 1);
    return plan;
}

std::vector<int> CPrintPlan::GetSheets(int copies) const
{
    std::vector<int> sheets;
    if (from == 0)
        return sheets;
    for (int copy = 0; copy < copies; ++copy)
        for (int page = from; page <= to; ++page)
            sheets.push_back(GetPrintedSheet(page, skipPage2, false));
    return sheets;
}

int GetPrintedSheet(int jobPage, bool skipPage2, bool preview)
{
    // A preview keeps the page number as it is, even when page 2 is skipped.
    return skipPage2 && jobPage == kFirstCaseSheet && !preview ? kSecondCaseSheet : jobPage;
}

CSheetPaper GetSheetPaper(const CLabelModel& model, int sheet, bool preview)
{
    const char* page = sheet == kDiscSheet        ? PageNumber::Discs
                       : sheet == kFirstCaseSheet ? PageNumber::FirstCase
                                                  : PageNumber::SecondCase;
    CSheetPaper result;
    result.label = model.GetPageSize(page);
    const bool carrier = sheet == kDiscSheet && result.label.cy == CLabelDim::kDiscPrinterPageHeight;
    // Replaced before the orientation and paper are chosen, so both follow the Letter sheet and
    // not the small disc paper.
    if (carrier && !preview)
        result.label = kLetterPaper;
    result.landscape = result.label.cx >= result.label.cy;

    // A4 unless a side of the label equals the long side of Letter. Both sides are compared
    // because the label may lie either way.
    CSize portrait = kA4Paper;
    if (carrier && preview)
        portrait = {std::min(result.label.cx, result.label.cy), std::max(result.label.cx, result.label.cy)};
    else if (result.label.cx == kLetterPaper.cy || result.label.cy == kLetterPaper.cy)
        portrait = kLetterPaper;
    result.paper = result.landscape ? CSize{portrait.cy, portrait.cx} : portrait;
    return result;
}

std::vector<CPrintRun> SplitIntoRuns(const std::vector<CSheetPaper>& papers)
{
    std::vector<CPrintRun> runs;
    for (std::size_t index = 0; index < papers.size(); ++index)
    {
        const CSheetPaper& paper = papers[index];
        if (!runs.empty())
        {
            // Comparing with the first sheet of the run is enough, since its others equal that
            // one. Two A4 portrait sheets and a landscape one give {0, 2} and {2, 1}.
            const CSheetPaper& last = papers[runs.back().first];
            if (last.paper == paper.paper && last.landscape == paper.landscape)
            {
                ++runs.back().count;
                continue;
            }
        }
        runs.push_back({index, 1});
    }
    return runs;
}

CPoint GetCalibrationShift(CPoint steps, bool landscape)
{
    const CPoint shift{steps.x * kUnitsPerCalibrationStep, steps.y * kUnitsPerCalibrationStep};
    // The shift turns by a quarter with the sheet: steps (1, 2) give (25, 50) in portrait and (50,
    // -25) in landscape.
    return landscape ? CPoint{shift.y, -shift.x} : shift;
}
