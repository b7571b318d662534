#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <vector>

class CLabelModel;

/// Which labels the user ticked, and what the case paper makes of them.
struct CPrintChoice
{
    bool front = false;
    bool back = false;
    bool disc1 = false;
    /// Counts only for a label with two discs.
    bool disc2 = false;
    bool doubleDisc = false;
    /// The sheet of the back cover: 2 when it shares the front cover's, else 3.
    int backPage = 3;
    int copies = 1;
};

/// The pages of a print job. The job always numbers the disc sheet 1 and the case sheets 2 and 3.
struct CPrintPlan
{
    /// 0 when nothing is ticked.
    int from = 0;
    int to = 0;
    /// The job's page 2 is the case template's second sheet.
    bool skipPage2 = false;
    int total = 0;

    /// The sheets in printing order, each as often as the copies ask, the copies one after another.
    std::vector<int> GetSheets(int copies) const;
};

CPrintPlan MakePrintPlan(const CPrintChoice& choice);

/// The sheet that a page of the job prints.
int GetPrintedSheet(int jobPage, bool skipPage2, bool preview);

/// The paper on which a sheet prints, in label units, with its long side where the template has it.
struct CSheetPaper
{
    /// The part of the label that the sheet shows.
    CSize label;
    /// The paper that goes into the printer, turned as it prints.
    CSize paper;
    bool landscape = false;
};

/// A sheet of CD/DVD printer paper prints on the carrier's Letter sheet but previews on its own small paper.
CSheetPaper GetSheetPaper(const CLabelModel& model, int sheet, bool preview);

/// Printed sheets that follow each other on the same paper, turned the same way: a printer takes one paper for a
/// whole job, so they make one job.
struct CPrintRun
{
    std::size_t first = 0;
    std::size_t count = 0;

    friend bool operator==(const CPrintRun&, const CPrintRun&) = default;
};

/// The jobs of a print, in printing order.
std::vector<CPrintRun> SplitIntoRuns(const std::vector<CSheetPaper>& papers);

/// How far the calibration moves the print on a sheet, in label units, one step being 25.
CPoint GetCalibrationShift(CPoint steps, bool landscape);
