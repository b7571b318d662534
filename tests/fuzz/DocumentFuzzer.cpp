#include "app/Archive.h"
#include "app/DocumentFile.h"
#include "platform/Image.h"
#include "tests/fuzz/BuiltInPapers.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

namespace
{
Bytes Write(const CLabelModel& model)
{
    std::vector<std::string> lostPictures;
    return CDocumentFile::Write(model.m_album, model.m_arrObjects.GetAll(), lostPictures);
}
} // namespace

std::vector<Bytes> MakeSeeds()
{
    std::vector<Bytes> seeds = {Write(CTestModel())};
    for (int format = kImageBmp; format <= kImageTiff; ++format)
    {
        CTestModel model;
        AddBuiltInPapers(model);
        model.BuildStandardLayout();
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
    model.TakeLabel(file.m_album, std::move(file.m_arrObjects));
    for (const auto& object : model.m_arrObjects)
        model.RefreshLinkedObject(*object);
    ApplyChosenPapers(model);
    model.SelectGroup(model.m_strCurrentSide);

    // A label that was opened must be one that can be saved and opened again.
    CDocumentFile().Read(Write(model));
}
