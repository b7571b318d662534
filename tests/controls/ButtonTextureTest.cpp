/*
 * Builds button textures from a size and a noise generator and checks their palette greys, the
 * shading from corner to corner and the grain. The generator carries its state from one texture to
 * the next, so the order of calls decides which grain a texture gets. A last test blends a palette
 * directly.
 */
#include "controls/ButtonTexture.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace
{
constexpr CSize kSize{75, 23};

std::vector<int> GetIndices(const CPaletteDib& dib)
{
    std::vector<int> indices;
    for (int y = 0; y < dib.GetSize().cy; ++y)
        for (int x = 0; x < dib.GetSize().cx; ++x)
            indices.push_back(dib.GetIndex({x, y}));
    return indices;
}
} // namespace

TEST(ButtonTexture, HasTwoGreyRampsAndALighterHotFace)
{
    NoiseGenerator generator;
    const CButtonTexture texture = BuildTexture(kSize, generator);
    // Each row holds a palette index, its grey in the normal face and its grey in the hot one.
    // Both ramps end in white at 255, and the hot one is lighter everywhere before that.
    const int cases[][3] = {{0, 128, 140},   {32, 142, 153},  {64, 156, 165},  {96, 170, 178}, {128, 185, 192},
                            {160, 203, 208}, {192, 220, 223}, {224, 238, 239}, {255, 255, 255}};
    for (const auto& [index, grey, hotGrey] : cases)
    {
        EXPECT_EQ(texture.face.GetPaletteEntry(index), MakeColor(grey, grey, grey)) << index;
        EXPECT_EQ(texture.hotFace.GetPaletteEntry(index), MakeColor(hotGrey, hotGrey, hotGrey)) << index;
    }
    // The pixels are identical, so hovering changes nothing but the palette.
    EXPECT_EQ(GetIndices(texture.hotFace), GetIndices(texture.face));
}

TEST(ButtonTexture, IsLitFromTheTopLeftAndItsGrainNeverWrapsAround)
{
    NoiseGenerator generator;
    for (int i = 0; i < 200; ++i)
    {
        const CPaletteDib face = BuildTexture(kSize, generator).face;
        // An index that went past 255 and wrapped would land near 0 and miss the range 239 to 255;
        // likewise one below 0 in the dark corner would land near 255.
        ASSERT_NEAR(face.GetIndex({0, 0}), 247, 8);
        ASSERT_NEAR(face.GetIndex({37, 11}), 128, 8);
        ASSERT_NEAR(face.GetIndex({0, 22}), 130, 8);
        ASSERT_NEAR(face.GetIndex({74, 22}), 8, 8);
    }
}

TEST(ButtonTexture, GrainDiffersFromButtonToButtonButNotFromRunToRun)
{
    NoiseGenerator run, nextRun;
    const auto first = GetIndices(BuildTexture(kSize, run).face);
    EXPECT_NE(GetIndices(BuildTexture(kSize, run).face), first);
    // The first texture of a fresh generator equals the first of another, so nextRun must not be
    // used before this.
    EXPECT_EQ(GetIndices(BuildTexture(kSize, nextRun).face), first);
}

TEST(ButtonTexture, IsEmptyWithoutAnArea)
{
    NoiseGenerator generator;
    for (const CSize size : {CSize{0, 23}, {75, 0}, {-1, -1}})
        EXPECT_EQ(BuildTexture(size, generator).face.GetSize(), CSize{});
}

TEST(PaletteDib, BlendsEachChannelAndStopsAtTheColour)
{
    CPaletteDib dib({1, 1});
    dib.SetPaletteEntry(0, MakeColor(10, 100, 201));
    dib.BlendPalette(MakeColor(210, 0, 0), 50);
    // Half way from (10, 100, 201) to (210, 0, 0) is (110, 50, 100.5), and the half is cut off.
    EXPECT_EQ(dib.GetColor({0, 0}), MakeColor(110, 50, 100));
    // An amount above 100 stops at the target colour instead of overshooting.
    dib.BlendPalette(MakeColor(1, 2, 3), 250);
    EXPECT_EQ(dib.GetColor({0, 0}), MakeColor(1, 2, 3));
}
