/*
 * Treats the input as a complete server answer and, if it ends as done, gives its body to the
 * site, query and record parsers. The seeds are sample bodies with an HTTP head before them and a
 * closing dot line after.
 */
#include "tests/fuzz/Fuzzer.h"

#include "disc/CddbAnswer.h"
#include "disc/CddbClient.h"
#include "tests/disc/DiscSamples.h"

#include <cstdlib>

std::vector<Bytes> MakeSeeds()
{
    std::vector<Bytes> seeds;
    for (const std::string& body : {kSampleRecord, kSampleMatches, kSampleSites, std::string("200 rock 1f A / B\r\n")})
    {
        const std::string answer = kHttpOk + body + ".\r\n";
        seeds.emplace_back(answer.begin(), answer.end());
    }
    return seeds;
}

void FuzzOne(ByteView input)
{
    CCddbAnswer answer;
    answer.Append(AsText(input));
    // The result is read with value() below, which throws on an empty one, so closing must settle
    // a result for any input.
    answer.Close();
    if (answer.GetResult().value() != ECddbResult::Done)
        return;

    CCddbClient::ParseSites(answer.GetBody());
    for (const CCddbMatch& match : CCddbClient::ParseQuery(answer.GetBody()))
        if (!match.HasValidCategory())
            std::abort();
    const std::optional<CCddbRecord> record = CCddbClient::ParseXmcd(answer.GetBody());
    if (record && record->m_arrTrackTitles.size() > 100)
        std::abort();
}
