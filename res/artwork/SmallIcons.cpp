// The 16 x 16 icons of menus and buttons.

#include "res/IconIndices.h"
#include "res/artwork/Emblem.h"
#include "res/artwork/Motifs.h"
#include "res/artwork/Strips.h"

namespace
{

// The width is even, so the centre lies on the line between pixels 7 and 8.
constexpr Point kMiddle{8, 8};

void DrawOpen(CPicture& icon)
{
    icon.Draw(Polygon({{0, 2}, {5.5, 2}, {7.5, 4}, {14, 4}, {14, 14}, {0, 14}}), kAmber.Mixed(kBrown, 0.25), kBrown);
    // The front flap comes second, to cover the lower part of the back.
    icon.Draw(Polygon({{3, 7}, {16, 7}, {13.5, 14}, {0, 14}}), kAmber.Mixed(kPaper, 0.2), kBrown);
}

void DrawSave(CPicture& icon)
{
    icon.Draw(Polygon({{1, 1}, {12.5, 1}, {15, 3.5}, {15, 15}, {1, 15}}), kBlue, kNavy);
    // From here on each box lies on the ones before it: the dark slot on the light shutter, the
    // text on the white label.
    icon.Fill(Box(4, 2, 7, 4), kSky);
    icon.Fill(Box(8, 2, 2, 3), kNavy);
    icon.Fill(Box(3, 8, 10, 6), kPaper);
    DrawTextLines(icon, {5, 10}, {6, 6}, 2, kSilver.Mixed(kSlate, 0.4));
}

void DrawCut(CPicture& icon)
{
    // One blade runs from the upper left to a ring at the lower right. Its mirror image about x =
    // 8 moves the ring from 11.8 to 4.2, and the two blades cross on that line.
    const auto blade = [&icon] {
        icon.Fill(Polygon({{3.6, 0.3}, {8.9, 7}, {11, 11}, {9.6, 11.4}, {4.4, 3.6}}), kInk);
        icon.Stroke(Circle({11.8, 12.7}, 2.2), kBlue, 1.5);
    };
    blade();
    icon.Mirrored(kMiddle.x, blade);
}

void DrawCopy(CPicture& icon)
{
    icon.Draw(Box(1, 0, 9, 12, 1), kSky);
    icon.Draw(Box(5, 4, 10, 12, 1), kPaper);
    DrawTextLines(icon, {7, 7}, {6, 6, 6, 4}, 2, kBlue);
}

void DrawPaste(CPicture& icon)
{
    icon.Draw(Box(1, 1, 12, 14, 1.5), kAmber, kBrown);
    icon.Draw(Box(4, 0, 6, 4, 1), kSilver);
    icon.Draw(Box(6, 6, 9, 10, 1), kPaper);
    DrawTextLines(icon, {8, 8}, {5, 5, 3}, 2, kBlue);
}

void DrawCross(CPicture& icon, double inset, Color color, double width)
{
    // An inset of 3 gives strokes from 3 to 13, one of 4 from 4 to 12.
    const double far = 16 - inset;
    icon.Stroke(Line({{inset, inset}, {far, far}}) + Line({{inset, far}, {far, inset}}), color, width);
}

void DrawHelp(CPicture& icon)
{
    icon.Draw(Circle(kMiddle, 7.5), kBlue, kNavy);
    // The arc starts just above nine o'clock and goes clockwise over the top to 410 degrees, 50
    // past three o'clock. That is the point (9.4, 7.8), where the line takes over to lead down to
    // the dot.
    const Shape hook = Arc({8, 6.1}, 2.2, 185, 410) + Line({{9.4, 7.8}, {8, 8.9}, {8, 9.3}});
    icon.Stroke(hook, kPaper, 1.7);
    icon.Fill(Box(7, 11, 2, 2, 0.5), kPaper);
}

void DrawPrintPreview(CPicture& icon)
{
    DrawSheet(icon, 1, 0, 11, 15);
    DrawMagnifier(icon, {9.5, 9.5}, 4);
}

/// A box on the vertical axis, with an arrow pushing it from either side.
void DrawCentering(CPicture& icon)
{
    // The axis fills the pixel from 7 to 8, so everything is symmetrical about 7.5 and not about
    // kMiddle. The mirrored arrow covers 11 to 15, and the last column stays free.
    icon.Fill(Box(7, 0, 1, 15), kInk);
    icon.Draw(Box(5, 3, 5, 9), kAzure, kNavy);
    const auto arrow = [&icon] { icon.Fill(Polygon({{0, 4}, {4, 7.5}, {0, 11}}), kInk); };
    arrow();
    icon.Mirrored(7.5, arrow);
}

void DrawGrid(CPicture& icon)
{
    icon.Draw(Box(1, 1, 13, 13), kPaper);
    // The lines leave three equal cells of 3 pixels within the border: 2 to 5, 6 to 9 and 10 to
    // 13.
    for (const double at : {5, 9})
    {
        icon.Fill(Box(at, 2, 1, 11), kBlue);
        icon.Fill(Box(2, at, 11, 1), kBlue);
    }
}

void DrawUpArrow(CPicture& icon)
{
    icon.Draw(Polygon({{8, 1}, {15, 9}, {11, 9}, {11, 15}, {5, 15}, {5, 9}, {1, 9}}), kAzure, kNavy);
}

void DrawSort(CPicture& icon)
{
    icon.Fill(Box(2, 1, 2, 11), kBlue);
    // The head begins at 11, one pixel above the end of the shaft, so that the two join without a
    // gap.
    icon.Fill(Polygon({{-0.5, 11}, {6.5, 11}, {3, 15.5}}), kBlue);
    // The bars grow by 2 from row to row, from 2 to 8, and the last one ends at the cell's right
    // edge.
    for (int row = 0; row < 4; ++row)
        icon.Fill(Box(8, 1 + 4 * row, 2 + 2 * row, 2), kInk);
}

void DrawStop(CPicture& icon)
{
    icon.Draw(Polygon({{5, 1}, {11, 1}, {15, 5}, {15, 11}, {11, 15}, {5, 15}, {1, 11}, {1, 5}}), kRed,
              kRed.Mixed(kInk, 0.4));
    icon.Fill(Box(5, 5, 6, 6, 0.7), kPaper);
}

void DrawUnits(CPicture& icon)
{
    icon.Draw(Box(0, 4, 16, 8, 1), kAmber, kBrown);
    // The marks stand at 3, 6, 9 and 12; the second and fourth are 4 long, the others 2.
    for (int mark = 1; mark <= 4; ++mark)
        icon.Fill(Box(3 * mark, 5, 1, mark % 2 ? 2 : 4), kBrown);
}

void DrawImageSearch(CPicture& icon)
{
    DrawPhoto(icon, 0, 1, 14, 11);
    // The magnifier goes on top of the photo's lower right corner, so it has to be drawn second.
    DrawMagnifier(icon, {10, 10}, 3.7);
}

void DrawLabelPaper(CPicture& icon)
{
    icon.Draw(Box(2, 0, 12, 16, 1), kPaper);
    // Each pair of circles is one fill, so the paper shows through the hole in the middle.
    for (const Point center : {Point{7, 5}, Point{9, 11}})
        icon.Fill(Circle(center, 3) + Circle(center, 1), kBlue);
}

} // namespace

// Picks the drawing for an index and leaves the icon untouched when there is no case for it. Some
// icons share a drawing, which they turn or call with other measures.
void DrawSmallIcon(CPicture& icon, int index)
{
    switch (index)
    {
    case kNewIcon:
        return DrawSheet(icon, 2, 0, 12, 16);
    case kOpenIcon:
        return DrawOpen(icon);
    case kSaveIcon:
        return DrawSave(icon);
    case kPrintIcon:
        return DrawPrinter(icon, 1);
    case kCutIcon:
        return DrawCut(icon);
    case kCopyIcon:
        return DrawCopy(icon);
    case kPasteIcon:
        return DrawPaste(icon);
    case kDeleteIcon:
        return DrawCross(icon, 3, kRed, 2.6);
    case kUndoIcon:
        return DrawUndoArrow(icon, 1);
    case kRedoIcon:
        return DrawRedoArrow(icon, 1);
    case kHelpIcon:
        return DrawHelp(icon);
    case kPrintPreviewIcon:
        return DrawPrintPreview(icon);
    case kTickIcon:
        return icon.Stroke(Line({{3, 8.5}, {6.5, 12}, {13, 4}}), kInk, 2.2);
    case kCenterHorizontallyIcon:
        return DrawCentering(icon);
    case kCenterVerticallyIcon:
        // A quarter turn about 7.5 takes (x, y) to (15 - y, x), so whole coordinates stay whole
        // and the last column and row stay free. About kMiddle the icon would shift one pixel to
        // the right.
        return icon.Turned({7.5, 7.5}, 90, [&] { DrawCentering(icon); });
    case kGridIcon:
        return DrawGrid(icon);
    case kMoveUpIcon:
        return DrawUpArrow(icon);
    case kMoveDownIcon:
        return icon.Turned(kMiddle, 180, [&] { DrawUpArrow(icon); });
    case kDialogIcon:
        return DrawEmblem(icon, kMiddle, 8);
    case kSortIcon:
        return DrawSort(icon);
    case kStopIcon:
        return DrawStop(icon);
    case kCloseIcon:
        return DrawCross(icon, 4, kInk, 2);
    case kUnitsIcon:
        return DrawUnits(icon);
    case kImageSearchIcon:
        return DrawImageSearch(icon);
    case kLabelPaperIcon:
        return DrawLabelPaper(icon);
    }
}
