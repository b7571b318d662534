#include "platform/Image.h"

#include "platform/Canvas.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

TEST(Image, ReadsEveryFormat)
{
    for (int format = 0; format < kImageFormatCount; ++format)
        EXPECT_TRUE(CxImage(MakePictureFile(format, {33, 20}), format).IsValid()) << format;
}
