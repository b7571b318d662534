#pragma once

#include "app/LabelDim.h"
#include "app/TemplateFile.h"

#include <optional>
#include <string>
#include <string_view>

// The rules by which the paper editor changes a template: each change leaves the covers or discs on the sheet and
// the discs' holes inside them.

/// The six values that the editor's fields show.
enum class EPaperValue
{
    Left1,
    Top1,
    Left2,
    Top2,
    Width1,  ///< the outer diameter of both discs
    Height1, ///< the hole's diameter of both discs
};

/// The name of a value, as the editor's rules call it ("left1" ...); empty for none.
std::optional<EPaperValue> FindPaperValue(std::string_view key);

/// The smallest and largest outer diameter of a disc, its smallest hole, and how much smaller than the disc the hole
/// is at least.
inline constexpr int kMinDiscDiameter = 1062;
inline constexpr int kMaxDiscDiameter = 5000;
inline constexpr int kMinHoleDiameter = 562;
inline constexpr int kHoleMargin = 500;

/// The carrier sheet of a CD/DVD printer, on which the disc's place is given.
inline constexpr CSize kDiscCarrier{8500, 11000};

/// The value as the field shows it. On CD/DVD printer paper the first disc's place is its place on the carrier.
int GetPaperValue(const CLabelDim& paper, EPaperValue value);
/// Sets it; the diameters are set for both discs, and on CD/DVD printer paper a new diameter centres them again.
void SetPaperValue(CLabelDim& paper, EPaperValue value, int to);

/// Brings one value back within its sheet or its limits. `page1` says whether the template's first page is the one
/// being edited. True when the value changed.
bool ClampPaperValue(CLabelDim& paper, EPaperValue value, bool page1);
/// All of them, after a change of paper, orientation or pages. True when any changed.
bool ClampPaperValues(CLabelDim& paper, bool page1);

/// Whether a template has a second page to edit: a case paper whose back cover has its own sheet.
bool IsTwoPagePaper(const CLabelDim& paper);
/// The page that the editor starts on: the caller's wish, where the template has that page.
bool StartsOnFirstPage(const CLabelDim& paper, bool wantsFirstPage);
/// The sheet of the page being edited; for CD/DVD printer paper the carrier.
CSize GetEditedPageSize(const CLabelDim& paper, bool page1);

/// The paper size list's items.
enum EPaperChoice : int
{
    kPaperLetter = 0,
    kPaperA4 = 1,
    kPaperDiscPrinter = 2,
};
int GetPaperChoice(const CLabelDim& paper, bool page1);
/// The page being edited takes a paper in its orientation. A disc template going onto CD/DVD printer paper keeps
/// its discs' places for going back.
void ChoosePaper(CLabelDim& paper, int choice, bool page1);
void ChooseOrientation(CLabelDim& paper, bool landscape, bool page1);
/// Front and back cover on one sheet, or each on its own. False when nothing changed. The first page is then the one
/// to edit.
bool ChoosePageCount(CLabelDim& paper, bool twoPages, bool metric);
void ChooseFolded(CLabelDim& paper, bool folded);
/// A portrait first page has no room for a folded booklet.
void UnfoldOnPortrait(CLabelDim& paper);

/// "Custom Jewel Case 8" after "Custom Jewel Case 7".
std::string MakeNewTemplateName(const CTemplateFile::Templates& templates, int kind);
/// A name that Save accepts: not blank, and no other template's (`ownIndex` is the edited one's, -1 for a new one).
bool IsUsableTemplateName(const CTemplateFile::Templates& templates, std::string_view name, int ownIndex);
