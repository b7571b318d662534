#include "tests/frame/FrameFixture.h"

#include "platform/Screen.h"
#include "platform/WxConversions.h"
#include "tests/support/ErrorCapture.h"

using testing::ElementsAre;

namespace
{
constexpr int kAnswerNo = 2;
constexpr int kAnswerCancel = 3;

class MainFrame : public CFrameFixture
{
protected:
    std::filesystem::path CopyOfOpenLabel(const std::string& name) const
    {
        std::filesystem::copy_file(Doc().GetPathName(), m_folders / name);
        return m_folders / name;
    }

    void Drop(const std::filesystem::path& path) const
    {
        wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, new wxString[1]{PathToWx(path)});
        Frame().ProcessWindowEvent(drop);
    }
};

ECommandId RecentFile(int index)
{
    return static_cast<ECommandId>(ID_RECENT_FILE + index);
}
} // namespace

TEST_F(MainFrame, IsMadeHiddenWithTheViewAtItsFullSize)
{
    ASSERT_TRUE(GetApp().InitInstance());
    EXPECT_FALSE(Frame().IsShown());
    EXPECT_EQ(Frame().GetRect(), GetWorkArea());
    EXPECT_GT(View().GetSize().x, GetWorkArea().width * 3 / 4);
    EXPECT_GT(View().GetSize().y, GetWorkArea().height * 3 / 4);
    EXPECT_GT(View().GetPosition().y, ToolBar().GetRect().GetBottom());
    EXPECT_FALSE(Frame().GetIcons().IsEmpty());
}

TEST_F(MainFrame, CreationFailsAfterAnError)
{
    class CFailingFrame : public CMainFrame
    {
        void SetMenuBar(wxMenuBar* bar) override
        {
            CMainFrame::SetMenuBar(bar);
            throw std::bad_alloc();
        }
    } frame;

    const CErrorCapture errors;
    EXPECT_FALSE(frame.OnCreate());
    EXPECT_THAT(errors.m_arrReports, ElementsAre("Error 174"));
    EXPECT_EQ(frame.m_nCdDriveCount, 0);
}

TEST_F(MainFrame, ListsAndOpensTheRecentFiles)
{
    Start();
    const std::vector<std::string> names = {"a.orv", "R&B_mix.orv", "x\tCtrl+Q.orv", std::string(200, 'n') + ".orv"};
    for (const std::string& name : names)
        GetApp().OpenDocumentFile(CopyOfOpenLabel(name));

    EXPECT_LT(Item(RecentFile(0)).GetItemLabelText().length(), 100u);
    EXPECT_EQ(Item(RecentFile(1)).GetAccel(), nullptr);
    EXPECT_THAT(Item(RecentFile(2)).GetItemLabelText().utf8_string(),
                testing::AllOf(testing::StartsWith("3 "), testing::EndsWith("/R&B_mix.orv")));
    EXPECT_EQ(Frame().GetMenuBar()->FindItem(ToMenuId(RecentFile(4))), nullptr);

    Choose(RecentFile(3));
    EXPECT_EQ(Doc().GetPathName(), m_folders / names[0]);
    Choose(RecentFile(3));
    EXPECT_EQ(Doc().GetPathName(), m_folders / names[1]);
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre());
}

TEST_F(MainFrame, OpensADroppedFileAfterTheDropButNotUnderADialog)
{
    Start();
    const auto first = CopyOfOpenLabel("first.orv");
    Drop(first);
    EXPECT_NE(Doc().GetPathName(), first);
    EXPECT_TRUE(PumpUntil([&] { return Doc().GetPathName() == first; }));

    m_dialogs.Unregister();
    wxDialog dialog(&Frame(), wxID_ANY, {});
    Drop(CopyOfOpenLabel("second.orv"));
    Frame().CallAfter([&] { dialog.EndModal(wxID_OK); });
    dialog.ShowModal();
    m_dialogs.Register();
    EXPECT_EQ(Doc().GetPathName(), first);
}

TEST_F(MainFrame, ARecentFileOrADroppedFileFirstAsksAboutAChangedLabel)
{
    Start();
    const std::filesystem::path firstLabel = Doc().GetPathName();
    const std::string question = "Save changes to " + Doc().GetTitle() + "?";
    const auto dropped = CopyOfOpenLabel("dropped.orv");
    Doc().SetModifiedFlag(true);

    m_dialogs.Answer(kAnswerCancel);
    Drop(dropped);
    EXPECT_TRUE(PumpUntil([&] { return m_dialogs.m_arrMessages.size() == 1; }));
    m_dialogs.Answer(kAnswerCancel);
    Choose(RecentFile(0));
    EXPECT_EQ(Doc().GetPathName(), firstLabel);
    EXPECT_TRUE(Doc().IsModified());

    m_dialogs.Answer(kAnswerNo);
    Drop(dropped);
    EXPECT_TRUE(PumpUntil([&] { return Doc().GetPathName() == dropped; }));
    EXPECT_FALSE(Doc().IsModified());

    Doc().SetModifiedFlag(true);
    m_dialogs.Answer(kAnswerNo);
    Choose(RecentFile(1));
    EXPECT_EQ(Doc().GetPathName(), firstLabel);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre(question, question, question, "Save changes to dropped.orv?"));
}

TEST_F(MainFrame, AsksAboutAChangedLabelBeforeItCloses)
{
    Start();
    Doc().SetModifiedFlag(true);

    m_dialogs.Answer(kAnswerCancel);
    wxCloseEvent sessionEnd(wxEVT_QUERY_END_SESSION);
    GetApp().ProcessEvent(sessionEnd);
    EXPECT_TRUE(sessionEnd.GetVeto());

    m_dialogs.Answer(kAnswerCancel);
    Choose(ID_EXIT);
    EXPECT_TRUE(Frame().IsShown());

    m_dialogs.Answer(kAnswerNo);
    Choose(ID_EXIT);
    EXPECT_TRUE(PumpUntil([] { return !GetApp().GetMainFrame(); }));
    EXPECT_THAT(m_dialogs.m_arrMessages, testing::SizeIs(3));
}
