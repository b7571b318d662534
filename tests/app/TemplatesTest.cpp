/*
 * Checks how the paper catalogue is loaded, repaired, merged and written, and how the chosen
 * papers place the label's pages, covers and discs. The catalogue tests write a made-up file, load
 * it and look at the names, the two indices and the files left behind. The layout tests build the
 * standard label, change a paper, the case type or the disc mode, and call ApplyTemplate, which
 * moves the objects already there. Disc and case papers share one list, so an index is good only
 * if the paper it names is of the right kind.
 */
#include "app/Archive.h"
#include "app/TemplateFile.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/Hex.h"
#include "tests/support/Printers.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestModel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
// Both discs are 4625 wide and high, the second 5000 below the first.
constexpr CRect kFirstDisc = {1938, 688, 6563, 5313};
constexpr CRect kSecondDisc = {1938, 5688, 6563, 10313};

class Templates : public testing::Test
{
protected:
    /// A catalogue of built-in papers, each renamed to its kind name and a suffix, with any index text.
    static Bytes MakeCatalogue(std::initializer_list<const char*> kinds, std::string_view indices,
                               const char* suffix = "")
    {
        CTemplateFile::Templates templates;
        for (const char* kind : kinds)
        {
            CLabelModel::MakeBuiltInTemplate(*templates.emplace_back(std::make_unique<CLabelDim>()), kind);
            templates.back()->m_strName = std::string(kind) + suffix;
        }
        // Write ends the file with the two indices as "0,0". These three characters are cut off to
        // make room for the text under test, which works because both indices have one digit.
        Bytes bytes = CTemplateFile::Write(templates, 0, 0);
        bytes.resize(bytes.size() - 3);
        bytes.insert(bytes.end(), indices.begin(), indices.end());
        return bytes;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& paper : m_model.m_arrTemplates)
            names.push_back(paper->m_strName);
        return names;
    }

    void BuildLabel()
    {
        // Clearing first lets a test call this again in the middle of its run without doubling the
        // objects.
        m_model.ClearLabel();
        m_model.LoadTemplates();
        m_model.BuildStandardLayout();
    }

    CRect Bounds(const char* name) const { return m_model.FindObject(name)->GetBoundingRect(); }
    CPoint Indices() const { return {m_model.m_nDiscTemplate, m_model.m_nCaseTemplate}; }

    // Members are initialised in this order, so the test folders are in place before the model and
    // the two paths are made.
    CTestFolders m_folders;
    CTestModel m_model;
    const std::filesystem::path m_catalogue = GetProgramFolder() / "labels.ini";
    const std::filesystem::path m_additions = GetProgramFolder() / "labels2.ini";
};

TEST_F(Templates, FirstRunWritesTheBuiltInPapers)
{
    m_model.LoadTemplates();
    EXPECT_THAT(Names(), ElementsAre("(CD/DVD Disc Label - Generic)", "(CD Jewel Case - Plain Paper)",
                                     "(DVD Case - Plain Paper)", "(DVD Slim Case - Plain Paper)"));
    const Bytes written = ReadWholeFile(m_catalogue).value();
    EXPECT_TRUE(AsText(written).ends_with("0,1"));

    // The first paper in a file spells out its class name, and later ones begin with the reference
    // 01 80. Kind 1 follows, then a name of 0x1D = 29 characters, with underscores standing for
    // spaces.
    Bytes jewel = Hex("01 80 01 00 00 00 1D '(CD_Jewel_Case_-_Plain_Paper)'");
    // Sixteen 32-bit numbers, low byte first, so 11000 = 0x2AF8 becomes F8 2A 00 00. From 800 on
    // they pair the front with the back: lefts 800 and 1300, tops 800 and 600, widths 9520 and
    // 5910, heights 4760 and 4650.
    for (const int number : {2, 3, 11000, 8500, 8500, 11000, 800, 1300, 800, 600, 9520, 5910, 4760, 4650, 1, 250})
        for (const int byte : {number & 0xFF, number >> 8, 0, 0})
            jewel.push_back(byte);
    jewel.resize(jewel.size() + 6 * 16);
    // The tag of the next paper is part of the search, which proves that the record ends there.
    EXPECT_NE(AsText(written).find(std::string(AsText(jewel)) + "\x01\x80"), std::string_view::npos);

    m_model.LoadTemplates();
    EXPECT_EQ(CTemplateFile::Write(m_model.m_arrTemplates, Indices().x, Indices().y), written);
}

TEST_F(Templates, AnUnsetPaperIsStoredAsZeros)
{
    // The class tag, kind 0 and an empty name, then sixteen numbers and six rectangles.
    Bytes zeros = Hex("FF FF 36 01 09 00 'CLabelDim' 00 00 00 00 00");
    zeros.resize(zeros.size() + 16 * 4 + 6 * 16);
    // Each call uses a fresh archive, so the class name is written out each time. Without a kind
    // name the paper stays as it was constructed.
    const auto stored = [](CLabelDim& paper, std::optional<std::string_view> kindName) {
        if (kindName)
            CLabelModel::MakeBuiltInTemplate(paper, *kindName);
        CArchive ar;
        ar.WriteObject(&paper);
        return ar.TakeBytes();
    };
    for (const auto kindName : {std::optional<std::string_view>(), {""}, {"Blu-ray"}, {"Slim"}, {"DVD Slim Case"}})
    {
        CLabelDim paper;
        EXPECT_EQ(stored(paper, kindName), zeros) << kindName.value_or("default");
    }

    // An unknown kind leaves a filled paper as it was and does not reset it to zeros.
    CLabelDim jewel;
    const Bytes before = stored(jewel, "Jewel");
    EXPECT_EQ(stored(jewel, "Blu-ray"), before);
}

TEST_F(Templates, IndicesAlwaysNameAPaperOfTheRightKind)
{
    // The papers are 0 DVD, 1 Disc, 2 Jewel, 3 Disc. "3,0" is kept, "3,3" names a disc paper as
    // the case and moves to 2, and "0,99" has a wrong kind and a number out of range and becomes 1
    // and 2. The replacement case is the jewel paper, although the DVD paper comes first.
    const std::pair<const char*, CPoint> cases[] = {{"3,0", {3, 0}}, {"2", {1, 2}},    {"", {1, 0}},
                                                    {"3,3", {3, 2}}, {"0,99", {1, 2}}, {"-1,-1", {1, 2}}};
    for (const auto& [text, indices] : cases)
    {
        WriteFileAtomically(m_catalogue, MakeCatalogue({"DVD", "Disc", "Jewel", "Disc"}, text));
        m_model.LoadTemplates();
        EXPECT_EQ(Indices(), indices) << text;
    }

    // With no disc paper in the file, a built-in one is supplied.
    WriteFileAtomically(m_catalogue, MakeCatalogue({"Jewel"}, "0,0"));
    m_model.LoadTemplates();
    EXPECT_EQ(m_model.GetDiscTemplate().m_strName, "(CD/DVD Disc Label - Generic)");
}

TEST_F(Templates, AdditionsAreMergedOnce)
{
    WriteFileAtomically(m_catalogue, MakeCatalogue({"Jewel", "Disc"}, "1,0"));
    WriteFileAtomically(m_additions, MakeCatalogue({"Disc", "DVD", "DVD"}, "0,1"));
    // The second run reads the merged catalogue from disk. Papers whose name is already there are
    // skipped, the repeated DVD included, and the indices of the catalogue win over those of the
    // additions.
    for (int run = 0; run < 2; ++run)
    {
        m_model.LoadTemplates();
        EXPECT_THAT(Names(), ElementsAre("Jewel", "Disc", "DVD"));
        EXPECT_EQ(Indices(), (CPoint{1, 0}));
        EXPECT_TRUE(IsFileMissing(m_additions));
    }
}

TEST_F(Templates, AdditionsAloneBecomeTheCatalogue)
{
    const Bytes additions = MakeCatalogue({"Jewel", "DVD", "Disc"}, "2,1");
    WriteFileAtomically(m_additions, additions);
    m_model.LoadTemplates();
    EXPECT_EQ(ReadWholeFile(m_catalogue), additions);
    EXPECT_TRUE(IsFileMissing(m_additions));
}

TEST_F(Templates, ADamagedCatalogueIsReportedAndNoFileIsTouched)
{
    // The index text is empty, so the byte cut off belongs to the second paper. The first is still
    // used, and a built-in paper stands in for the lost one in memory but not in the file.
    Bytes damaged = MakeCatalogue({"Disc", "Jewel"}, "", " of mine");
    damaged.pop_back();
    WriteFileAtomically(m_catalogue, damaged);
    WriteFileAtomically(m_additions, MakeCatalogue({"DVD"}, "0,0"));

    CErrorCapture errors;
    m_model.LoadTemplates();
    EXPECT_THAT(errors.m_arrReports, ElementsAre("Error 557"));
    EXPECT_THAT(Names(), ElementsAre("Disc of mine", "(CD Jewel Case - Plain Paper)"));
    EXPECT_EQ(ReadWholeFile(m_catalogue), damaged);
    EXPECT_FALSE(IsFileMissing(m_additions));
}

TEST_F(Templates, WithoutAWritableFolderTheBuiltInsServe)
{
    std::filesystem::remove(GetProgramFolder());
    m_model.LoadTemplates();
    EXPECT_THAT(m_model.m_arrMessages, ElementsAre("Error creating the template file."));
    EXPECT_EQ(Names().size(), 4u);
}

TEST_F(Templates, EachCaseTypeRemembersItsPaper)
{
    WriteFileAtomically(m_catalogue, MakeCatalogue({"Disc", "Jewel", "Jewel"}, "0,2"));
    m_model.LoadTemplates();

    m_model.m_strCaseType = CaseType::Dvd;
    // The catalogue has no DVD paper, so a built-in one is appended at index 3. The "23" below is
    // two settings read back to back: jewel paper 2 and DVD paper 3.
    m_model.SwitchCaseTemplate();
    EXPECT_EQ(m_model.GetCaseTemplate().m_strName, "(DVD Case - Plain Paper)");
    EXPECT_EQ(m_model.ReadSetting("IndexJewel") + m_model.ReadSetting("IndexDVD"), "23");
    EXPECT_TRUE(AsText(*ReadWholeFile(m_catalogue)).ends_with("0,3"));

    m_model.m_strCaseType = CaseType::Jewel;
    m_model.SwitchCaseTemplate();
    EXPECT_EQ(m_model.m_nCaseTemplate, 2);

    m_model.SaveSetting("String", "IndexDVD", "1");
    m_model.m_strCaseType = CaseType::Dvd;
    m_model.SwitchCaseTemplate();
    EXPECT_EQ(m_model.m_nCaseTemplate, 3) << "a remembered paper of the wrong kind is not taken";
}

TEST_F(Templates, StandardLayoutOfAJewelCase)
{
    BuildLabel();
    const std::tuple<const char*, const char*, CRect> expected[] = {
        {"Front Cover", "2", {800, 800, 10320, 5560}},
        {"Front Cover (Inside)", "2", {800, 800, 5560, 5560}},
        {"Back Cover", "3", {1300, 600, 7210, 5250}},
        {"Left Tab", "3", {1300, 600, 1550, 5250}},
        {"Right Tab", "3", {6960, 600, 7210, 5250}},
        {"Page 2", "2", {0, 0, 11000, 8500}},
        {"Page 3", "3", {0, 0, 8500, 11000}},
        {"Page 1", "1", {0, 0, 8500, 11000}},
        {"Disc 1", "1", kFirstDisc},
        {"Disc 2", "1", kSecondDisc},
    };
    ASSERT_EQ(m_model.m_arrObjects.size(), std::size(expected));
    // Applying the papers that the label was built from must move nothing.
    for (const char* when : {"as built", "after the same papers were applied"})
    {
        for (std::size_t i = 0; i < std::size(expected); ++i)
        {
            const CRichChild& object = m_model.m_arrObjects[i];
            EXPECT_EQ(std::tuple(object.m_strName, object.m_strPage, object.GetBoundingRect()), expected[i]) << when;
            EXPECT_EQ(object.GetFillColor(), object.HasFill() ? CColorSlot(kWhite) : std::nullopt);
        }
        m_model.ApplyTemplate();
    }
}

TEST_F(Templates, EachBuiltInPaperPlacesThePagesCoversAndDiscs)
{
    struct CasePaper
    {
        const char* name;
        int index;
        const char* caseType;
        CSize page2, page3;
        CRect front, inside, back, leftTab, rightTab;
        int tabWidth;
    };
    // clang-format off
    const CasePaper jewel = {"Jewel", 1, CaseType::Jewel, {11000, 8500}, {8500, 11000},
                             {800, 800, 10320, 5560}, {800, 800, 5560, 5560},
                             {1300, 600, 7210, 5250}, {1300, 600, 1550, 5250}, {6960, 600, 7210, 5250}, 250};
    // The panels follow from the cover and the tab width: the right tab begins at 10872 - 5079 =
    // 5793, and the inside is half the front, (10224 - 775) / 2 = 4724 wide.
    const CasePaper dvd = {"DVD", 2, CaseType::Dvd, {11000, 8500}, {11000, 8500},
                           {775, 746, 10224, 7754}, {775, 746, 5499, 7754},
                           {145, 647, 10872, 7838}, {145, 647, 5224, 7838}, {5793, 647, 10872, 7838}, 5079};
    const CasePaper slim = {"DVD Slim", 3, CaseType::Dvd, {11000, 8500}, {11000, 8500},
                            {775, 746, 10224, 7754}, {775, 746, 5499, 7754},
                            {283, 647, 10716, 7838}, {283, 647, 5362, 7838}, {5637, 647, 10716, 7838}, 5079};
    // clang-format on
    // Each row applies its papers to the label the row before left, so that every case paper replaces each other one
    // and the discs change places with the mode.
    const std::pair<const CasePaper*, const char*> cases[] = {
        {&dvd, DiscMode::Single},  {&slim, DiscMode::Double}, {&jewel, DiscMode::Single},
        {&slim, DiscMode::Single}, {&dvd, DiscMode::Double},  {&jewel, DiscMode::Double},
    };

    BuildLabel();
    // With this setting the mode alone decides which disc takes the upper place.
    m_model.m_printOptions.discPosition = PrintOptions::kDiscDuplicate;
    for (const auto& [paper, mode] : cases)
    {
        m_model.m_nCaseTemplate = paper->index;
        m_model.m_strCaseType = paper->caseType;
        m_model.m_strDiscMode = mode;
        m_model.ApplyTemplate();

        const bool single = m_model.m_strDiscMode == DiscMode::Single;
        const std::tuple<const char*, const char*, CRect> expected[] = {
            {"Page 1", "1", CRect::At({}, {8500, 11000})},
            {"Page 2", "2", CRect::At({}, paper->page2)},
            {"Page 3", "3", CRect::At({}, paper->page3)},
            {"Front Cover", "2", paper->front},
            {"Front Cover (Inside)", "2", paper->inside},
            {"Back Cover", "3", paper->back},
            {"Left Tab", "3", paper->leftTab},
            {"Right Tab", "3", paper->rightTab},
            {"Disc 1", "1", single ? kFirstDisc : kSecondDisc},
            {"Disc 2", "1", single ? kSecondDisc : kFirstDisc},
        };
        for (const auto& [name, page, rect] : expected)
        {
            const CRichChild* object = m_model.FindObject(name);
            ASSERT_NE(object, nullptr) << name;
            EXPECT_EQ(std::pair(object->m_strPage, object->GetBoundingRect()), std::pair(std::string(page), rect))
                << name << " on " << paper->name << ", " << mode;
        }
        EXPECT_EQ(m_model.FindObject("Front Cover")->m_nFolded, 1) << paper->name;
        EXPECT_EQ(m_model.FindObject("Back Cover")->m_nTabWidth, paper->tabWidth) << paper->name;
    }
}

TEST_F(Templates, DiscPositionDecidesWhichDiscIsOnTop)
{
    // Position 1 puts disc 1 on top and position 2 disc 2, whatever the mode. Position 3 follows
    // the mode.
    const std::tuple<const char*, int, bool> cases[] = {{"Single", 1, true},  {"Single", 2, false},
                                                        {"Single", 3, true},  {"Double", 1, true},
                                                        {"Double", 2, false}, {"Double", 3, false}};
    BuildLabel();
    for (const auto& [mode, position, disc1OnTop] : cases)
    {
        m_model.m_strDiscMode = mode;
        m_model.m_printOptions.discPosition = position;
        const auto expected = disc1OnTop ? std::pair(kFirstDisc, kSecondDisc) : std::pair(kSecondDisc, kFirstDisc);
        m_model.ApplyTemplate();
        EXPECT_EQ(std::pair(Bounds("Disc 1"), Bounds("Disc 2")), expected) << mode << position;
        // Building afresh must reach the same places as applying papers to a label that exists, so
        // the mode and the position have to survive the clearing.
        BuildLabel();
        EXPECT_EQ(std::pair(Bounds("Disc 1"), Bounds("Disc 2")), expected) << mode << position;
    }
}

TEST_F(Templates, CoversCarryTheirContentsToAnotherPaper)
{
    BuildLabel();
    AddText(m_model, "Note", Side::Back, {100, 200, 600, 400});
    // This step gives the last check its meaning: applying papers empties the undo list.
    m_model.BeginUndoStep();
    m_model.FindObject("Note")->AutoFit(1);
    m_model.EndUndoStep();

    // The case type changes but not the case index, and ApplyTemplate goes to the DVD paper
    // itself. The note keeps its offset (100, 200) from the back cover, whose corner moves to
    // (145, 647), hence (245, 847).
    m_model.m_strCaseType = CaseType::Dvd;
    m_model.m_arrTemplates[2]->m_nBackPage = 2;
    m_model.ApplyTemplate();
    EXPECT_EQ(Bounds("Note"), (CRect{245, 847, 745, 1047}));
    EXPECT_EQ(m_model.FindObject("Note")->m_strPage, "2");
    EXPECT_EQ(Bounds("Left Tab"), CRect::At({145, 647}, {5079, 7191}));
    EXPECT_EQ(Bounds("Right Tab"), CRect::At({145 + 10727 - 5079, 647}, {5079, 7191}));
    EXPECT_EQ(Bounds("Front Cover (Inside)"), CRect::At({775, 746}, {4724, 7008}));
    EXPECT_EQ(Bounds("Page 3"), (CRect{0, 0, 11000, 8500}));
    EXPECT_FALSE(m_model.CanUndo());
}

TEST_F(Templates, TheFrontPanelKeepsItsContentsWhenTheFoldGoesAndComes)
{
    BuildLabel();
    const CRichChild& outside = AddText(m_model, "Outside", Side::Front, {4860, 100, 5860, 300});
    const CRichChild& inside = AddText(m_model, "Inside", Side::Front, {100, 100, 1100, 300});
    const CLabelDim folded = m_model.GetCaseTemplate();

    // Without the fold the outer half stands alone. "Outside" lay 4860 from the cover's left edge,
    // 100 past the fold at 4760, so it goes to 2000 + 100 = 2100. "Inside" is hidden, not removed,
    // and is back in its old place when the fold returns.
    m_model.m_arrTemplates[1]->m_nFolded = 0;
    m_model.m_arrTemplates[1]->m_first = {2000, 500, 4760, 4760};
    m_model.ApplyTemplate();
    EXPECT_EQ(outside.GetBoundingRect().TopLeft(), (CPoint{2100, 600}));
    EXPECT_FALSE(m_model.IsOnHiddenInside(outside));
    EXPECT_TRUE(m_model.IsOnHiddenInside(inside));

    *m_model.m_arrTemplates[1] = folded;
    m_model.ApplyTemplate();
    EXPECT_EQ(outside.GetBoundingRect().TopLeft(), (CPoint{5660, 900}));
    EXPECT_EQ(inside.GetBoundingRect().TopLeft(), (CPoint{900, 900}));
    EXPECT_EQ(Bounds("Front Cover (Inside)"), (CRect{800, 800, 5560, 5560}));
}

TEST_F(Templates, DiscPrinterPaperScalesTheDiscAndShiftsItForPrinting)
{
    BuildLabel();
    AddText(m_model, "Note", Side::Disc1, {925, 1850, 1850, 2775});
    CLabelDim& paper = *m_model.m_arrTemplates[0];
    paper.m_sizePage1 = {5500, 5500};
    paper.m_first = paper.m_second = {250, 250, 5000, 900};
    paper.m_arrRects[0] = {1000, 2000, 0, 0};
    m_model.m_printOptions.discPosition = 2;

    // The disc grows from 4625 to 5000, so the note's offset 925 becomes 1000 and its left edge
    // 250 + 1000 = 1250. Both discs share one place on this paper, and position 2 is turned into
    // 1.
    m_model.ApplyTemplate();
    EXPECT_EQ(m_model.m_printOptions.discPosition, 1);
    EXPECT_EQ(Bounds("Note"), (CRect{1250, 2250, 2250, 3250}));

    // The shift puts the disc's corner at (1000, 2000). The note keeps its offset, also (1000,
    // 2000), and lands on (2000, 4000), while the covers stay put. The second call has to take the
    // first one back exactly.
    m_model.ShiftDiscPage(true);
    EXPECT_EQ(Bounds("Note").TopLeft(), (CPoint{2000, 4000}));
    EXPECT_EQ(Bounds("Back Cover").TopLeft(), (CPoint{1300, 600}));
    m_model.ShiftDiscPage(false);
    EXPECT_EQ(Bounds("Disc 1").TopLeft(), (CPoint{250, 250}));
}
} // namespace

// An index above the deleted paper drops by one, and an index that named the paper itself goes to
// another of the same kind. Deleting 0 turns 3, 4 and 5 into 2, 3 and 4; deleting 4 while it is
// the case paper selects 1, the other jewel paper. The indices remembered in the settings follow
// the same rules.
TEST_F(Templates, DeletingAPaperRenumbersEveryIndexAboveIt)
{
    struct Case
    {
        int deleted;
        int disc;
        int jewel; ///< the case index, and the one remembered for jewel cases
        int dvd;   ///< remembered for DVD cases
        int discAfter;
        int caseAfter;
        std::string dvdAfter;
    };
    // Papers: 0 Disc, 1 Jewel, 2 DVD, 3 Disc, 4 Jewel, 5 DVD.
    const Case cases[] = {
        {0, 3, 4, 5, 2, 3, "4"}, {3, 0, 4, 5, 0, 3, "4"}, {3, 3, 1, 2, 0, 1, "2"},
        {4, 0, 4, 5, 0, 1, "4"}, {5, 3, 1, 5, 3, 1, "2"}, {2, 0, 1, 5, 0, 1, "4"},
    };
    // Reading makes the settings key, as the start-up does.
    m_model.ReadSetting("IndexJewel");
    for (const Case& c : cases)
    {
        WriteFileAtomically(m_catalogue, MakeCatalogue({"Disc", "Jewel", "DVD", "Disc", "Jewel", "DVD"}, "0,1",
                                                       std::to_string(c.deleted).c_str()));
        m_model.LoadTemplates();
        m_model.m_nDiscTemplate = c.disc;
        m_model.m_nCaseTemplate = c.jewel;
        m_model.SaveSetting("String", "IndexJewel", std::to_string(c.jewel));
        m_model.SaveSetting("String", "IndexDVD", std::to_string(c.dvd));

        m_model.DeleteTemplate(c.deleted);
        EXPECT_EQ(m_model.m_arrTemplates.size(), 5u) << c.deleted;
        EXPECT_EQ(m_model.m_nDiscTemplate, c.discAfter) << c.deleted;
        EXPECT_EQ(m_model.m_nCaseTemplate, c.caseAfter) << c.deleted;
        EXPECT_EQ(m_model.ReadSetting("IndexJewel"), std::to_string(c.caseAfter)) << c.deleted;
        EXPECT_EQ(m_model.ReadSetting("IndexDVD"), c.dvdAfter) << c.deleted;
        EXPECT_EQ(m_model.GetDiscTemplate().m_nKind, CLabelDim::kDiscPaper);
        EXPECT_EQ(m_model.GetCaseTemplate().m_nKind, CLabelDim::kJewelPaper);
    }
    // Numbers outside the list are ignored, so the five papers of the last round remain.
    m_model.DeleteTemplate(-1);
    m_model.DeleteTemplate(99);
    EXPECT_EQ(m_model.m_arrTemplates.size(), 5u);
}
