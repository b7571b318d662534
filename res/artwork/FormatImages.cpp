// The Properties toolbar's switches for the style and the alignment of text.

#include "res/IconIndices.h"
#include "res/artwork/Strips.h"

namespace
{

void DrawBold(CPicture& icon, Color color)
{
    const auto bowl = [&](double top, double right) {
        const Point center{right - 2.25, top + 2.25};
        icon.Stroke(Line({{7, top}, {center.x, top}}) + Arc(center, 2.25, -90, 90) +
                        Line({{center.x, top + 4.5}, {7, top + 4.5}}),
                    color, 2);
    };
    icon.Fill(Box(5, 4, 3, 11), color);
    bowl(5, 12.5);
    bowl(9.5, 13.3);
}

void DrawItalic(CPicture& icon, Color color)
{
    icon.Fill(Box(8, 4, 6, 1) + Box(5, 14, 6, 1), color);
    icon.Fill(Polygon({{10, 5}, {12, 5}, {9, 14}, {7, 14}}), color);
}

void DrawUnderline(CPicture& icon, Color color)
{
    icon.Fill(Box(5, 4, 2, 5) + Box(12, 4, 2, 5), color);
    icon.Stroke(Arc({9.5, 8.7}, 3.5, 0, 180), color, 2);
    icon.Fill(Box(4, 15, 11, 1), color);
}

/// `shift` is the share of a short line's spare room that lies to its left.
void DrawAlignment(CPicture& icon, double shift, Color color)
{
    constexpr double kFullLength = 13;
    double y = 3;
    for (const double length : {13, 7, 13, 7, 13})
    {
        icon.Fill(Box(3 + (kFullLength - length) * shift, y, length, 1), color);
        y += 3;
    }
}

} // namespace

void DrawFormatImage(CPicture& icon, int index)
{
    // The images come in threes, each three followed by the same switched on.
    constexpr int kGroup = kBoldOnImage - kBoldImage;
    const bool on = index / kGroup % 2 == 1;
    if (on)
        icon.Draw(Box(0, 0, 19, 19, 3), kSky, kBlue);

    const Color color = on ? kNavy : kInk;
    switch (on ? index - kGroup : index)
    {
    case kBoldImage:
        return DrawBold(icon, color);
    case kItalicImage:
        return DrawItalic(icon, color);
    case kUnderlineImage:
        return DrawUnderline(icon, color);
    case kAlignLeftImage:
        return DrawAlignment(icon, 0, color);
    case kAlignCenterImage:
        return DrawAlignment(icon, 0.5, color);
    case kAlignRightImage:
        return DrawAlignment(icon, 1, color);
    }
}
