/*
 * Gives the same bytes to two readers: the MP3 header, whose duration text must be well formed,
 * and the search of a CD player's ini text for the disc of one fixed table of contents. Either may
 * find nothing.
 */
#include "tests/fuzz/Fuzzer.h"

#include "disc/CdPlayerFile.h"
#include "disc/Mp3Header.h"
#include "tests/disc/DiscSamples.h"
#include "tests/disc/Mp3Samples.h"

#include <cstdlib>

namespace
{
const CCdToc& SampleToc()
{
    static const CCdToc toc =
        CCdToc::Parse(MakeTocAnswer({{{0, 2, 0}}, {{4, 10, 33}}, {{8, 0, 74}}, {{12, 30, 5}}})).value();
    return toc;
}

/// Empty, or minutes, ":" and two digits of seconds.
bool IsTimeText(const std::string& time)
{
    if (time.empty())
        return true;
    // For "62:05" the colon is at 2 and the size is 2 + 3 = 5, which passes; "3:75" fails on its
    // first digit of seconds.
    const std::size_t colon = time.find(':');
    return colon != std::string::npos && colon > 0 && time.size() == colon + 3 && time[colon + 1] <= '5';
}
} // namespace

std::vector<Bytes> MakeSeeds()
{
    std::vector<Bytes> seeds;
    for (const SampleFrame& frame : {SampleFrame{}, SampleFrame{2, 1, 9, 0, true}, SampleFrame{0, 3, 14, 2}})
    {
        seeds.push_back(MakeConstantRateMp3(frame, 400));
        seeds.push_back(MakeXingFrame(frame, 10000));
    }
    Bytes tagged = MakeId3v2Tag({{"TPE1", "Ada"}, {"TIT2", "Night Ferry"}});
    const Bytes frame = MakeXingFrame({}, -1);
    tagged.insert(tagged.end(), frame.begin(), frame.end());
    seeds.push_back(tagged);
    const std::string ini = "[Settings]\r\n[c0c6b]\r\nartist=Ada\r\ntitle=Night Ferry\r\n0=One\r\n1=Two\r\n[x]\r\n";
    seeds.emplace_back(ini.begin(), ini.end());
    return seeds;
}

void FuzzOne(ByteView input)
{
    CMp3Header header;
    // The second round claims a file of 2 to the power of 40 bytes, so very long durations are
    // formatted too, however short the input is.
    for (const std::int64_t size : {std::int64_t(input.size()), std::int64_t(1) << 40})
        if (!IsTimeText(header.GetDuration(input, size)))
            std::abort();

    const std::optional<CCddbRecord> record = FindInCdPlayerText(AsText(input), SampleToc());
    if (record && (record->m_strComment != kCdPlayerSource || record->m_arrTrackTitles.size() > input.size()))
        std::abort();
}
