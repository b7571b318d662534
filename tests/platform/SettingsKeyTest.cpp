/*
 * Checks a settings key that is kept as lines of text in a file: how keys are found, how values
 * differ by type, and how odd bytes and lines survive. The fixture gives each test fresh folders
 * and a newly created key.
 */
#include "platform/SettingsKey.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace
{
class SettingsKey : public testing::Test
{
protected:
    CTestFolders m_folders;
    // Declared after the folders, so it is created once they are in place and goes before they do.
    const CSettingsKey m_key = CSettingsKey::Create(EHive::LocalMachine, kSettingsKeyPath).value();
};

TEST_F(SettingsKey, OpeningFindsOnlyWhatWasCreated)
{
    EXPECT_TRUE(CSettingsKey::Open(EHive::LocalMachine, "software\\kestrow\\ORVELLE"));
    EXPECT_FALSE(CSettingsKey::Open(EHive::CurrentUser, kSettingsKeyPath));
    EXPECT_FALSE(CSettingsKey::Open(EHive::LocalMachine, "SOFTWARE\\Other"));
}

TEST_F(SettingsKey, AbsentEmptyAndMistypedValuesDiffer)
{
    EXPECT_EQ(m_key.QueryString("Name"), std::nullopt);
    m_key.SetString("Name", "");
    EXPECT_EQ(m_key.QueryString("name"), "");
    EXPECT_EQ(m_key.QueryNumber("Name"), std::nullopt);

    m_key.SetNumber("Name", -3);
    EXPECT_EQ(m_key.QueryNumber("Name"), -3);
    EXPECT_EQ(m_key.QueryString("Name"), std::nullopt);
    m_key.DeleteValue("Name");
    EXPECT_FALSE(m_key.HasValue("Name"));
}

TEST_F(SettingsKey, StringsHoldAnyBytes)
{
    // Begins with what looks like an escape and like a line for another value, which must not be
    // read as either.
    std::string bytes = "%41 \nOther=n:1\n";
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    m_key.SetString("Odd=name", bytes);
    EXPECT_EQ(m_key.QueryString("Odd=name"), bytes);
    EXPECT_FALSE(m_key.HasValue("Other"));
}

TEST_F(SettingsKey, AWriteKeepsLinesItDoesNotUnderstand)
{
    const auto file = std::filesystem::directory_iterator(GetConfigFolder())->path();
    WriteFileAtomically(file, AsBytes("A=n:1\nnonsense\nB=x:future\nC=s:100%"));
    m_key.SetNumber("A", 2);
    // Only the changed line differs, apart from the newline added to the last one. The lone % at
    // its end stands for itself.
    EXPECT_EQ(AsText(*ReadWholeFile(file)), "A=n:2\nnonsense\nB=x:future\nC=s:100%\n");
    EXPECT_EQ(m_key.QueryString("C"), "100%");
}
} // namespace
