/*
 * Keeps the list of paper templates and lays the label out on the chosen ones. Loading merges the
 * two catalogue files, fills an empty list from the built-in table and makes sure that the disc
 * index and the case index each name a template of a fitting kind. The rest of the code relies on
 * those two indexes being valid. Applying a template first settles which case paper is in use,
 * then sizes the pages, then moves the covers, since each stage reads what the one before has set.
 */
#include "app/LabelModel.h"

#include "app/SettingNames.h"
#include "platform/CatchAll.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Paper.h"
#include "platform/ScopedValue.h"
#include "platform/Strings.h"

#include <set>

namespace
{
constexpr char kCatalogueFile[] = "labels.ini";
/// Further templates, taken into the catalogue once.
constexpr char kAdditionsFile[] = "labels2.ini";

constexpr CSize kPortrait = kLetterPaper;
constexpr CSize kLandscape{kLetterPaper.cy, kLetterPaper.cx};

struct BuiltInPaper
{
    std::string_view kindName;
    int kind;
    const char* name;
    // For a case paper, page1 is the size of the label's page 2 and page2 that of its page 3. A
    // disc paper uses only page1, for the label's page 1.
    CSize page1;
    CSize page2;
    CLabelDim::Place first;
    CLabelDim::Place second;
    int tabWidth;
};

// clang-format off
constexpr BuiltInPaper kBuiltInPapers[] = {
    {"Disc", CLabelDim::kDiscPaper, "(CD/DVD Disc Label - Generic)",
     kPortrait, {}, {1938, 688, 4625, 1600}, {1938, 5688, 4625, 1600}, 0},
    {"Jewel", CLabelDim::kJewelPaper, "(CD Jewel Case - Plain Paper)",
     kLandscape, kPortrait, {800, 800, 9520, 4760}, {1300, 600, 5910, 4650}, 250},
    {"DVD", CLabelDim::kDvdPaper, "(DVD Case - Plain Paper)",
     kLandscape, kLandscape, {775, 746, 9449, 7008}, {145, 647, 10727, 7191}, 5079},
    {"DVD Slim", CLabelDim::kDvdPaper, "(DVD Slim Case - Plain Paper)",
     kLandscape, kLandscape, {775, 746, 9449, 7008}, {283, 647, 10433, 7191}, 5079},
};
// clang-format on

void AppendUnknownTemplates(CTemplateFile::Templates& catalogue, CTemplateFile::Templates additions)
{
    // Templates are told apart by name alone, and the one already in the catalogue wins. A
    // catalogue of A and B with additions B, C and C ends as A, B, C, because each accepted name
    // joins the set at once.
    std::set<std::string> names;
    for (const auto& paper : catalogue)
        names.insert(paper->m_strName);
    for (auto& paper : additions)
        if (names.insert(paper->m_strName).second)
            catalogue.push_back(std::move(paper));
}

/// The setting that remembers the template last used for a kind of case.
const char* GetIndexSetting(int kind)
{
    return kind == CLabelDim::kDvdPaper ? Setting::IndexDvd : Setting::IndexJewel;
}
} // namespace

void CLabelModel::LoadTemplates()
{
    const std::filesystem::path cataloguePath = GetProgramFolder() / kCatalogueFile;
    const std::filesystem::path additionsPath = GetProgramFolder() / kAdditionsFile;

    // A file that is there but cannot be read is the user's all the same: it is neither rewritten nor deleted here.
    CTemplateFile catalogue;
    bool hasAdditions = false;
    const bool intact = CatchAll(EError::LoadTemplates, false, [&] {
        // Missing and unreadable are kept apart: a missing catalogue is created further down,
        // while an unreadable one ends the lambda with false, before the additions are looked at.
        const bool hasCatalogue = !IsFileMissing(cataloguePath);
        if (hasCatalogue)
        {
            std::string failure;
            const auto bytes = ReadWholeFile(cataloguePath, CTemplateFile::kMaxFileSize, &failure);
            if (!bytes)
            {
                ShowErrorMessage("The paper templates cannot be read from " + cataloguePath.native() + ". " + failure);
                return false;
            }
            catalogue.Read(*bytes);
        }
        if (const auto bytes = ReadWholeFile(additionsPath, CTemplateFile::kMaxFileSize))
        {
            CTemplateFile additions;
            additions.Read(*bytes);
            // With no catalogue, the additions take its place whole, including their disc and case
            // indexes. Otherwise only their templates are taken and the catalogue's own indexes
            // stay.
            if (hasCatalogue)
                AppendUnknownTemplates(catalogue.templates, std::move(additions.templates));
            else
                catalogue = std::move(additions);
            hasAdditions = true;
        }
        return true;
    });

    // Runs even after a failed read, so that the program has the built-in papers to work with; in
    // that case they stay in memory and are not written.
    UseTemplates(std::move(catalogue));
    // The user has been told once already when the program's folder cannot be used.
    if (intact && IsProgramFolderUsable() && (hasAdditions || IsFileMissing(cataloguePath)) && SaveTemplates() &&
        hasAdditions)
    {
        // The additions are deleted only once the merged catalogue has been written, or their
        // templates could be lost. If the deletion fails, the next load merges them again and
        // skips the names already there.
        std::error_code ignored;
        std::filesystem::remove(additionsPath, ignored);
    }
}

void CLabelModel::UseTemplates(CTemplateFile catalogue)
{
    m_arrTemplates = std::move(catalogue.templates);
    if (m_arrTemplates.empty())
        for (const BuiltInPaper& paper : kBuiltInPapers)
            AddBuiltInTemplate(paper.kindName);

    // Only the templates were moved out of the catalogue, so its indexes can still be read. They
    // come from a file and may be out of range or name the wrong kind, hence the checks.
    m_nDiscTemplate = catalogue.discIndex;
    if (!HasTemplate(m_nDiscTemplate, CLabelDim::kDiscPaper))
        m_nDiscTemplate = FindOrAddTemplate(CLabelDim::kDiscPaper);
    m_nCaseTemplate = catalogue.caseIndex;
    // Either kind of case paper is accepted here; SwitchCaseTemplate later brings it into line
    // with the label's case type.
    if (!HasTemplate(m_nCaseTemplate, CLabelDim::kJewelPaper) && !HasTemplate(m_nCaseTemplate, CLabelDim::kDvdPaper))
        m_nCaseTemplate = FindOrAddTemplate(CLabelDim::kJewelPaper);
}

bool CLabelModel::SaveTemplates()
{
    return CatchAll(EError::SaveTemplates, false, [&] {
        // The two indexes are written along with the list, so a change of the chosen template
        // needs a save as much as a change of the list does.
        const bool saved = WriteFileAtomically(GetProgramFolder() / kCatalogueFile,
                                               CTemplateFile::Write(m_arrTemplates, m_nDiscTemplate, m_nCaseTemplate));
        if (!saved)
            ShowErrorMessage("Error creating the template file.");
        return saved;
    });
}

// Fills a paper from the row with this name. An unknown name leaves the paper as it was.
void CLabelModel::MakeBuiltInTemplate(CLabelDim& paper, std::string_view kindName)
{
    CatchAll(EError::MakeBuiltInTemplate, [&] {
        const auto found = std::ranges::find(kBuiltInPapers, kindName, &BuiltInPaper::kindName);
        if (found == std::end(kBuiltInPapers))
            return;

        const bool isCase = found->kind != CLabelDim::kDiscPaper;
        paper.m_nKind = found->kind;
        paper.m_strName = found->name;
        // The label's page 1 holds the discs, so a case has its front on page 2 and its back on
        // page 3. A disc paper has no back, which is written as 0.
        paper.m_nFrontPage = isCase ? 2 : 1;
        paper.m_nBackPage = isCase ? 3 : 0;
        paper.m_sizePage1 = found->page1;
        paper.m_sizePage2 = found->page2;
        paper.m_first = found->first;
        paper.m_second = found->second;
        paper.m_nFolded = isCase;
        paper.m_nTabWidth = found->tabWidth;
        paper.m_arrRects = {};
    });
}

void CLabelModel::SwitchCaseTemplate()
{
    CatchAll(EError::SwitchCaseTemplate, [&] {
        const int current = GetCaseTemplate().m_nKind;
        const int wanted = m_strCaseType == CaseType::Dvd ? CLabelDim::kDvdPaper : CLabelDim::kJewelPaper;
        if (current == wanted)
            return;

        // The paper being left is remembered under its own kind, so that switching back finds it.
        // With IndexDvd stored as "3", going from jewel paper 1 to DVD saves "1" in IndexJewel and
        // chooses template 3.
        const std::string stored = ReadSetting(GetIndexSetting(wanted));
        SaveSetting(SettingType::String, GetIndexSetting(current), std::to_string(m_nCaseTemplate));
        // The stored index may be stale, for example "7" in a list of four. It counts only if a
        // template of the wanted kind is found there; otherwise the first of that kind is chosen
        // and remembered.
        if (!stored.empty() && HasTemplate(ParseInt(stored), wanted))
            m_nCaseTemplate = ParseInt(stored);
        else
        {
            m_nCaseTemplate = FindOrAddTemplate(wanted);
            SaveSetting(SettingType::String, GetIndexSetting(wanted), std::to_string(m_nCaseTemplate));
        }
        SaveTemplates();
    });
}

void CLabelModel::ApplyTemplate()
{
    CatchAll(EError::ApplyTemplate, [&] {
        const CScopedValue noRecording(m_bUndoRecording, false);
        // The history goes first, along with any open step, and recording stays off while pages
        // and covers are moved, so applying a template cannot be undone.
        ClearUndoHistory();
        OnDiscShapeChanged();
        SwitchCaseTemplate();
        // Must come before the covers are placed, because GetDiscPlace reads the disc position.
        if (GetDiscTemplate().IsDiscPrinterPaper())
            m_printOptions.discPosition = PrintOptions::kDiscTop;

        const auto sizePage = [this](const char* name, const char* page) {
            // A name alone is not enough: an object that is missing or is not a page is passed
            // over.
            if (CRichChild* object = FindObject(name); object && object->m_strType == Kind::Page)
            {
                object->Width(GetPageSize(page).cx);
                object->Height(GetPageSize(page).cy);
            }
        };
        sizePage(ObjectName::Page1, PageNumber::Discs);
        sizePage(ObjectName::Page2, PageNumber::FirstCase);
        sizePage(ObjectName::Page3, PageNumber::SecondCase);

        for (const char* side : {Side::Front, Side::Back, Side::Disc1, Side::Disc2})
            if (CRichChild* cover = FindObject(side); cover && cover->m_strType == Kind::Cover)
                ApplyTemplateToCover(*cover);
    });
}

void CLabelModel::ApplyTemplateToCover(CRichChild& cover)
{
    const CLabelDim& paper = GetCaseTemplate();
    if (cover.m_strName == Side::Front)
    {
        // When the fold comes or goes, the front panel stays where it is, so that its contents follow it in the move.
        if (cover.m_nFolded && !paper.m_nFolded)
            cover.Left(cover.Left() + cover.Width(cover.Width() / 2));
        else if (!cover.m_nFolded && paper.m_nFolded)
        {
            // A folded cover has its front panel in the right half. From left 300 and width 200 it
            // becomes left 100 and width 400, so that half still starts at 300. The left edge has
            // to move first, while Width still gives the old value.
            cover.Left(cover.Left() - cover.Width());
            cover.Width(cover.Width() * 2);
        }
        cover.m_strPage = std::to_string(paper.m_nFrontPage);
        cover.m_nFolded = paper.m_nFolded;
        MoveObject(cover, paper.m_first);
    }
    else if (cover.m_strName == Side::Back)
    {
        cover.m_strPage = std::to_string(paper.m_nBackPage);
        cover.m_nTabWidth = paper.m_nTabWidth;
        // The discs, handled below, keep their page and only move.
        MoveObject(cover, paper.m_second);
    }
    else
        MoveObject(cover, GetDiscPlace(cover.m_strName));
}

CSize CLabelModel::GetPageSize(std::string_view page) const
{
    if (page == PageNumber::Discs)
        return GetDiscTemplate().m_sizePage1;
    // Any page that is neither the disc page nor the first case page gets the size of the second
    // case page.
    return page == PageNumber::FirstCase ? GetCaseTemplate().m_sizePage1 : GetCaseTemplate().m_sizePage2;
}

const CLabelDim::Place& CLabelModel::GetDiscPlace(std::string_view disc) const
{
    const bool disc1First = m_printOptions.discPosition == PrintOptions::kDiscTop || IsDiscDuplicated();
    // The comparison swaps the places when disc 1 does not come first: disc 1 then gets m_second
    // and disc 2 gets m_first. With duplicated discs, disc 1 has the first place whatever the
    // print option says.
    return disc1First == (disc == Side::Disc1) ? GetDiscTemplate().m_first : GetDiscTemplate().m_second;
}

bool CLabelModel::HasTemplate(int index, int kind) const
{
    // The range is tested before the list is touched, so indexes from files and settings can be
    // passed in unchecked.
    return index >= 0 && index < std::ssize(m_arrTemplates) && m_arrTemplates[index]->m_nKind == kind;
}

int CLabelModel::FindOrAddTemplate(int kind)
{
    for (int index = 0; index < std::ssize(m_arrTemplates); ++index)
        if (HasTemplate(index, kind))
            return index;
    // The kind must have a row in kBuiltInPapers, since the result of the search is used directly.
    // For DVD paper the first matching row is "DVD", so the slim paper is never the one added
    // here.
    return AddBuiltInTemplate(std::ranges::find(kBuiltInPapers, kind, &BuiltInPaper::kind)->kindName);
}

int CLabelModel::AddBuiltInTemplate(std::string_view kindName)
{
    // Appending leaves the indexes of the other templates as they are, and since the list holds
    // pointers, references to their papers stay good when it grows.
    MakeBuiltInTemplate(*m_arrTemplates.emplace_back(std::make_unique<CLabelDim>()), kindName);
    return std::ssize(m_arrTemplates) - 1;
}
