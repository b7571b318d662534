/*
 * Checks the block in which a document stores a picture: a format number, a byte count and the
 * file's bytes, the two numbers each closed by a line feed. Store and Load run the same
 * SerializeImageBlock in opposite directions, chosen by whether the archive was built empty or
 * over bytes. The tests chain them, so a block that is loaded and stored again must come out
 * unchanged, whether or not its bytes decode.
 */
#include "app/ImageBlock.h"

#include "app/Archive.h"
#include "app/RichChild.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "tests/support/PictureFixtures.h"

#include <gtest/gtest.h>

namespace
{
constexpr CSize kSize{33, 20};

// The block is returned even when serializing is expected to fail, so a test can check what was
// written in that case.
std::string Store(std::shared_ptr<CxImage> picture, bool succeeds = true)
{
    CRichChild object;
    object.m_pPicture = std::move(picture);
    CArchive archive;
    EXPECT_EQ(SerializeImageBlock(archive, object), succeeds);
    return std::string(AsText(archive.TakeBytes()));
}

std::shared_ptr<CxImage> Load(std::string_view block)
{
    CRichChild object;
    // Starts with a picture in place, so a null result proves that reading an empty block cleared
    // it.
    object.m_pPicture = std::make_shared<CxImage>();
    CArchive archive(AsBytes(block));
    EXPECT_TRUE(SerializeImageBlock(archive, object));
    EXPECT_EQ(archive.GetRemaining(), 0u);
    return object.m_pPicture;
}
} // namespace

TEST(ImageBlock, HoldsTheFileAsItWasReadEvenAMetafile)
{
    for (int format = 0; format < kImageFormatCount; ++format)
    {
        SCOPED_TRACE(format);
        const Bytes file = MakePictureFile(format, kSize);
        const auto picture = std::make_shared<CxImage>(file, format);
        const std::string block = Store(picture);
        EXPECT_EQ(block,
                  std::to_string(format) + '\n' + std::to_string(file.size()) + '\n' + std::string(AsText(file)));

        const auto loaded = Load(block);
        EXPECT_EQ(loaded->GetType(), format);
        EXPECT_EQ(loaded->GetDIB(), picture->GetDIB());
        EXPECT_EQ(Store(loaded), block);
    }
}

TEST(ImageBlock, KeepsBytesThatDoNotDecode)
{
    for (const char* block : {"1\n4\njunk", "5\n4\njunk", "6\n4\njunk", "99\n4\njunk", "-1\n4\njunk"})
    {
        const auto picture = Load(block);
        EXPECT_FALSE(picture->IsValid());
        // Setting a colour on a picture that did not decode must not cost it its stored bytes.
        picture->SetTransColor(kWhite);
        EXPECT_EQ(Store(picture), block);
    }
}

TEST(ImageBlock, EncodesAPictureWithoutBytesInItsFormatOrElseAsPng)
{
    const struct
    {
        int format;
        int side;
        int stored;
    } cases[] = {{kImageJpeg, 300, kImageJpeg},
                 {kImageBmp, 300, kImageBmp},
                 {kImageIco, 16, kImageIco},
                 {kImageIco, 300, kImagePng},
                 {kImageGif, 600, kImagePng}};
    for (const auto& test : cases)
    {
        const CxImage source(MakePictureFile(test.format, {2, 2}), test.format);
        // Resampling gives a picture without file bytes, so storing has to encode it. An icon of
        // side 16 stays an icon, but one of side 300 exceeds the format's limit of 256 and becomes
        // a PNG.
        const auto loaded = Load(Store(std::make_shared<CxImage>(source.Resample2(test.side, test.side))));
        EXPECT_EQ(loaded->GetType(), test.stored);
        EXPECT_EQ(loaded->GetWidth(), test.side);
    }
}

TEST(ImageBlock, KeepsATransparentColor)
{
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImageBmp, kSize), kImageBmp);
    picture->SetTransColor(kQuarterColors[0]);
    const auto canvas = CCanvas::Create(kSize);
    canvas->FillRect(canvas->GetBounds(), kMaskColor);
    Load(Store(picture))->Draw2(*canvas, CPoint{});
    EXPECT_EQ(canvas->GetPixel({0, 0}), kMaskColor);
    EXPECT_EQ(canvas->GetPixel({kSize.cx - 1, 0}), kQuarterColors[1]);
}

TEST(ImageBlock, IsEmptyWithoutAPictureAndFailsForOneThatCannotBeEncoded)
{
    EXPECT_EQ(Load("1\n0\n"), nullptr);
    EXPECT_EQ(Store(nullptr), "0\n0\n");
    // Having no picture is a success, while a picture that cannot be encoded is a failure; both
    // write the same empty block.
    EXPECT_EQ(Store(std::make_shared<CxImage>(kImageJpeg), false), "0\n0\n");
}

TEST(ImageBlock, RefusesAMalformedBlock)
{
    // Both numbers must be plain and complete: blanks, trailing words, negative counts and a count
    // of 5 before 4 bytes are refused.
    for (const char* block : {"", "1\n", "1\n-4\njunk", "1\n5\njunk", "1\n99999999999\njunk", "1\n\njunk", "\n4\njunk",
                              "1\nfour\njunk", "1\n4 bytes\njunk", "1\n 4\njunk", "one\n4\njunk"})
        EXPECT_THROW(Load(block), CArchiveException) << block;
}
