/*
 * Drives the label view's copy, cut and paste commands through the desktop's real clipboard and
 * checks the objects, undo steps and messages that result. An offer is made either by a command or
 * by PutOnClipboard. The tests then wait until the main window enables the paste command, run it,
 * and look the new object up by its numbered name. The clipboard has to be closed again before a
 * command can use it, so lockers are kept in short scopes. One test starts this same executable a
 * second time, and the two processes share only the clipboard and an answer file.
 */
#include "app/Archive.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <fstream>

namespace
{
// Serves as both switch and argument: its value is the path of the answer file, and without it the
// peer test skips itself.
constexpr char kPeerVariable[] = "ORVELLE_CLIPBOARD_PEER";

// Replaces the clipboard's contents with raw bytes under one format. A failed ASSERT leaves only
// this helper, so the calling test still runs on.
void PutOnClipboard(const wxDataFormat& format, const Bytes& bytes)
{
    const wxClipboardLocker locker;
    ASSERT_TRUE(!!locker);
    // Allocated with new because the clipboard takes ownership in SetData; deleting it here would
    // free it twice.
    auto* data = new wxCustomDataObject(format);
    data->SetData(bytes.size(), bytes.data());
    ASSERT_TRUE(wxTheClipboard->SetData(data));
}

class ViewClipboard : public testing::Test, public CAppFixture
{
protected:
    // The application is started before each test body, unlike in the peer fixture below, which
    // must first decide whether to run.
    ViewClipboard() { Start(); }

    void Run(ECommandId id) { ASSERT_TRUE(Frame().ExecuteCommand(id)); }
    CRichChild* Find(const std::string& name) const { return View().FindObject(name); }
    // Sides are objects too and are selected by name; the layout is refreshed afterwards for the
    // side now shown.
    void Show(const char* side)
    {
        View().SelectObjectByName(side);
        View().RefreshLayout(side);
    }
    /// The main window learns of the clipboard's formats a little later.
    bool PasteBecomesPossible() const
    {
        return PumpUntil([this] { return Frame().IsCommandEnabled(ID_PASTE_OBJECT); });
    }
};

TEST_F(ViewClipboard, ACopiedTextIsPastedAsAnUnlinkedCopyInOneUndoStep)
{
    Show(Side::Back);
    // This reference is read again after undo and redo, so the original has to stay alive through
    // both.
    CRichChild& artist = AddLinkedText(View(), "Artist", Side::Back, {500, 500, 2500, 900});
    // A colour set by hand shows that the formatting travels along with the characters.
    artist.m_arrColors.front() = MakeColor(200, 0, 0);
    View().SelectObjectByName("Artist", true);
    ASSERT_TRUE(Frame().IsCommandEnabled(ID_COPY_OBJECT));
    Run(ID_COPY_OBJECT);
    ASSERT_TRUE(PasteBecomesPossible());

    const std::size_t steps = View().m_arrUndo.size();
    Run(ID_PASTE_OBJECT);
    ASSERT_NE(Find("Artist(1)"), nullptr);
    const CRichChild& pasted = *Find("Artist(1)");
    EXPECT_EQ(View().GetCurrentObject(), &pasted);
    // The copy carries the text the link had produced, but no longer the link itself.
    EXPECT_EQ(pasted.LinkText(), 0);
    EXPECT_EQ(Find("Artist")->LinkText(), 1) << "the copied object stays linked";
    EXPECT_EQ(pasted.GetPlainText(), artist.GetPlainText());
    EXPECT_EQ(pasted.m_arrColors.front(), MakeColor(200, 0, 0));
    EXPECT_EQ(pasted.m_strSection, Side::Back);
    EXPECT_EQ(pasted.GetBoundingRect().Size(), artist.GetBoundingRect().Size());
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);

    // Undo takes the pasted object out of the view, so the reference to it is not used past this
    // point and the redone one is looked up afresh.
    Run(ID_UNDO);
    EXPECT_EQ(Find("Artist(1)"), nullptr);
    ASSERT_NE(Find("Artist"), nullptr);
    Run(ID_REDO);
    ASSERT_NE(Find("Artist(1)"), nullptr);
    EXPECT_EQ(Find("Artist(1)")->GetPlainText(), artist.GetPlainText());
}

TEST_F(ViewClipboard, APictureTravelsAsPngAndKeepsItsWhiteOpaque)
{
    Show(Side::Back);
    auto canvas = CCanvas::Create({60, 30});
    canvas->FillRect(canvas->GetBounds(), kWhite);
    // The left 20 of the 60 columns turn green and the other 40 stay white, the part that must not
    // come back as transparent.
    canvas->FillRect({0, 0, 20, 30}, MakeColor(0, 90, 0));
    auto picture = std::make_shared<CxImage>();
    ASSERT_TRUE(picture->CreateFromHBITMAP(*canvas));
    AddPicture(View(), "Image(1)", Side::Back, {500, 500, 2500, 1500}, picture);
    View().SelectObjectByName("Image(1)", true);
    Run(ID_COPY_OBJECT);
    ASSERT_TRUE(PasteBecomesPossible());

    Run(ID_PASTE_OBJECT);
    // A picture takes the next Image number, whereas a pasted text gets a suffix to its own name,
    // such as Artist(1).
    ASSERT_NE(Find("Image(2)"), nullptr);
    const CRichChild& pasted = *Find("Image(2)");
    ASSERT_TRUE(pasted.m_pPicture && pasted.m_pPicture->IsValid());
    EXPECT_EQ(pasted.m_pPicture->GetWidth(), 60);
    EXPECT_EQ(pasted.m_pPicture->GetHeight(), 30);
    EXPECT_FALSE(pasted.m_pPicture->IsTransparent());
    // The source frame measures 2000 x 1000, but the pasted picture is 1000 wide and its height
    // follows from the pixels: 1000 * 30 / 60 = 500.
    EXPECT_EQ(pasted.Width(), 1000);
    EXPECT_EQ(pasted.Height(), 500);
    EXPECT_EQ(pasted.AspectRatio(), 1);
}

TEST_F(ViewClipboard, PastedFromTheContextMenuItLandsOnTheClick)
{
    Show(Side::Back);
    AddText(View(), "Here", Side::Back, {500, 500, 1500, 900});
    View().SelectObjectByName("Here", true);
    Run(ID_COPY_OBJECT);
    ASSERT_TRUE(PasteBecomesPossible());
    const CRichChild& back = *Find(Side::Back);
    // The target is measured from the corner of the side, 3000 to the right and 2500 down, so it
    // does not depend on where the side lies on the page.
    const CPoint target{back.Left() + 3000, back.Top() + 2500};
    // Stands in for a real right click. The point is kept in screen coordinates, and the paste
    // centres the new object on it; whole pixels lose a fraction of a label unit's position, hence
    // the tolerance of 30 below.
    View().m_ptContextMenu = View().LabelToScreen(target);
    Run(ID_PASTE_OBJECT);
    View().m_ptContextMenu = {-1, -1};
    ASSERT_NE(Find("Here(1)"), nullptr);
    const CRichChild& pasted = *Find("Here(1)");
    EXPECT_NEAR(pasted.Left() + pasted.Width() / 2, target.x, 30);
    EXPECT_NEAR(pasted.Top() + pasted.Height() / 2, target.y, 30);
}

TEST_F(ViewClipboard, APictureFromAnotherProgramBecomesAnImage)
{
    Show(Side::Front);
    // The bytes of a PNG file are offered under the bitmap format just as they are.
    PutOnClipboard(wxDataFormat(wxDF_BITMAP), MakePictureFile(kImagePng, {300, 100}));
    ASSERT_TRUE(PasteBecomesPossible());
    Run(ID_PASTE_OBJECT);
    ASSERT_NE(Find("Image(1)"), nullptr);
    EXPECT_EQ(Find("Image(1)")->m_strSection, Side::Front);
    // With a width of 1000, a picture of 300 x 100 pixels gets 1000 * 100 / 300 = 333, rounded
    // down.
    EXPECT_EQ(Find("Image(1)")->Height(), 333);
}

TEST_F(ViewClipboard, APictureTooLargeToBeShownIsRefusedAndSaidToBeSo)
{
    Show(Side::Front);
    // One bit per pixel keeps the huge pictures small in memory. The second has only 400,000
    // pixels in all, so a single overlong side is enough to be refused. The third is no picture at
    // all and gets the other message.
    const std::pair<Bytes, std::string> cases[] = {
        {MakeOneBitPng({12000, 12000}), "The picture is too large to be shown: it has 12000 x 12000 pixels, more than "
                                        "a picture can have."},
        {MakeOneBitPng({40000, 10}), "The picture is too large to be shown: it has 40000 x 10 pixels, more than a "
                                     "picture can have."},
        {Bytes(100, 0x89), "Invalid image format."},
    };
    for (const auto& [png, message] : cases)
    {
        // A new script for each case, so that its list holds the messages of this paste alone.
        CDialogScript script;
        PutOnClipboard(wxDataFormat(wxDF_BITMAP), png);
        const std::size_t count = View().m_arrObjects.size();
        ASSERT_TRUE(PasteBecomesPossible());
        Run(ID_PASTE_OBJECT);
        EXPECT_EQ(View().m_arrObjects.size(), count);
        EXPECT_EQ(script.m_arrMessages, std::vector<std::string>{message});
    }
}

TEST_F(ViewClipboard, ADamagedObjectIsRefusedWithAMessage)
{
    Show(Side::Back);
    // Builds the same kind of record that copying an object offers, without adding the object to
    // the view.
    CArchive archive;
    CRichChild object = MakeTextObject(Kind::Text, "Fine|");
    object.m_strName = "Text 1";
    object.Width(1000);
    object.Height(400);
    object.Serialize(archive);
    const Bytes whole = archive.TakeBytes();
    // Cut off halfway, one byte too long, and no record at all. The second case means that a
    // record must use up its bytes exactly.
    const Bytes damaged[] = {
        Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
        [&] {
            Bytes longer = whole;
            longer.push_back(0);
            return longer;
        }(),
        Bytes(5, 0xFF),
    };
    CDialogScript script;
    for (const Bytes& bytes : damaged)
    {
        PutOnClipboard(GetApp().m_nClipboardFormat, bytes);
        const std::size_t count = View().m_arrObjects.size();
        // A refused paste must not leave an empty undo step behind.
        const std::size_t steps = View().m_arrUndo.size();
        ASSERT_TRUE(PasteBecomesPossible());
        Run(ID_PASTE_OBJECT);
        EXPECT_EQ(View().m_arrObjects.size(), count);
        EXPECT_EQ(View().m_arrUndo.size(), steps);
    }
    // The script outlives the loop, so this amounts to one message for each damaged record.
    EXPECT_EQ(script.m_arrMessages.size(), std::size(damaged));

    // An empty offer holds nothing to paste, nor anything to complain of.
    PutOnClipboard(GetApp().m_nClipboardFormat, {});
    const std::size_t count = View().m_arrObjects.size();
    ASSERT_TRUE(PasteBecomesPossible());
    Run(ID_PASTE_OBJECT);
    EXPECT_EQ(View().m_arrObjects.size(), count);

    // The undamaged bytes come last and show that the refusals above were due to the damage.
    PutOnClipboard(GetApp().m_nClipboardFormat, whole);
    ASSERT_TRUE(PasteBecomesPossible());
    Run(ID_PASTE_OBJECT);
    EXPECT_NE(Find("Text 1(1)"), nullptr) << "the sound record is taken";
}

TEST_F(ViewClipboard, TextTravelsAsPlainTextWithTheDesktopsLineEnds)
{
    Show(Side::Back);
    const CRichChild& words = AddText(View(), "Words", Side::Back, {500, 500, 3500, 1500}, "Caf\xE9\rBar|");
    View().SelectObjectByName("Words", true);
    // The end is exclusive: positions 1 to 6 hold a, f, \xE9, \r, B and a. The copy turns the \r
    // into \r\n and the accented letter into two UTF-8 bytes.
    View().m_editor.SetSelection(1, 7);
    Run(ID_COPY_TEXT);
    {
        const wxClipboardLocker locker;
        wxTextDataObject data;
        ASSERT_TRUE(wxTheClipboard->GetData(data));
        EXPECT_EQ(data.GetText().utf8_string(), "af\xC3\xA9\r\nBa");
    }

    {
        const wxClipboardLocker locker;
        // The tab and the \x08 each become a space and \r\n becomes \r, so six characters are
        // inserted: "a b\rc ". A raw \x08 must not get in, since that is the code ending the
        // field.
        ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject("a\tb\r\nc\x08")));
    }
    ASSERT_TRUE(PumpUntil([this] { return Frame().IsCommandEnabled(ID_PASTE_TEXT); }));
    View().m_editor.SetSelection(0, 0);
    const std::size_t steps = View().m_arrUndo.size();
    Run(ID_PASTE_TEXT);
    EXPECT_EQ(words.GetPlainText(), "a b\rc Caf\xE9\rBar\x08");
    EXPECT_EQ(View().m_arrUndo.size(), steps + 1);

    // Cutting exactly the six pasted characters brings back the original text.
    View().m_editor.SetSelection(0, 6);
    Run(ID_CUT_TEXT);
    EXPECT_EQ(words.GetPlainText(), "Caf\xE9\rBar\x08");
}

TEST_F(ViewClipboard, CutDeletesOnlyWhatReachedTheClipboard)
{
    Show(Side::Back);
    // Without picture data there is nothing to put on the clipboard, so the cut must not delete
    // the object.
    AddPicture(View(), "Image(1)", Side::Back, {500, 500, 2500, 1500}, nullptr);
    View().SelectObjectByName("Image(1)", true);
    Run(ID_CUT_OBJECT);
    EXPECT_NE(Find("Image(1)"), nullptr) << "a picture that could not be copied stays";

    AddText(View(), "Cut", Side::Back, {500, 500, 2500, 900});
    View().SelectObjectByName("Cut", true);
    Run(ID_CUT_OBJECT);
    EXPECT_EQ(Find("Cut"), nullptr);
    ASSERT_TRUE(PasteBecomesPossible());
    Run(ID_PASTE_OBJECT);
    // The suffix is added even though the cut has left the name Cut free.
    EXPECT_NE(Find("Cut(1)"), nullptr);
}

TEST_F(ViewClipboard, CutTextDeletesOnlyTextThatReachedTheClipboard)
{
    Show(Side::Back);
    const CRichChild& words = AddText(View(), "Words", Side::Back, {500, 500, 3500, 1500}, "Keep these|");
    View().SelectObjectByName("Words", true);
    View().m_editor.SetSelection(0, 5);
    const std::size_t steps = View().m_arrUndo.size();
    {
        // Held open, as by a paste that waits for another program, the clipboard takes nothing.
        const wxClipboardLocker held;
        ASSERT_TRUE(!!held);
        Run(ID_CUT_TEXT);
        // The failed cut must not close a clipboard that somebody else has opened.
        EXPECT_TRUE(wxTheClipboard->IsOpened());
    }
    EXPECT_EQ(words.GetPlainText(), "Keep these\x08");
    EXPECT_EQ(View().m_arrUndo.size(), steps);

    Run(ID_CUT_TEXT);
    EXPECT_EQ(words.GetPlainText(), "these\x08");
    // Opened only after the second cut, which needs the clipboard free.
    const wxClipboardLocker locker;
    wxTextDataObject data;
    ASSERT_TRUE(wxTheClipboard->GetData(data));
    EXPECT_EQ(data.GetText().utf8_string(), "Keep ");
}

// Another copy of the program, in a process of its own, pastes what this one copied.
TEST_F(ViewClipboard, AnObjectTravelsToAnotherCopyOfTheProgram)
{
    Show(Side::Back);
    AddText(View(), "Shared", Side::Back, {500, 500, 2500, 900}, "From afar|");
    View().SelectObjectByName("Shared", true);
    Run(ID_COPY_OBJECT);

    const std::filesystem::path answer = m_folders / "peer.txt";
    wxExecuteEnv environment;
    // A filled map replaces the child's whole environment, so the current one is copied first;
    // otherwise the peer would lack such things as its display.
    wxGetEnvMap(&environment.env);
    environment.env[kPeerVariable] = answer.string();
    bool ended = false;
    wxProcess process;
    // Handling the event also keeps the wxProcess from deleting itself, which would be fatal for
    // an object on the stack.
    process.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent&) { ended = true; });
    const wxString command =
        wxString::Format("\"%s\" --gtest_filter=ViewClipboardPeer.*", wxStandardPaths::Get().GetExecutablePath());
    const long pid = wxExecute(command, wxEXEC_ASYNC, &process, &environment);
    ASSERT_NE(pid, 0);
    // This copy has to stay responsive: it hands the bytes over when the other one asks.
    if (!PumpUntil([&] { return ended; }, std::chrono::seconds(60)))
    {
        wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
        // The handler refers to locals of this test, so the end is awaited even after the kill.
        PumpUntil([&] { return ended; });
        FAIL() << "the other copy did not finish";
    }
    std::ifstream file(answer);
    std::string text;
    std::getline(file, text);
    // If the peer wrote nothing, the text stays empty and this fails.
    EXPECT_EQ(text, "Shared(1):From afar");
}

class ViewClipboardPeer : public testing::Test, public CAppFixture
{
};

// Does nothing in an ordinary run. Started by the test above, it pastes and reports name and text
// in one line, leaving the file empty if no object appeared.
TEST_F(ViewClipboardPeer, PastesWhatTheOtherCopyOffers)
{
    const char* answer = std::getenv(kPeerVariable);
    if (!answer)
        GTEST_SKIP() << "run by the test of two copies";
    Start();
    View().SelectObjectByName(Side::Back);
    View().RefreshLayout(Side::Back);
    ASSERT_TRUE(PumpUntil([this] { return Frame().IsCommandEnabled(ID_PASTE_OBJECT); }));
    ASSERT_TRUE(Frame().ExecuteCommand(ID_PASTE_OBJECT));
    const CRichChild* pasted = View().FindObject("Shared(1)");
    std::ofstream file(answer);
    if (pasted)
    {
        std::string text = pasted->GetPlainText();
        // The field's end mark is removed so that the answer holds only readable text.
        std::erase(text, kFieldEnd);
        file << pasted->m_strName << ":" << text << "\n";
    }
}
} // namespace
