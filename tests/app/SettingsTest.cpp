/*
 * Checks what the model and the recent file list keep in the settings key, and how stored texts
 * are turned into numbers and print options. Each test that touches the key makes its own test
 * folders first. The key has to exist before a save can succeed, so tests create it or read a
 * setting beforehand.
 */
#include "app/RecentFileList.h"
#include "platform/Folders.h"
#include "platform/SettingsKey.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestModel.h"

#include <gmock/gmock.h>

namespace
{
TEST(Settings, AWriteNeverCreatesTheKeyButAReadDoes)
{
    const CTestFolders folders;
    CTestModel model;
    EXPECT_FALSE(model.SaveSetting("String", "Units", "Inches"));
    EXPECT_FALSE(model.SaveSetting("Number", "Guides", "1"));
    EXPECT_THAT(model.m_arrMessages, testing::ElementsAre(testing::EndsWith(GetConfigFolder().string())));

    // The read creates the key, which is why the save below succeeds.
    EXPECT_EQ(model.ReadSetting("Units"), "");
    const std::string longPath(300, 'p');
    EXPECT_TRUE(model.SaveSetting("String", "OpenFile", longPath));
    EXPECT_EQ(model.ReadSetting("OpenFile"), longPath);
}

TEST(Settings, NumbersAreParsedAndUnknownTypesWriteNothing)
{
    const CTestFolders folders;
    const CSettingsKey key = CSettingsKey::Create(EHive::LocalMachine, kSettingsKeyPath).value();
    CTestModel model;
    const std::pair<const char*, int> cases[] = {
        {"\x01", 0}, {" -7z", -7}, {"+12", 12}, {"", 0}, {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases)
    {
        model.SaveSetting("Number", "Value", text);
        EXPECT_EQ(key.QueryNumber("Value"), number) << text;
    }
    EXPECT_TRUE(model.SaveSetting("Binary", "Other", "1"));
    EXPECT_FALSE(key.HasValue("Other"));
}

TEST(Settings, PrintOptionsParse)
{
    // Six single digits, then three numbers of three digits. In the third case 'x' and '2' become
    // 0, the sixth digit 4 falls back to 1, and the three -10 become 0, 0 and 100.
    const std::pair<const char*, const char*> cases[] = {
        {"001003050150100", "001003050150100"},
        {"", "000001000000000"},
        {"1x2114-10-10-10", "100111000000100"},
        {"1111125", "111112005000000"},
    };
    for (const auto& [stored, meaning] : cases)
        EXPECT_EQ(PrintOptions::Parse(stored).Format(), meaning) << stored;
}

TEST(RecentFiles, KeepsTheNewestFourWithoutRepeats)
{
    const CTestFolders folders;
    CRecentFileList list;
    for (const char* path : {"/a", "/b", "/c", "/d", "/e"})
        list.Add(path);
    // The list is /e, /d, /c, /b by now, so /c moves to the front and /b stays.
    list.Add(list.GetPaths()[2]);

    CRecentFileList nextRun;
    nextRun.Load();
    EXPECT_THAT(nextRun.GetPaths(), testing::ElementsAre("/c", "/e", "/d", "/b"));
}
} // namespace
