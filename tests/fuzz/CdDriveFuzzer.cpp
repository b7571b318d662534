/*
 * Runs the input through the CD-Text parser and the table-of-contents parser, and builds a CDDB
 * query when the latter succeeds.
 */
#include "tests/fuzz/Fuzzer.h"

#include "disc/CdRom.h"
#include "tests/disc/DiscSamples.h"

std::vector<Bytes> MakeSeeds()
{
    return {MakeSampleCdText(), MakeTocAnswer({{{0, 2, 0}}, {{3, 20, 74}, 0x14}, {{9, 59, 1}}})};
}

void FuzzOne(ByteView input)
{
    CDiscInfo info;
    CCdRom::ParseCdText(input, info);
    if (const std::optional<CCdToc> toc = CCdToc::Parse(input))
        CCdRom::BuildCddbQuery(*toc);
}
