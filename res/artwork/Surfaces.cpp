/*
 * Computes the larger surfaces: brushed metal tiles, a grip, a colour palette and a colour wheel.
 * The tiles and the wheel are set pixel by pixel, the other two filled box by box. The metal is
 * noise around a mean grey, drawn from a generator with a fixed seed, so each run gives the same
 * tile.
 */
#include "res/artwork/Surfaces.h"

#include "controls/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace
{

constexpr int kTileWidth = 400;
constexpr int kTileHeight = 200;

/// A row of noise, smeared sideways and around its ends. It lies about zero and strays from it by about one.
std::vector<double> MakeStreaks(std::mt19937& random, int length)
{
    // The engine's numbers are the same everywhere; those of the standard distributions are not.
    std::vector<double> noise(kTileWidth);
    for (double& value : noise)
        value = static_cast<double>(random()) / std::mt19937::max();
    // Taking off the actual mean keeps a row from coming out lighter or darker than its
    // neighbours.
    const double mean = std::accumulate(noise.begin(), noise.end(), 0.0) / kTileWidth;

    std::vector<double> streaks(kTileWidth);
    // Each value sums the noise over the next `length` pixels. Uniform noise has a variance of
    // 1/12 and the sum one of length/12, so the root brings the spread back to about one. The
    // modulo makes the end of the row run on into its start, so tiles join without a seam.
    for (int x = 0; x < kTileWidth; ++x)
        for (int step = 0; step < length; ++step)
            streaks[x] += (noise[(x + step) % kTileWidth] - mean) * std::sqrt(12.0 / length);
    return streaks;
}

CPicture DrawBrushedTile(double meanGrey)
{
    CPicture tile(kTileWidth, kTileHeight);
    std::mt19937 random;
    for (int y = 0; y < kTileHeight; ++y)
    {
        // Both calls draw on the same engine, so swapping them would change the pattern.
        const std::vector<double> strokes = MakeStreaks(random, 110);
        const std::vector<double> grain = MakeStreaks(random, 9);
        for (int x = 0; x < kTileWidth; ++x)
        {
            const double grey = (meanGrey + 1.7 * strokes[x] + 0.7 * grain[x]) / 255;
            tile.SetPixel(x, y, {grey, grey, grey});
        }
    }
    return tile;
}

Color PureHue(double degrees)
{
    const auto channel = [degrees](double peak) {
        // A channel is full up to 60 degrees from its peak and gone at 120, measured the short way
        // round the circle. At 30 degrees red is 1, green, 90 away, is 0.5, and blue, 150 away, is
        // 0.
        return std::clamp(2 - std::abs(std::remainder(degrees - peak, 360)) / 60, 0.0, 1.0);
    };
    return {channel(0), channel(120), channel(240)};
}

/// Column by column, the upper swatch first: greys, the pure colours, then tints over shades of each hue.
std::vector<Color> ListSwatches()
{
    const Color black = Rgb(0x000000);
    std::vector<Color> swatches;
    for (const unsigned grey : {0xFF, 0x00, 0xEE, 0x22, 0xDD, 0x33, 0xCC, 0x4D, 0xB3, 0x66, 0x99, 0x80})
        swatches.push_back(Rgb(grey * 0x010101));
    for (const double hue : {0, 180, 60, 240, 120, 300, 30, 270})
        swatches.push_back(PureHue(hue));
    // Each hue fills four columns, with a tint and a shade pushed in turn. DrawPalette relies on
    // such pairs: even places go on top, odd ones below.
    for (const double hue : {0, 15, 30, 42, 52, 60, 80, 110, 145, 170, 188, 203, 218, 240, 265, 285, 310, 335})
        for (int step = 0; step < 4; ++step)
        {
            swatches.push_back(PureHue(hue).Mixed(kPaper, 0.2 + 0.21 * step));
            swatches.push_back(PureHue(hue).Mixed(black, 0.1 + 0.19 * step));
        }
    return swatches;
}

} // namespace

CPicture DrawWindowTile()
{
    return DrawBrushedTile(185);
}

CPicture DrawViewTile()
{
    return DrawBrushedTile(132);
}

CPicture DrawGrip()
{
    CPicture grip(7, 63);
    grip.Fill(Box(0, 0, 7, 63), kKey);
    for (int y = 0; y < grip.GetHeight(); y += 5)
    {
        // The light square goes first, one pixel lower and to the right, and the dark one then
        // covers its corner, which makes the dot look raised.
        grip.Fill(Box(2, y + 1, 2, 2), kMist);
        grip.Fill(Box(1, y, 2, 2), kInk.Mixed(kSlate, 0.6));
    }
    return grip;
}

CPicture DrawPalette()
{
    constexpr int kCell = 9;
    const std::vector<Color> swatches = ListSwatches();
    const int count = static_cast<int>(swatches.size());
    // Two swatches to a column, plus one pixel for the closing line: 164 swatches make 82 columns
    // and a width of 739.
    CPicture palette(count / 2 * kCell + 1, 2 * kCell + 1);
    palette.Fill(Box(0, 0, palette.GetWidth(), palette.GetHeight()), kInk);
    // The swatches are one pixel smaller than their cells, so the dark ground shows as a grid.
    // Swatch 5 sits in the lower row of the third column, at (19, 10).
    for (int i = 0; i < count; ++i)
        palette.Fill(Box(i / 2 * kCell + 1, i % 2 * kCell + 1, kCell - 1, kCell - 1), swatches[i]);
    return palette;
}

CPicture DrawColorWheel()
{
    constexpr CPoint kCenter{100, 100};
    constexpr int kRadius = 100;
    CPicture wheel(202, 201);
    for (int y = 0; y < wheel.GetHeight(); ++y)
        for (int x = 0; x < wheel.GetWidth(); ++x)
        {
            // Pixels outside the circle stay transparent, among them the whole last column, which
            // is 101 from the centre.
            if (PointDistance(x, y, kCenter.x, kCenter.y) > kRadius)
                continue;
            const COLORREF color = HsvToRgb(WheelPointToHsv({x, y}, kCenter, 255));
            wheel.SetPixel(x, y, {RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0});
        }
    return wheel;
}
