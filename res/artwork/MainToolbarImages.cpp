// The Main toolbar's buttons: a picture about 26 pixels square over a caption.

#include "res/IconIndices.h"
#include "res/artwork/Emblem.h"
#include "res/artwork/Motifs.h"
#include "res/artwork/Strips.h"

namespace
{

// The centre of the 26-pixel picture area, before DrawMainToolbarImage shifts it into the cell.
constexpr Point kMiddle{13, 13};

void DrawFront(CPicture& icon)
{
    icon.Draw(Box(0, 1, 26, 24, 1.5), kPaper);
    icon.Fill(Box(1, 2, 3, 22), kSlate);
    DrawPhoto(icon, 7, 4, 16, 13);
    icon.Fill(Box(7, 19, 16, 1) + Box(7, 21, 10, 1), kSlate);
}

void DrawBack(CPicture& icon)
{
    // Wider than the picture area on purpose, from -2 to 28; the later shift of 14 brings this to
    // 12 to 42, inside the cell.
    icon.Draw(Box(-2, 1, 30, 24, 1.5), kPaper);
    icon.Fill(Box(-1, 2, 3, 22) + Box(24, 2, 3, 22), kAzure);
    DrawTextLines(icon, {5, 6}, {2, 2, 2, 2, 2}, 3, kBlue);
    // Starts at the same height and with the same pitch as the short bars, so each number stands
    // beside its title at y = 6, 9, 12, 15 and 18.
    DrawTextLines(icon, {9, 6}, {12, 9, 11, 8, 12}, 3);
}

void DrawDvdCase(CPicture& icon)
{
    icon.Draw(Box(-5, 1, 36, 24, 1.5), kPaper);
    // The spine spans 11 to 15 and so is centred on x = 13, with the back cover to its left and
    // the front to its right.
    icon.Fill(Box(11, 2, 4, 22), kAzure);
    DrawTextLines(icon, {-2, 5}, {10, 8, 10, 7, 10, 6}, 3);
    DrawPhoto(icon, 17, 4, 11, 14);
    icon.Fill(Box(17, 20, 11, 1), kSlate);
}

void DrawDvdBooklet(CPicture& icon)
{
    // The slanted page goes first, and the cover drawn over it leaves just its upper part showing.
    icon.Draw(Polygon({{4, 3}, {20, -0.5}, {20, 22}, {4, 26}}), kSky);
    icon.Draw(Box(4, 3, 19, 23, 1), kPaper);
    DrawPhoto(icon, 7, 6, 13, 12);
    DrawTextLines(icon, {7, 20}, {13, 8}, 2);
}

void DrawNumberedDisc(CPicture& icon, const char* number)
{
    DrawEmblem(icon, kMiddle, 13);
    // Laid over the emblem's lower left, from x = -5 to 8 and down to y = 26, level with the
    // emblem's lower edge.
    icon.Draw(Circle({1.5, 19.5}, 6.5), kPaper);
    icon.Write(number, {1.5, 23}, {.size = 10, .bold = true}, kInk);
}

void DrawZoom(CPicture& icon, bool in)
{
    constexpr Point kLens{11, 11};
    DrawMagnifier(icon, kLens, 10);
    if (in)
        DrawPlus(icon, kLens, 10, 2, kBlue);
    else
        icon.Fill(Box(6, 10, 10, 2), kBlue);
}

void DrawReadCd(CPicture& icon)
{
    DrawDisc(icon, {11, 13}, 13);
    icon.Draw(Box(13, 10, 17, 16, 3), kBlue, kNavy);
    DrawNotes(icon, {16, 12}, kPaper);
}

void DrawGuides(CPicture& icon)
{
    icon.Draw(Box(2, 2, 22, 22, 1), kPaper);
    icon.Fill(Box(8, 8, 10, 10), kSky);
    // Draws the two upright guides, just outside the square that spans 8 to 18. They lie
    // symmetrically about x = 13, so a quarter turn around the middle gives the matching level
    // pair.
    const auto dashes = [&icon] {
        for (const double x : {7, 18})
            for (int y = 0; y < 26; y += 4)
                icon.Fill(Box(x, y, 1, 2), kBlue);
    };
    dashes();
    icon.Turned(kMiddle, 90, dashes);
}

void DrawInsert(CPicture& icon, bool pressed)
{
    icon.Draw(Box(-1, 1, 22, 22, 1.5), pressed ? kSky : kPaper);
    icon.Fill(Box(3, 5, 12, 2) + Box(8, 7, 2, 11), kInk);
    icon.Draw(Circle({19, 19}, 7), kGreen, kGreen.Mixed(kInk, 0.5));
    DrawPlus(icon, {19, 19}, 8, 2, kPaper);
    icon.Fill(Polygon({{25, 7}, {32, 7}, {28.5, 11}}), pressed ? kBlue : kInk);
}

struct Button
{
    const char* caption;
    // Holds plain functions as well as lambdas that capture something.
    std::function<void(CPicture&)> draw;
};

Button Describe(int index)
{
    // Enlarges the motifs designed on a 16-pixel square to 26 pixels.
    constexpr double kScale = 26.0 / 16;
    switch (index)
    {
    case kFrontImage:
        return {"Front", DrawFront};
    case kBackImage:
        return {"Back", DrawBack};
    case kDvdCaseImage:
        return {"Case", DrawDvdCase};
    case kDvdBookletImage:
        return {"Booklet", DrawDvdBooklet};
    case kDiscImage:
        return {"Disc", [](CPicture& icon) { DrawEmblem(icon, kMiddle, 13); }};
    case kDisc1Image:
        return {"Disc 1", [](CPicture& icon) { DrawNumberedDisc(icon, "1"); }};
    case kDisc2Image:
        return {"Disc 2", [](CPicture& icon) { DrawNumberedDisc(icon, "2"); }};
    case kZoomOutImage:
        return {"Zoom Out", [](CPicture& icon) { DrawZoom(icon, false); }};
    case kZoomInImage:
        return {"Zoom In", [](CPicture& icon) { DrawZoom(icon, true); }};
    case kReadCdImage:
        return {"Read CD", DrawReadCd};
    case kGuidesImage:
        return {"Guides", DrawGuides};
    case kUndoImage:
        return {"Undo", [](CPicture& icon) { DrawUndoArrow(icon, kScale); }};
    case kRedoImage:
        return {"Redo", [](CPicture& icon) { DrawRedoArrow(icon, kScale); }};
    case kPrintImage:
        return {"Print", [](CPicture& icon) { DrawPrinter(icon, kScale); }};
    // Takes both Insert pictures, and would also take any index that has no case of its own.
    default:
        // The index is captured by value because the lambda is called after Describe has returned.
        return {"Insert", [index](CPicture& icon) { DrawInsert(icon, index == kInsertPressedImage); }};
    }
}

} // namespace

void DrawMainToolbarImage(CPicture& icon, int index)
{
    const Button button = Describe(index);
    // Puts the picture's middle at 14 + 13 = 27, the x given to the caption. The leftmost shape
    // starts at -5 and so lands at 9.
    icon.Moved({14, 1}, [&] { button.draw(icon); });
    icon.Write(button.caption, {27, 38}, {.size = 11}, kInk.Mixed(Rgb(0x000000), 0.35));
}
