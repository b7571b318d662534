/*
 * Checks how MP3 files get a playing time, a tag text and a track name, first piece by piece and
 * at last over a folder tree. CMp3Header takes the time from the frame count of a Xing header,
 * from walking the frames if that header has no usable count, or else from file size and bit rate.
 * CMp3TagReader reads tags directly and CTagReaderProcess through a separate program, where
 * GetLastEnd() tells an empty text from a reader that failed. ScanMp3Files() reports names and
 * then tracks through the callbacks of CMp3ScanEvents.
 */
#include "disc/Mp3Header.h"
#include "disc/Mp3Scan.h"
#include "disc/Mp3TagReader.h"
#include "disc/TagReaderProcess.h"

#include "platform/FileDescriptor.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "tests/disc/Mp3Samples.h"
#include "tests/support/TestFolders.h"

#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <sys/stat.h>

#include <atomic>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// ASSERT_TRUE needs a void function, and its failure ends this helper alone: the calling test runs
// on, marked as failed.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
}
} // namespace

TEST(Mp3HeaderTest, DecodesBitrateAndSampleRateByVersionAndLayer)
{
    struct Case
    {
        SampleFrame frame;
        int bitrate;
        int sampleRate;
    };
    const Case cases[] = {
        {{3, 1, 9, 0}, 128, 44100},  {{3, 2, 9, 1}, 160, 48000},  {{3, 3, 9, 2}, 288, 32000},
        {{3, 1, 1, 0}, 32, 44100},   {{3, 1, 14, 0}, 320, 44100}, {{3, 2, 14, 0}, 384, 44100},
        {{3, 3, 14, 0}, 448, 44100}, {{2, 1, 9, 0}, 80, 22050},   {{2, 2, 1, 1}, 8, 24000},
        {{2, 3, 9, 2}, 144, 16000},  {{2, 3, 14, 0}, 256, 22050}, {{0, 1, 14, 0}, 160, 11025},
        {{0, 2, 5, 1}, 40, 12000},   {{0, 3, 14, 2}, 256, 8000},
    };
    for (const Case& c : cases)
    {
        CMp3Header header;
        header.SetHeader(MakeFrameHeader(c.frame));
        SCOPED_TRACE(testing::Message() << "version " << c.frame.version << " layer " << c.frame.layer << " index "
                                        << c.frame.bitrateIndex);
        EXPECT_TRUE(header.IsValid());
        EXPECT_EQ(header.GetBitrate(), c.bitrate);
        EXPECT_EQ(header.GetSampleRate(), c.sampleRate);
    }
}

TEST(Mp3HeaderTest, RefusesReservedFields)
{
    // Version 1, layer 0, sample rate index 3 and emphasis 2 are reserved. Bit rate index 0, free
    // format, names no rate, and 15 is forbidden, so both are refused too. Emphasis 1 and 3 are
    // valid, which a plain check for zero would miss.
    const std::pair<SampleFrame, bool> cases[] = {
        {{3, 1, 9, 0, false, 0}, true}, {{3, 1, 9, 0, true, 1}, true},   {{1, 1, 9, 0}, false},
        {{3, 0, 9, 0}, false},          {{3, 1, 0, 0}, false},           {{3, 1, 15, 0}, false},
        {{3, 1, 9, 3}, false},          {{3, 1, 9, 0, false, 2}, false}, {{3, 1, 9, 0, false, 3}, true},
    };
    for (const auto& [frame, valid] : cases)
    {
        CMp3Header header;
        header.SetHeader(MakeFrameHeader(frame));
        EXPECT_EQ(header.IsValid(), valid) << std::hex << header.m_nHeader;
    }
    CMp3Header header;
    header.SetHeader(Bytes{0xFF, 0xCB, 0x90, 0x00});
    EXPECT_FALSE(header.IsValid()) << "sync bits missing";
}

TEST(Mp3HeaderTest, TimesConstantRateFiles)
{
    struct Case
    {
        SampleFrame frame;
        std::int64_t size;
        const char* time;
    };
    // Time is size * 8 / bit rate, rounded down: 1040000 bytes at 128 kbit/s are 65 s. At 8 kbit/s
    // 1000 bytes last one second, while 999 round down to zero, which gives an empty text. The
    // last size does not fit in 32 bits, and its 312500 s show that minutes run on without hours.
    const Case cases[] = {
        {{3, 1, 9, 0}, 48000, "0:03"},
        {{3, 1, 9, 0}, 1040000, "1:05"},
        {{3, 1, 9, 0}, 9600000, "10:00"},
        {{2, 1, 9, 0}, 800000, "1:20"},
        {{2, 2, 1, 1}, 1000, "0:01"},
        {{2, 2, 1, 1}, 999, ""},
        {{3, 1, 9, 0}, 4, ""},
        {{3, 1, 9, 0}, 5000000000LL, "5208:20"},
    };
    for (const Case& c : cases)
    {
        CMp3Header header;
        const Bytes bytes = MakeConstantRateMp3(c.frame, 200);
        EXPECT_EQ(header.GetDuration(bytes, c.size), c.time) << c.size;
    }
}

TEST(Mp3HeaderTest, TimesVariableRateFilesByTheirXingFrameCount)
{
    struct Case
    {
        SampleFrame frame;
        long long frames;
        std::int64_t size;
        const char* time;
    };
    // 10000 frames * 1152 samples / 44100 Hz are 261 s, or 4:21. The Xing header starts at a
    // different offset in mono frames, so both kinds are tried. A single frame lasts under a
    // second and gives no time, and 0xFFFFFFFF is treated as no count. 0x7FFFFFFF * 1152 samples
    // need more than 32 bits.
    const Case cases[] = {
        // A Xing header looked for in the wrong place would give the table's 128 kbit/s: 5:00.
        {{3, 1, 9, 0}, 10000, 4800000, "4:21"},
        {{3, 1, 9, 0, true}, 10000, 4800000, "4:21"},
        // A Layer III frame of MPEG 2 and 2.5 holds 576 samples, of MPEG 1 1152, of Layer I 384.
        {{2, 1, 9, 0}, 5000, 2000000, "2:10"},
        {{2, 1, 9, 0, true}, 5000, 2000000, "2:10"},
        {{0, 1, 9, 0}, 5000, 2000000, "4:21"},
        {{2, 2, 9, 0}, 5000, 2000000, "4:21"},
        {{3, 3, 9, 0}, 1000, 384000, "0:08"},
        // Without a count the frames are walked, and these bytes hold only the first.
        {{3, 1, 9, 0}, -1, 4800000, ""},
        {{3, 1, 9, 0}, 0, 4800000, ""},
        {{3, 1, 9, 0}, 0xFFFFFFFF, 4800000, ""},
        {{3, 3, 9, 0}, 1, 1000000000000LL, ""},
        {{3, 1, 9, 0}, 0x7FFFFFFF, 4800000, "934958:52"},
    };
    for (const Case& c : cases)
    {
        CMp3Header header;
        EXPECT_EQ(header.GetDuration(MakeXingFrame(c.frame, c.frames), c.size), c.time)
            << "version " << c.frame.version << " mono " << c.frame.mono << " frames " << c.frames;
        EXPECT_EQ(header.m_bXing, 1);
    }
}

TEST(Mp3HeaderTest, SearchesTheHeaderWithinTheFirstBytesOnly)
{
    const auto fileWithHeaderAt = [](std::size_t position) {
        // The 0xFF filler looks like sync bits but has reserved fields, so the search must go on
        // byte by byte instead of giving up at the first sync.
        Bytes bytes(position, 0xFF);
        const Bytes frame = MakeConstantRateMp3({}, 48000);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        return bytes;
    };
    CMp3Header header;
    // A header of four bytes at 99996 ends at byte 100000, the last one searched; at 99997 it is
    // out of reach. The bytes before the header count in the time: 147996 * 8 / 128000 is 9 s.
    const std::pair<std::size_t, const char*> cases[] = {{0, "0:03"}, {1, "0:03"}, {1000, "0:03"}, {99996, "0:09"}};
    for (const auto& [position, time] : cases)
    {
        const Bytes bytes = fileWithHeaderAt(position);
        EXPECT_EQ(header.GetDuration(bytes, bytes.size()), time) << position;
    }
    const Bytes late = fileWithHeaderAt(99997);
    EXPECT_EQ(header.GetDuration(late, late.size()), "");

    // An ID3v2 tag is skipped by its size, however large, and is no part of the playing time.
    const Bytes audio = MakeConstantRateMp3({}, 48000);
    const Bytes tagged = Concat({MakeId3v2Tag({{"TIT2", std::string(120000, 'x')}}), audio});
    EXPECT_EQ(header.GetDuration(tagged, tagged.size()), "0:03");
}

TEST(Mp3HeaderTest, GivesNoTimeForTruncatedOrForeignBytes)
{
    const Bytes header = MakeFrameHeader({});
    // The last case has a tag size far past the end of the bytes. The size of 48000 passed below
    // would give 0:03 if a header were accepted in one of these.
    const Bytes cases[] = {
        {},
        Bytes(header.begin(), header.begin() + 3),
        Bytes(5000, 0),
        Bytes(5000, 0xFF),
        {'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F},
    };
    for (const Bytes& bytes : cases)
    {
        CMp3Header reader;
        EXPECT_EQ(reader.GetDuration(bytes, 48000), "") << bytes.size();
    }

    // A Xing header cut off by the end of the file is no Xing header.
    Bytes cut = MakeXingFrame({}, 10000);
    // Keeps the frame header, the 32 bytes before the Xing header and 11 of the 12 bytes of its
    // name, flags and count. The file then counts as one of constant rate, where 48000 bytes are 3
    // s.
    cut.resize(4 + 32 + 11);
    CMp3Header reader;
    EXPECT_EQ(reader.GetDuration(cut, 48000), "0:03");
    EXPECT_EQ(reader.m_bXing, 0);
}

TEST(Mp3HeaderTest, CountsTheFramesOfAXingFileThatDoesNot)
{
    // MPEG 1 Layer III at 128 kbit/s and 44100 Hz: frames of 417 bytes, one more with the padding bit.
    const auto stream = [](int frames, long long xingCount, int paddedEvery) {
        Bytes bytes;
        for (int i = 0; i < frames; ++i)
        {
            Bytes frame = i == 0 ? MakeXingFrame({}, xingCount) : MakeFrameHeader({});
            const bool padded = paddedEvery > 0 && i % paddedEvery == 0;
            if (padded)
                frame[2] |= 0x02;
            // A frame must be as long as its padding bit says, or the walk misses the next header.
            // 144 * 128000 / 44100 is 417.96, cut to 417.
            frame.resize(417 + (padded ? 1 : 0));
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        return bytes;
    };
    // 400 frames * 1152 / 44100 Hz are 10 s. A usable count wins over the walk: 4000 gives 1:44
    // though the file holds 400 frames.
    const std::tuple<int, long long, int, const char*> cases[] = {
        {400, 0, 0, "0:10"}, {400, -1, 3, "0:10"}, {400, 4000, 0, "1:44"}, {1, 0, 0, ""}};
    for (const auto& [frames, count, padded, time] : cases)
    {
        CMp3Header header;
        Bytes bytes = stream(frames, count, padded);
        EXPECT_EQ(header.GetDuration(bytes, bytes.size()), time) << frames << " " << count;
        // A trailing ID3v1 tag ends the walk without harm.
        bytes = Concat({bytes, MakeId3v1Tag("Song", "Ada")});
        EXPECT_EQ(header.GetDuration(bytes, bytes.size()), time) << frames << " " << count;
    }

    const CTestFolders folders;
    const std::filesystem::path path = folders / "walked.mp3";
    // The tag pushes the frames past the first 100000 bytes, so the walk has to read them from
    // further on in the file.
    WriteFile(path, Concat({MakeId3v2Tag({{"TIT2", std::string(150000, 'x')}}), stream(400, 0, 2)}));
    EXPECT_EQ(CMp3Header().GetDuration(path), "0:10");
}

TEST(Mp3HeaderTest, ForgetsThePreviousFilesXingHeader)
{
    CMp3Header header;
    EXPECT_EQ(header.GetDuration(MakeXingFrame({}, 10000), 4800000), "4:21");
    EXPECT_EQ(header.GetDuration(MakeConstantRateMp3({}, 100), 48000), "0:03");
    EXPECT_EQ(header.m_bXing, 0);
    EXPECT_EQ(header.GetFrameCount(), -1);
}

TEST(Mp3HeaderTest, ReadsFilesAndRefusesWhatIsNoFile)
{
    CTestFolders folders;
    const std::filesystem::path song = folders / "song.mp3";
    WriteFile(song, Concat({MakeId3v2Tag({{"TIT2", "Song"}}), MakeConstantRateMp3({}, 1040000)}));
    const std::filesystem::path pipe = folders / "pipe.mp3";
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that did not refuse it could hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    CMp3Header header;
    EXPECT_EQ(header.GetDuration(song), "1:05");
    EXPECT_EQ(header.GetDuration(folders / "missing.mp3"), "");
    EXPECT_EQ(header.GetDuration(pipe), "");
    EXPECT_EQ(header.GetDuration(folders / ""), "");
}

TEST(Mp3TagTest, JoinsArtistAndTitleOfEitherTagVersion)
{
    CTestFolders folders;
    const Bytes audio = MakeConstantRateMp3({}, 4000);
    struct Case
    {
        Bytes file;
        const char* text;
    };
    // The artist comes first whatever the order of the frames, and the hyphen appears only between
    // two parts that have text. The album is ignored. A character outside Windows-1252 becomes one
    // question mark, even when it takes two UTF-16 units.
    const Case cases[] = {
        {Concat({MakeId3v2Tag({{"TPE1", "Ada"}, {"TIT2", "Night Ferry"}}), audio}), "Ada-Night Ferry"},
        {Concat({MakeId3v2Tag({{"TIT2", "Night Ferry"}, {"TPE1", "Ada"}}), audio}), "Ada-Night Ferry"},
        {Concat({MakeId3v2Tag({{"TIT2", "Night Ferry"}}), audio}), "Night Ferry"},
        {Concat({MakeId3v2Tag({{"TPE1", "Ada"}, {"TALB", "Album"}}), audio}), "Ada"},
        {Concat({MakeId3v2Tag({{"TPE1", ""}, {"TIT2", "Night Ferry"}}), audio}), "Night Ferry"},
        // UTF-16, as most taggers write it, in Windows-1252 where the code page has the characters.
        {Concat({MakeId3v2Tag({{"TPE1", "Ada"}, {"TIT2", "Night Ferry"}}, 1), audio}), "Ada-Night Ferry"},
        {Concat(
             {MakeId3v2Tag({{"TPE1", "Caf\xC3\xA9 \xE2\x82\xAC"}, {"TIT2", "\xD0\x96 \xF0\x9F\x8E\xB5"}}, 1), audio}),
         "Caf\xE9 \x80-? ?"},
        {Concat({audio, MakeId3v1Tag("Night Ferry", "Ada")}), "Ada-Night Ferry"},
        {Concat({MakeId3v2Tag({{"TPE1", "Caf\xE9"}}), audio}), "Caf\xE9"},
        {audio, ""},
        {{}, ""},
        // A tag that claims more bytes than the file holds.
        {Bytes{'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F, 'T', 'I', 'T', '2', 0x7F, 0xFF}, ""},
    };
    // One reader for every file, as for a whole disc, so nothing may stay from the file before.
    CMp3TagReader reader;
    CTagReaderProcess process;
    int number = 0;
    for (const Case& c : cases)
    {
        const std::filesystem::path path = folders / ("song" + std::to_string(++number) + ".mp3");
        WriteFile(path, c.file);
        EXPECT_EQ(reader.ReadTagText(path), c.text) << number;
        EXPECT_EQ(process.ReadTagText(path), c.text) << number;
        // An empty text is an answer too, so files without a tag also end as Answered.
        EXPECT_EQ(process.GetLastEnd(), CTagReaderProcess::EEnd::Answered) << number;
    }
    EXPECT_EQ(reader.ReadTagText(folders / "missing.mp3"), "");
    EXPECT_EQ(process.ReadTagText(folders / "missing.mp3"), "");
    EXPECT_EQ(process.GetLastEnd(), CTagReaderProcess::EEnd::NotStarted);
}

TEST(Mp3TagTest, ATagThatBreaksTheLibraryCountsAsNone)
{
    CTestFolders folders;
    // The library crashes in its reader of compressed frames on this one.
    const Bytes crashing = {0x49, 0x44, 0x33, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34,
                            0x54, 0x40, 0x45, 0x71, 0x00, 0x00, 0x00, 0x00, 0x00, 0x92};
    const std::filesystem::path path = folders / "bad.mp3";
    WriteFile(path, Concat({crashing, MakeConstantRateMp3({}, 4000)}));
    // The file is read through the separate process alone, as a crash inside this program would
    // end the tests.
    CTagReaderProcess process;
    EXPECT_EQ(process.ReadTagText(path), "");
    EXPECT_NE(process.GetLastEnd(), CTagReaderProcess::EEnd::NotStarted);

    // The next file is read as if nothing had happened.
    const std::filesystem::path good = folders / "good.mp3";
    WriteFile(good, Concat({MakeId3v2Tag({{"TIT2", "Fine"}}), MakeConstantRateMp3({}, 4000)}));
    EXPECT_EQ(process.ReadTagText(good), "Fine");
}

TEST(Mp3TagTest, AReadingEndsWhenItsOwnerAsksItToStop)
{
    CTestFolders folders;
    const std::filesystem::path song = folders / "song.mp3";
    WriteFile(song, MakeConstantRateMp3({}, 4000));
    // A reader that would take far longer than the time allowed, as one stuck on a slow disc does.
    const std::filesystem::path slow = folders / "slow-reader";
    // With exec the sleep takes the place of the shell, so ending the started process leaves no
    // child behind.
    const std::string_view script = "#!/bin/sh\nexec sleep 60\n";
    WriteFile(slow, Bytes(script.begin(), script.end()));
    ASSERT_EQ(chmod(slow.c_str(), 0700), 0);

    CTagReaderProcess process;
    process.m_program = slow;
    std::atomic<int> asked = 0;
    // Asked again and again while the reader runs; the third time it is told to stop.
    EXPECT_EQ(process.ReadTagText(song, [&] { return ++asked >= 3; }), "");
    EXPECT_EQ(process.GetLastEnd(), CTagReaderProcess::EEnd::Stopped);
    // Once told to stop, the reading must not ask again.
    EXPECT_EQ(asked, 3);
}

TEST(Mp3TagTest, AReaderThatCannotBeConfinedEndsAsAFailureWithoutOpeningTheFile)
{
    CTestFolders folders;
    const std::filesystem::path song = folders / "song.mp3";
    WriteFile(song, Concat({MakeId3v2Tag({{"TPE1", "Ada"}, {"TIT2", "Ferry"}}), MakeConstantRateMp3({}, 4000)}));
    const std::string reader = "'" + (GetExecutableFolder() / kTagReaderProgram).native() + "'";
    struct Case
    {
        const char* name;
        /// What the reader is run through.
        std::string through;
        std::string text;
        CTagReaderProcess::EEnd end;
        bool fileOpened;
    };
    const Case cases[] = {
        {"confined", "", "Ada-Ferry", CTagReaderProcess::EEnd::Answered, true},
        // Where the kernel refuses it its system call filter.
        {"refused", "'" + (GetExecutableFolder() / "seccomp-refused").native() + "' ", "",
         CTagReaderProcess::EEnd::Crashed, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::filesystem::path program = folders / c.name;
        // "$@" hands on the arguments as they came, and exec keeps the process the same, so
        // CTagReaderProcess sees the end of the reader and not that of a shell.
        const std::string script = "#!/bin/sh\nexec " + c.through + reader + " \"$@\"\n";
        WriteFile(program, Bytes(script.begin(), script.end()));
        ASSERT_EQ(chmod(program.c_str(), 0700), 0);
        const CFileDescriptor watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        // Added after the song is written, so that the writing leaves no events. Opens by any
        // process are reported, so the refused case also needs CTagReaderProcess itself to leave
        // the file unopened.
        ASSERT_GE(inotify_add_watch(watch.Get(), song.c_str(), IN_OPEN | IN_ACCESS), 0);

        CTagReaderProcess process;
        process.m_program = program;
        EXPECT_EQ(process.ReadTagText(song), c.text);
        EXPECT_EQ(process.GetLastEnd(), c.end);
        // The reader has ended, so whatever it did to the file is told by now.
        char events[4096];
        // The watch does not block, so without events read() gives -1 at once.
        EXPECT_EQ(read(watch.Get(), events, sizeof events) > 0, c.fileOpened);
    }
}

TEST(Mp3ScanTest, MakesTrackNamesOfFileNames)
{
    // In 01_-_my_song the underscores count as spaces, the spaced hyphen closes up, and a word
    // after a space gets a capital: "01-my Song". After a hyphen letters are lower case, so Band
    // turns into band. Two or more spaces become a hyphen. A name that is nothing but the ending
    // comes out empty.
    const std::pair<const char*, const char*> cases[] = {
        {"/media/cdrom/01_-_my_song.mp3", "01-my Song"},
        {"/media/cdrom/Some   Band - Hit.mp3", "Some-band-hit"},
        {"/media/cdrom/sub/  two  words .MP3", "Two-words"},
        {"A_B_C.mp3", "A B C"},
        {"/x/caf\xC3\xA9 au lait.mp3", "Caf\xE9 Au Lait"},
        {"/x/caf\xFF.mp3", "Caf?"},
        {"/x/.mp3", ""},
        {"mp3", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(MakeMp3DisplayName(path), name) << path;
}

TEST(Mp3ScanTest, CleansTagTexts)
{
    // Spacing follows the same rules as for file names, but letters keep their case. A lone
    // underscore becomes a space and is trimmed away.
    const std::pair<const char*, const char*> cases[] = {
        {"Ada_Lovelace-Night  Ferry", "Ada Lovelace-Night-Ferry"},
        {"  Ada - Night Ferry  ", "Ada-Night Ferry"},
        {"Ada -Night- Ferry", "Ada-Night-Ferry"},
        {"Ada   Night", "Ada-Night"},
        {"_", ""},
    };
    for (const auto& [text, clean] : cases)
        EXPECT_EQ(CleanMp3TagText(text), clean) << text;
}

// A disc folder with one tagged song, a subfolder with an untagged one whose name is in capitals,
// and two files that are no MP3s and must not show up. The callbacks collect what a scan reports.
class Mp3ScanTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteFile(m_folders / "disc/01_-_my_song.mp3",
                  Concat({MakeId3v2Tag({{"TPE1", "Ada_Lovelace"}, {"TIT2", "Night  Ferry"}}),
                          MakeConstantRateMp3({}, 48000)}));
        WriteFile(m_folders / "disc/sub/TWO.MP3", MakeConstantRateMp3({}, 1040000));
        WriteFile(m_folders / "disc/sub/cover.jpg", Bytes(100));
        WriteFile(m_folders / "disc/readme.txt", Bytes(100));
    }

    std::string Root() const { return (m_folders / "disc").native(); }

    CTestFolders m_folders;
    std::vector<std::string> m_arrStatus;
    std::vector<std::string> m_arrNames;
    std::vector<std::pair<std::string, std::string>> m_arrTracks;
    // The callbacks capture this and fill the lists above. With stop left empty, a scan must run
    // without asking it.
    CMp3ScanEvents m_events{
        .stop = {},
        .status = [this](const std::string& status) { m_arrStatus.push_back(status); },
        .names = [this](std::vector<std::string> names) { m_arrNames = std::move(names); },
        .track = [this](const std::string& text, const std::string& time) { m_arrTracks.emplace_back(text, time); },
    };
};

TEST_F(Mp3ScanTreeTest, ReadsNamesTagsAndTimesInTheFoldersOrder)
{
    ASSERT_TRUE(ScanMp3Files(Root(), m_events));
    // Subfolders come before the folder that holds them.
    EXPECT_THAT(m_arrNames, ElementsAre("Two", "01-my Song"));
    // A file without a tag gives an empty text here. The bytes of a tag are not in the time: 48000
    // bytes of audio are 3 s.
    EXPECT_THAT(m_arrTracks, ElementsAre(std::pair<std::string, std::string>("", "1:05"),
                                         std::pair<std::string, std::string>("Ada Lovelace-Night-Ferry", "0:03")));
    // Each file is reported twice: by its name while listing, then while reading by its tag text,
    // or by its name again if it has none.
    EXPECT_THAT(m_arrStatus, ElementsAre(" Two", " 01-my Song", " Two", " Ada Lovelace-Night-Ferry"));
}

TEST_F(Mp3ScanTreeTest, EndsWithoutTracksWhenStoppedOrEmpty)
{
    bool stop = false;
    m_events.stop = [&] { return stop; };
    // Asks for the stop between listing and reading. The scan still returns true, with both names
    // reported but no track.
    m_events.names = [&](std::vector<std::string> names) {
        m_arrNames = std::move(names);
        stop = true;
    };
    EXPECT_TRUE(ScanMp3Files(Root(), m_events));
    EXPECT_EQ(m_arrNames.size(), 2u);
    EXPECT_THAT(m_arrTracks, IsEmpty());

    // Emptied so that the last check shows that neither failing scan reported a name. The stop is
    // taken back as well, so that it cannot be what ends these scans.
    m_arrNames.clear();
    stop = false;
    EXPECT_FALSE(ScanMp3Files((m_folders / "disc/sub/cover.jpg").native(), m_events));
    EXPECT_FALSE(ScanMp3Files((m_folders / "nowhere").native(), m_events));
    EXPECT_THAT(m_arrNames, IsEmpty());
}
