/*
 * Reads the input as a label document, moves what loaded into a test model, lays it out on the
 * built-in papers and writes it again. The first read may refuse the input with an archive
 * exception; the last one stands outside the try, so a refusal there ends the run. Seeds cover old
 * versions 1 to 6 and, unless FUZZ_LEGACY_DOCUMENT is defined, documents made by the current
 * writer.
 */
#include "app/Archive.h"
#include "app/DocumentFile.h"
#include "platform/Image.h"
#include "tests/fuzz/BuiltInPapers.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/LegacyWriter.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

namespace
{
Bytes Write(const CLabelModel& model)
{
    // The list is dropped after the call: whatever it names, the test goes by the written bytes.
    std::vector<std::string> lostPictures;
    return CDocumentFile::Write(model.m_album, model.m_arrObjects.GetAll(), lostPictures);
}

#ifdef FUZZ_LEGACY_DOCUMENT
// Narrows the seeds alone; FuzzOne takes the same path either way.
constexpr bool kOnlyLegacy = true;
#else
constexpr bool kOnlyLegacy = false;
#endif

/// For each old version, a label with every kind of object and one with nothing but its sections.
std::vector<Bytes> MakeLegacySeeds()
{
    std::vector<Bytes> seeds;
    for (int version = 1; version <= 6; ++version)
    {
        CLegacyWriter full(version);
        full.AddSections("12,200,99");
        full.AddText("Artist", "Text", "Harbour\r\nLights");
        full.AddText("Track List", "Track", "2`A`3:10`B`4:00`");
        full.AddText("Text1", "Text", "Recorded live");
        full.Text("Artist", "1", "160,0,16", "Disc 1", "Arial,Italic", "1", "1", "2.5", "0.5", "Bottom Right", "140`",
                  "No", "180 degrees");
        full.Text("Text1", "2", "0,0,0", "Front Cover", "Arial", "1", "1", "2", "1", "Top", "100`", "Yes",
                  "90 degrees");
        full.Track("Track List", "3", "0,0,0", "Back Cover", "Arial", "1", "1", "4", "3", "Left", "90`", "Yes", "No",
                   "Yes", "Yes");
        for (const int format : {kImageBmp, kImageJpeg})
        {
            const Bytes picture = MakePictureFile(format, {6, 4});
            // Version 1 takes the picture without its format, while later versions get a block
            // that is told which format it holds.
            if (version == 1)
                full.AddFirstVersionPicture(picture);
            else
                full.AddPictureBlock(format, picture);
        }
        full.Image("Image(1)", false, 1, "2", "Front Cover", "", "1", "1", "1", "1", "1", true);
        full.Image("Background", true, 0, "2", "Front Cover", "Front Cover (Inside)", "0", "0", "0", "4", "4", false);
        full.Run("Hologram", {"Sticker", "a"});
        // The last property gets number 0 and the one before it 1, so the numbers run against the
        // order of the list.
        full.m_arrProperties.back().number = 0;
        full.m_arrProperties[full.m_arrProperties.size() - 2].number = 1;
        seeds.push_back(full.Write());

        CLegacyWriter sections(version);
        sections.AddSections();
        seeds.push_back(sections.Write());
    }
    return seeds;
}
} // namespace

std::vector<Bytes> MakeSeeds()
{
    std::vector<Bytes> seeds = MakeLegacySeeds();
    if (kOnlyLegacy)
        return seeds;
    seeds.push_back(Write(CTestModel()));
    for (int format = kImageBmp; format <= kImageTiff; ++format)
    {
        CTestModel model;
        AddBuiltInPapers(model);
        model.BuildStandardLayout();
        // Odd format numbers get the linked title and even ones the track list, so the seeds cover
        // both.
        AddLinkedText(model, format % 2 ? "Title" : "Track List", Side::Disc1, {100, 100, 900, 400});
        AddText(model, "Text1", Side::Front, {100, 100, 900, 400});
        AddPicture(model, "Image(1)", Side::Back, {0, 0, 500, 500},
                   std::make_shared<CxImage>(MakePictureFile(format, {8, 6}), format));
        seeds.push_back(Write(model));
    }
    return seeds;
}

void FuzzOne(ByteView input)
{
    CDocumentFile file;
    try
    {
        file.Read(input);
    }
    catch (const CArchiveException&)
    {
        return;
    }

    CTestModel model;
    AddBuiltInPapers(model);
    // The objects move into the model, so file.m_arrObjects must not be used after this. Linked
    // objects are refreshed before the papers are applied.
    model.TakeLabel(file.m_album, std::move(file.m_arrObjects));
    for (const auto& object : model.m_arrObjects)
        model.RefreshLinkedObject(*object);
    ApplyChosenPapers(model);
    model.SelectGroup(model.m_strCurrentSide);

    // A label that was opened must be one that can be saved and opened again.
    CDocumentFile().Read(Write(model));
}
