/*
 * Checks that a path's format number comes from its last extension alone, whatever its case and
 * despite a trailing space, and is -1 without a known one.
 */
#include "platform/ImageFormat.h"

#include <gtest/gtest.h>

TEST(ImageFormat, FollowsTheExtension)
{
    const std::pair<const char*, int> cases[] = {
        {"a.bmp", 0},     {"a.dib", 0},  {"/x.y/a.b.jpg", 1}, {"A.JPEG ", 1}, {"a.png", 2},         {"a.ico", 3},
        {"a.pcx", 4},     {"a.wmf", 5},  {"a.Emf", 5},        {"a.gif", 6},   {"a.tif", 7},         {"a.tiff", 7},
        {"a.tar.gz", -1}, {"photo", -1}, {"a.", -1},          {"", -1},       {"/x.png/photo", -1},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(ImageTypeFromExtension(path), format) << path;
}
