/*
 * Reads the input as a template file, hands what was read to a model that already has a label,
 * then applies papers, shifts the disc page both ways, and clears and rebuilds the layout. Nothing
 * is compared; a crash or an uncaught exception fails the run.
 */
#include "app/Archive.h"
#include "tests/fuzz/BuiltInPapers.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/SampleLabel.h"

std::vector<Bytes> MakeSeeds()
{
    CTestModel model;
    AddBuiltInPapers(model);
    return {CTemplateFile::Write(model.m_arrTemplates, 0, 1), CTemplateFile::Write(model.m_arrTemplates, 0, 3),
            CTemplateFile::Write({}, 0, 0)};
}

void FuzzOne(ByteView input)
{
    CTemplateFile file;
    try
    {
        file.Read(input);
    }
    catch (const CArchiveException&)
    {
        // What was read up to the fault is used all the same.
    }

    CTestModel model;
    AddBuiltInPapers(model);
    model.BuildStandardLayout();
    AddText(model, "Text1", Side::Disc1, {100, 100, 900, 400});
    model.UseTemplates(std::move(file));
    ApplyChosenPapers(model);
    model.ShiftDiscPage(true);
    model.ShiftDiscPage(false);
    model.ClearLabel();
    model.BuildStandardLayout();
}
