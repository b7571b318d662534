// The 19 x 19 icons of the Properties toolbar's drop-down buttons.

#include "res/IconIndices.h"
#include "res/artwork/Motifs.h"
#include "res/artwork/Strips.h"

namespace
{

// With an odd width the centre falls in the middle of a pixel, the one from 9 to 10.
constexpr Point kMiddle{9.5, 9.5};

void DrawCard(CPicture& icon)
{
    icon.Draw(Box(1, 1, 17, 17, 1.5), kPaper);
}

/// A disc with lines of text on those of its sides that lie in the given areas.
void DrawTrackLayout(CPicture& icon, const Shape& areas)
{
    icon.Draw(Circle(kMiddle, 9.5), kPaper);
    // The two clips intersect, so the lines show only inside the given areas and within 7.6 of the
    // centre, short of the disc's edge.
    icon.Clipped(Circle(kMiddle, 7.6), [&] {
        icon.Clipped(areas, [&] { DrawTextLines(icon, {0, 3}, std::vector<double>(7, 19), 2, kBlue); });
    });
    // The hub comes last and outside the clips, so that it covers any lines that reach it.
    icon.Draw(Circle(kMiddle, 2.5), kSilver);
}

/// The letter turns against the clock, as text does.
void DrawAngle(CPicture& icon, double degrees)
{
    DrawCard(icon);
    // Turned goes clockwise, hence the minus. The card is drawn before and stays upright. At 90
    // degrees the blue bar under the letter ends up on the right, from x = 14 to 16.
    icon.Turned(kMiddle, -degrees, [&] {
        const Shape letter =
            Polygon({{8.4, 3}, {10.6, 3}, {14.3, 13}, {12.1, 13}, {11.4, 11}, {7.6, 11}, {6.9, 13}, {4.7, 13}});
        // The triangle lies within the letter's outline, so the even-odd fill leaves it open as
        // the counter.
        icon.Fill(letter + Polygon({{9.5, 5.3}, {10.8, 9}, {8.2, 9}}), kInk);
        icon.Fill(Box(4, 14, 11, 2), kBlue);
    });
}

void DrawClock(CPicture& icon, Point center)
{
    icon.Draw(Circle(center, 4.5), kAmber);
    // One line through the centre makes both hands, at three o'clock.
    icon.Stroke(Line({{center.x, center.y - 2}, center, {center.x + 2, center.y}}), kInk);
}

void DrawTrackFields(CPicture& icon, bool numbers, bool times)
{
    DrawCard(icon);
    if (numbers)
    {
        // A line one pixel wide fills whole pixels only when it runs along half coordinates: at
        // 3.5 it covers 3 to 4.
        icon.Stroke(Line({{3.5, 4.5}, {4.5, 3.5}, {4.5, 7.5}}) + Line({{3.5, 7.5}, {5.5, 7.5}}), kBlue);
        icon.Stroke(Line({{3.5, 10.5}, {5.5, 10.5}, {5.5, 12.5}, {3.5, 12.5}, {3.5, 14.5}, {5.5, 14.5}}), kBlue);
    }
    // The bars end at 15 either way: they are 7 wide beside the numbers and 11 wide without them.
    const double left = numbers ? 8 : 4;
    icon.Fill(Box(left, 5, 15 - left, 2) + Box(left, 12, 15 - left, 2), kSlate);
    // The clock reaches from 10 to 19, the cell's very edge, and is drawn last because it covers
    // the card's corner and the end of the lower bar.
    if (times)
        DrawClock(icon, {14.5, 14.5});
}

void DrawSingleLine(CPicture& icon)
{
    DrawCard(icon);
    // The bar runs to 13, one pixel into the arrowhead, so no gap shows between them.
    icon.Fill(Box(3, 9, 10, 1), kBlue);
    icon.Fill(Polygon({{12, 6}, {16, 9.5}, {12, 13}}), kBlue);
}

void DrawMultiLine(CPicture& icon)
{
    DrawCard(icon);
    DrawTextLines(icon, {4, 5}, {11, 6, 9, 4}, 3, kBlue);
}

void DrawWordWrap(CPicture& icon)
{
    DrawCard(icon);
    DrawTextLines(icon, {4, 4}, {11}, 0);
    DrawTextLines(icon, {4, 13}, {2}, 0);
    // The arc runs clockwise from the top through the right to the bottom, and its ends, (12, 8.5)
    // and (12, 13.5), are where the two lines begin. The lower line stops at 10, under the
    // arrowhead drawn next.
    icon.Stroke(Line({{4.5, 8.5}, {12, 8.5}}) + Arc({12, 11}, 2.5, -90, 90) + Line({{12, 13.5}, {10, 13.5}}), kBlue);
    icon.Fill(Polygon({{7, 13.5}, {11, 10.5}, {11, 16.5}}), kBlue);
}

/// Tracks that run on from line to line, each in a colour of its own.
void DrawTrackWrap(CPicture& icon)
{
    DrawCard(icon);
    // Blue fills 3 to 10 of the first line. Coral takes 11 to 16 and goes on from 3 to 11 below,
    // the next blue from 12 to 16 and then 3 to 8, and the last coral from 9 to 14. One pixel
    // stays free between neighbours.
    icon.Fill(Box(3, 4, 7, 2) + Box(3, 12, 5, 2) + Box(12, 8, 4, 2), kBlue);
    icon.Fill(Box(11, 4, 5, 2) + Box(3, 8, 8, 2) + Box(9, 12, 5, 2), kCoral);
}

void DrawTable(CPicture& icon)
{
    DrawCard(icon);
    DrawTextLines(icon, {2, 5}, {15, 15, 15}, 4, kBlue);
    for (const double x : {5, 13})
        icon.Fill(Box(x, 2, 1, 15), kBlue);
}

void DrawColumns(CPicture& icon, int count)
{
    DrawCard(icon);
    // Each column gives up one pixel as the gap to the next. One column is 11 wide; two are 5 wide
    // each and start at 4 and 10. The count must not be zero.
    const double width = 12.0 / count - 1;
    for (int column = 0; column < count; ++column)
        DrawTextLines(icon, {4 + column * (width + 1), 5}, std::vector<double>(5, width), 2, kBlue);
}

void DrawLink(CPicture& icon, bool joined)
{
    // Everything inside is laid out level, and the turn by 45 degrees against the clock puts it on
    // the slant.
    icon.Turned(kMiddle, -45, [&] {
        const auto half = [&] {
            // The mirrored half ends at 19 - end, so the halves are 3.6 apart when joined and 7
            // apart when not, which leaves room for the red stroke.
            const double end = joined ? 7.7 : 6;
            const Shape loop =
                Line({{end, 6.5}, {3.5, 6.5}}) + Arc({3.5, 9.5}, 3, 90, 270) + Line({{3.5, 12.5}, {end, 12.5}});
            icon.Stroke(loop, joined ? kBlue : kInk, 2);
        };
        half();
        icon.Mirrored(kMiddle.x, half);
        if (joined)
            icon.Stroke(Line({{5.5, 9.5}, {13.5, 9.5}}), kInk, 2);
        else
            icon.Stroke(Line({{9.5, 2}, {9.5, 17}}), kRed, 1.8);
    });
}

void DrawSetBackground(CPicture& icon)
{
    DrawPhoto(icon, 1, 1, 14, 14);
    icon.Draw(Box(9, 10, 9, 8, 1), kPaper);
    DrawTextLines(icon, {11, 12}, {5, 3}, 3);
}

void DrawBringToFront(CPicture& icon)
{
    icon.Draw(Box(1, 1, 8, 8, 1), kPaper);
    icon.Draw(Box(10, 10, 8, 8, 1), kPaper);
    // Drawn last, as it has to overlap a corner of both sheets.
    icon.Draw(Box(4, 4, 11, 11, 1), kAzure, kNavy);
}

void DrawPadlock(CPicture& icon, bool locked)
{
    // The closed bow has its legs at 6 and 13, and both run down to 9, behind the body that starts
    // at 8. The open one has them at 10 and 17: the left still enters the body, which spans 1 to
    // 14, while the right hangs free and ends at 6.
    const Point bow = locked ? Point{9.5, 5.5} : Point{13.5, 4.5};
    const double far = locked ? 9 : 6;
    icon.Stroke(Line({{bow.x - 3.5, 9}, {bow.x - 3.5, bow.y}}) + Arc(bow, 3.5, 180, 360) +
                    Line({{bow.x + 3.5, bow.y}, {bow.x + 3.5, far}}),
                kInk, 2);
    const double left = locked ? 3 : 1;
    icon.Draw(Box(left, 8, 13, 10, 1.5), locked ? kAmber : kPaper, locked ? kBrown : kInk);
    // Hole and slot are filled one by one, because in a single even-odd fill their overlap would
    // be left open.
    icon.Fill(Circle({left + 6.5, 12}, 1.5), kInk);
    icon.Fill(Box(left + 6, 12, 1, 4), kInk);
}

void DrawDiscSheet(CPicture& icon, bool top, bool bottom)
{
    icon.Draw(Box(2, 0, 15, 19, 1), kPaper);
    const auto label = [&icon](Point center, bool printed) {
        if (printed)
            icon.Fill(Circle(center, 3.7) + Circle(center, 1), kBlue);
        else
            icon.Draw(Circle(center, 3.5), kPaper, kSilver.Mixed(kSlate, 0.3));
    };
    label({7.5, 5.5}, top);
    label({11.5, 13.5}, bottom);
}

void DrawMargin(CPicture& icon, int steps)
{
    // Without a margin the paper fills the card up to its edge: inset 2, side 15, seven lines.
    // Steps 1 to 3 give insets of 4, 5 and 6; the last leaves a side of 7 with three lines of 5.
    const double inset = steps ? 3 + steps : 2;
    const double side = 19 - 2 * inset;
    icon.Draw(Box(1, 1, 17, 17, 1.5), kAzure);
    icon.Fill(Box(inset, inset, side, side), kPaper);
    DrawTextLines(icon, {inset + 1, inset + 1}, std::vector<double>(static_cast<int>(side) / 2, side - 2), 2);
}

void DrawChangePaper(CPicture& icon)
{
    icon.Draw(Box(6, 0, 12, 16, 1), kAmber, kBrown);
    icon.Draw(Box(1, 3, 13, 16, 1), kPaper);
    for (const Point center : {Point{6, 8}, Point{9, 14}})
        icon.Fill(Circle(center, 3) + Circle(center, 1), kBlue);
}

} // namespace

// An index without a case leaves the icon as it came.
void DrawPropertyIcon(CPicture& icon, int index)
{
    // These areas serve as clips for the text lines. Opposite ones do not overlap, so their sum
    // has no hole.
    const Shape left = Box(0, 5, 6, 9);
    const Shape right = Box(13, 5, 6, 9);
    const Shape top = Box(0, 0, 19, 7);
    const Shape bottom = Box(0, 12, 19, 7);
    switch (index)
    {
    case kTracksLeftIcon:
        return DrawTrackLayout(icon, left);
    case kTracksRightIcon:
        return DrawTrackLayout(icon, right);
    case kTracksTopIcon:
        return DrawTrackLayout(icon, top);
    case kTracksBottomIcon:
        return DrawTrackLayout(icon, bottom);
    case kTracksTopBottomIcon:
        return DrawTrackLayout(icon, top + bottom);
    case kTracksBothSidesIcon:
        return DrawTrackLayout(icon, left + right);
    case kAngle0Icon:
        return DrawAngle(icon, 0);
    case kAngle90Icon:
        return DrawAngle(icon, 90);
    case kAngle270Icon:
        return DrawAngle(icon, 270);
    case kAngle180Icon:
        return DrawAngle(icon, 180);
    case kNumbersAndTimesIcon:
        return DrawTrackFields(icon, true, true);
    case kNumbersOnlyIcon:
        return DrawTrackFields(icon, true, false);
    case kTimesOnlyIcon:
        return DrawTrackFields(icon, false, true);
    case kTextOnlyIcon:
        return DrawTrackFields(icon, false, false);
    case kSingleLineIcon:
        return DrawSingleLine(icon);
    case kMultiLineIcon:
        return DrawMultiLine(icon);
    case kWordWrapIcon:
        return DrawWordWrap(icon);
    case kTrackWrapIcon:
        return DrawTrackWrap(icon);
    case kTableFormatIcon:
        return DrawTable(icon);
    case kOneColumnIcon:
        return DrawColumns(icon, 1);
    case kTwoColumnsIcon:
        return DrawColumns(icon, 2);
    case kLinkOnIcon:
    case kLinkOffIcon:
        return DrawLink(icon, index == kLinkOnIcon);
    case kSetBackgroundIcon:
        return DrawSetBackground(icon);
    case kBringToFrontIcon:
        return DrawBringToFront(icon);
    case kLockAspectIcon:
    case kUnlockAspectIcon:
        return DrawPadlock(icon, index == kLockAspectIcon);
    case kDuplicateDiscIcon:
    case kDiscOnTopIcon:
    case kDiscOnBottomIcon:
        // Each label is printed unless the icon is the one for the other position, so the
        // duplicate icon gets both.
        return DrawDiscSheet(icon, index != kDiscOnBottomIcon, index != kDiscOnTopIcon);
    case kNoMarginIcon:
    case kSmallMarginIcon:
    case kMediumMarginIcon:
    case kLargeMarginIcon:
        // Relies on the four margin indices following one another in this order.
        return DrawMargin(icon, index - kNoMarginIcon);
    case kChangePaperIcon:
        return DrawChangePaper(icon);
    case kPictureIcon:
        return DrawPhoto(icon, 1, 2, 17, 15);
    }
}
