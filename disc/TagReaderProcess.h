#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

/// Reads the tag text of MP3 files in a confined process of its own, with limits on its memory and time, so that a
/// malformed tag can neither end the program nor hold it up.
class CTagReaderProcess
{
public:
    /// How the last reading ended.
    enum class EEnd
    {
        /// The reader answered, possibly with no text.
        Answered,
        /// It could not be started, or the file is none.
        NotStarted,
        /// It crashed or broke a limit.
        Crashed,
        /// It took longer than the time allowed.
        TimedOut,
        /// Its owner asked it to stop.
        Stopped,
    };

    static constexpr std::chrono::seconds kTimeLimit{10};
    /// The longest answer: two texts of a frame each.
    static constexpr std::size_t kAnswerLimit = 4096;

    CTagReaderProcess();

    /// As CMp3TagReader::ReadTagText; empty also when the reader failed. `stopRequested`, asked while the reader
    /// runs, ends the reading at once.
    std::string ReadTagText(const std::string& path, const std::function<bool()>& stopRequested = {});
    EEnd GetLastEnd() const { return m_end; }

    /// The reader's program; by default the one beside ours.
    std::filesystem::path m_program;

    /// For tests, which put a reader of their own there: the folder where readers made from now on look for the
    /// program in place of ours, which an empty path stands for. Returns the folder before.
    static std::filesystem::path SetProgramFolder(std::filesystem::path folder);

private:
    EEnd m_end = EEnd::NotStarted;
};

/// The program that reads the tags.
inline constexpr char kTagReaderProgram[] = "orvelle-tagreader";
/// The descriptor on which it answers; some libraries print to the standard output.
inline constexpr int kTagReaderOutput = 3;
