/*
 * Loads the input as a run of object references, stores them again, and requires the stored bytes
 * to survive a second load and store unchanged. The input itself need not come back byte for byte;
 * that is asked of the writer's own output alone. The seeds hold sample objects one by one and
 * then together in one archive.
 */
#include "app/AlbumInfo.h"
#include "app/Archive.h"
#include "app/LabelDim.h"
#include "app/Property.h"
#include "app/Text.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/TextObjects.h"

#include <cstdlib>

namespace
{
/// Loads object references to the end of the input and stores them again.
Bytes Reload(ByteView input)
{
    CArchive in(input);
    CArchive out;
    std::vector<CArchive::Reference> loaded;
    while (in.GetRemaining() > 0)
        out.WriteObject(loaded.emplace_back(in.ReadObject()).object);
    return out.TakeBytes();
}
} // namespace

std::vector<Bytes> MakeSeeds()
{
    CAlbumInfo album;
    album.SetField("Artist", std::string(300, 'a'));
    CLabelDim paper;
    CProperty property("key", "name", "value", 1, "extra", "a|b|", 2);
    CText text(3, "Title", "Text", "Night Ferry");
    CRichChild tracks = MakeTextObject(Kind::Track, MakeTrackText(2));
    tracks.m_arrColors[3] = kWhite;
    CRichChild cover = MakeTextObject(Kind::Cover, "");
    cover.m_arrColors = {kBlack};

    std::vector<Bytes> seeds;
    // The joint archive gets the text object twice and a null at the end, so one seed covers a
    // repeated object and an empty reference.
    CArchive all;
    for (CSerializable* object :
         std::initializer_list<CSerializable*>{&album, &paper, &property, &text, &tracks, &cover, &text, nullptr})
    {
        CArchive one;
        one.WriteObject(object);
        seeds.push_back(one.TakeBytes());
        all.WriteObject(object);
    }
    seeds.push_back(all.TakeBytes());
    return seeds;
}

void FuzzOne(ByteView input)
{
    Bytes stored;
    try
    {
        stored = Reload(input);
    }
    catch (const CArchiveException&)
    {
        // Refused input is a normal outcome. The second load stands outside the try, so an
        // exception there ends the run.
        return;
    }
    // Whatever the writer makes must load, and come out the same.
    if (Reload(stored) != stored)
        std::abort();
}
