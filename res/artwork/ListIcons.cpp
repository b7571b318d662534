// The large icons of the lists in the Read CD and New Document dialogs.

#include "res/IconIndices.h"
#include "res/artwork/Motifs.h"
#include "res/artwork/Strips.h"

namespace
{

// With a radius of 9 the badge reaches 23 + 9 = 32, the right and bottom edge of the cell.
constexpr Point kBadge{23, 23};

void DrawBadgedDisc(CPicture& icon, Color badge)
{
    DrawDisc(icon, {15, 15}, 14);
    icon.Draw(Circle(kBadge, 9), badge, badge.Mixed(kInk, 0.55));
}

void DrawAudioDisc(CPicture& icon)
{
    DrawBadgedDisc(icon, kBlue);
    // The notes are 12 pixels square, so starting at 17 centres them on the badge: 17 + 6 = 23.
    DrawNotes(icon, {17, 17}, kPaper);
}

void DrawOnlineDisc(CPicture& icon)
{
    DrawBadgedDisc(icon, kGreen);
    // The arrow spans 18 to 28 across and 17 to 29 down, which puts its middle on the badge's.
    icon.Fill(Polygon({{22, 17}, {24, 17}, {24, 23}, {28, 23}, {23, 29}, {18, 23}, {22, 23}}), kPaper);
}

void DrawNoMatch(CPicture& icon)
{
    DrawBadgedDisc(icon, kAmber);
    icon.Fill(Box(22, 17, 2, 8, 0.5) + Box(22, 27, 2, 2, 0.5), kInk);
}

void DrawDrive(CPicture& icon)
{
    // The disc comes first and reaches down to y = 25, so that the drive, from y = 19, covers its
    // lower part as if it were half inserted.
    DrawDisc(icon, {16, 13}, 12);
    icon.Draw(Box(1, 19, 30, 11, 2), kSlate);
    icon.Fill(Box(4, 22, 24, 2), kInk);
    icon.Fill(Box(4, 26, 3, 1), kTeal);
    icon.Fill(Box(23, 26, 5, 1), kMist);
}

/// They look out from behind the case, whose middle is at y = 16.
void DrawDiscs(CPicture& icon, bool two)
{
    // One disc or two, they end at the cell's right edge: 26 + 11 and 27 + 10 are both 37.
    if (!two)
        return DrawDisc(icon, {26, 16}, 11);
    DrawDisc(icon, {27, 11}, 10);
    // Drawn second, so the lower disc overlaps the upper one.
    DrawDisc(icon, {27, 21}, 10);
}

void DrawJewelCase(CPicture& icon, bool twoDiscs)
{
    // Must come before the case, which covers everything up to x = 24 and leaves the right part of
    // the discs in view.
    DrawDiscs(icon, twoDiscs);
    icon.Draw(Box(0, 5, 24, 22, 1.5), kPaper);
    icon.Fill(Box(1, 6, 3, 20), kSlate);
    icon.Write("CD", {13.5, 20}, {.size = 11, .bold = true}, kBlue);
}

void DrawDvdCase(CPicture& icon, bool twoDiscs)
{
    DrawDiscs(icon, twoDiscs);
    icon.Draw(Box(0, 0, 24, 32, 2), kBlue, kNavy);
    icon.Write("DVD", {12, 11}, {.size = 9, .bold = true}, kPaper);
    icon.Fill(Box(3, 14, 18, 15, 1), kSky);
    icon.Fill(Polygon({{9, 17}, {17, 21.5}, {9, 26}}), kNavy);
}

} // namespace

void DrawReadCdIcon(CPicture& icon, int index)
{
    // There is no default, so an index outside the four leaves the cell as it was.
    switch (index)
    {
    case kAudioDiscIcon:
        return DrawAudioDisc(icon);
    case kOnlineDiscIcon:
        return DrawOnlineDisc(icon);
    case kDriveIcon:
        return DrawDrive(icon);
    case kNoMatchIcon:
        return DrawNoMatch(icon);
    }
}

void DrawNewDocumentIcon(CPicture& icon, int index)
{
    // Every index other than the two jewel cases falls through to a DVD case, and a new kind of
    // document needs its own branch here.
    if (index == kJewelSingleIcon || index == kJewelDoubleIcon)
        DrawJewelCase(icon, index == kJewelDoubleIcon);
    else
        DrawDvdCase(icon, index == kDvdDoubleIcon);
}
