#include "tests/fuzz/Fuzzer.h"

#include "disc/TagReaderProcess.h"
#include "platform/Files.h"
#include "tests/disc/Mp3Samples.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

std::vector<Bytes> MakeSeeds()
{
    const Bytes audio = MakeConstantRateMp3({}, 400);
    return {Concat({MakeId3v2Tag({{"TPE1", "Ada"}, {"TIT2", "Night Ferry"}}), audio}),
            Concat({MakeId3v2Tag({{"TPE1", "Caf\xC3\xA9"}, {"TIT2", "Two"}}, 1), audio}),
            Concat({audio, MakeId3v1Tag("Night Ferry", "Ada")})};
}

void FuzzOne(ByteView input)
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvelle-tag-" + std::to_string(getpid()) + ".mp3");
    if (!WriteFileAtomically(path, input))
        std::abort();
    CTagReaderProcess reader;
    const std::string text = reader.ReadTagText(path);
    // The tag library breaks on some damaged frames (a compressed frame of garbage, for one), which is why it runs in
    // a process of its own: what must hold is that the program gets a bounded answer, or none, and goes on.
    if (text.size() > CTagReaderProcess::kAnswerLimit ||
        (reader.GetLastEnd() != CTagReaderProcess::EEnd::Answered && !text.empty()))
        std::abort();
}
