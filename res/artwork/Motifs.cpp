/*
 * Draws the motifs that the icon families share, in the caller's coordinates, so a caller may
 * move, turn or clip them as a whole. Most take a position and a size, while the printer and the
 * arrows take a scale and round their main coordinates to whole pixels to stay sharp at both 16
 * and 26 pixels. Shapes are painted from back to front, and later ones hide the joins of earlier
 * ones. The redo arrow is the undo arrow mirrored, so a change to one changes both.
 */
#include "res/artwork/Motifs.h"

#include <algorithm>
#include <cmath>

void DrawSheet(CPicture& icon, double left, double top, double width, double height)
{
    // A whole number keeps the corner's edges on pixel borders: a width of 10 folds 3.
    const double fold = std::round(width / 3);
    const double right = left + width;
    const double bottom = top + height;
    icon.Draw(Polygon({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}),
              kPaper);
    // The half pixels run the crease through the centres of pixels, not along their borders.
    const Point crease{right - fold - 0.5, top + fold + 0.5};
    icon.Stroke(Line({{crease.x, top + 0.5}, crease, {right - 0.5, crease.y}}), kInk);
}

void DrawTextLines(CPicture& icon, Point start, const std::vector<double>& lengths, double pitch, Color color)
{
    for (const double length : lengths)
    {
        icon.Fill(Box(start.x, start.y, length, 1), color);
        // The point is a copy, so the caller's own does not move.
        start.y += pitch;
    }
}

void DrawDisc(CPicture& icon, Point center, double radius, Color face)
{
    icon.Draw(Circle(center, radius), face);
    // Two opposite reflections, each of a faint and a bright wedge; the hub drawn next covers the
    // points where they meet.
    for (const double turn : {0, 180})
    {
        icon.Fill(Wedge(center, radius - 1, turn - 70, turn - 45), kAzure.Faded(0.75));
        icon.Fill(Wedge(center, radius - 1, turn - 45, turn - 20), kSky);
    }
    icon.Draw(Circle(center, radius * 0.38), kPaper, kSlate);
    icon.Fill(Circle(center, radius * 0.15), kInk);
}

void DrawPhoto(CPicture& icon, double left, double top, double width, double height)
{
    // Turns shares of the photo's width and height into a point, so that the landscape fits any
    // size: (0, 0) is the upper left corner and (1, 1) the lower right.
    const auto at = [=](double x, double y) { return Point{left + x * width, top + y * height}; };
    icon.Draw(Box(left, top, width, height, 1), kSky);
    // The hills run to the photo's very edges, so the clip, one pixel in, keeps them off the
    // frame.
    icon.Clipped(Box(left + 1, top + 1, width - 2, height - 2), [&] {
        icon.Fill(Circle(at(0.72, 0.32), std::min(width, height) * 0.15), kAmber.Mixed(kCoral, 0.35));
        icon.Fill(Polygon({at(0, 0.8), at(0.33, 0.38), at(0.6, 0.74), at(0.74, 0.6), at(1, 0.88), at(1, 1), at(0, 1)}),
                  kGreen);
    });
}

void DrawMagnifier(CPicture& icon, Point center, double radius)
{
    const double rim = std::max(1.3, radius / 5);
    // The share counts along both axes, so the distance is 1.41 times as large: 0.75 starts the
    // handle 1.06 radii from the centre, at the rim, and 1.33 ends it at 1.88.
    const auto along = [=](double share) { return Point{center.x + radius * share, center.y + radius * share}; };
    icon.Stroke(Line({along(0.75), along(1.33)}), kInk, rim * 1.8);
    icon.Draw(Circle(center, radius), kPaper.Mixed(kSky, 0.5), kInk, rim);
}

void DrawPlus(CPicture& icon, Point center, double length, double thickness, Color color)
{
    // The two bars overlap in the middle, so a translucent colour would look stronger there.
    icon.Fill(Box(center.x - length / 2, center.y - thickness / 2, length, thickness), color);
    icon.Fill(Box(center.x - thickness / 2, center.y - length / 2, thickness, length), color);
}

void DrawNotes(CPicture& icon, Point topLeft, Color color)
{
    icon.Moved(topLeft, [&] {
        icon.Fill(Polygon({{3, 2}, {11, 0}, {11, 9}, {10, 9}, {10, 3}, {4, 4.5}, {4, 10}, {3, 10}}), color);
        icon.Fill(Circle({2, 10}, 2) + Circle({9, 9}, 2), color);
    });
}

void DrawPrinter(CPicture& icon, double scale)
{
    // Takes edges, not sizes, and rounds each by itself, so that shapes sharing an edge still
    // meet. At a scale of 1.625, the edges 3, 1, 13, 7 become 5, 2, 21, 11, a box of 16 by 9.
    const auto box = [scale](double left, double top, double right, double bottom, double corner = 0) {
        const auto snap = [scale](double value) { return std::round(value * scale); };
        return Box(snap(left), snap(top), snap(right) - snap(left), snap(bottom) - snap(top), corner * scale);
    };
    icon.Draw(box(3, 1, 13, 7), kPaper);
    icon.Draw(box(0, 5, 16, 13, 1.5), kSlate);
    icon.Fill(box(12, 7, 14, 8), kTeal);
    // Drawn after the body so that the printed sheet lies in front of it, while the blank one
    // above goes behind.
    icon.Draw(box(3, 9, 13, 16), kPaper);
    // The height of 0.7 rounds to one pixel at both scales: 11 to 12 at 1, and 18 to 19 at 1.625.
    icon.Fill(box(5, 11, 11, 11.7), kBlue);
    icon.Fill(box(5, 13, 9, 13.7), kBlue);
}

void DrawUndoArrow(CPicture& icon, double scale)
{
    const auto at = [scale](double x, double y) { return Point{std::round(x * scale), std::round(y * scale)}; };
    const Point start = at(5, 6);
    const double end = at(6, 14).y;
    // Taken from the rounded ends, so the arc meets both straight parts exactly: 10 and 23 give
    // 6.5 at a scale of 1.625, and 6 and 14 give 4 at 1.
    const double radius = (end - start.y) / 2;
    const Point center{at(10, 0).x, start.y + radius};
    const Shape shaft =
        Line({start, {center.x, start.y}}) + Arc(center, radius, -90, 90) + Line({{center.x, end}, at(6, 14)});
    icon.Stroke(shaft, kBlue, scale > 1 ? 4 : 2);
    // The tip is level with the shaft, and the head's base at x = 6 overlaps the shaft's start at
    // x = 5, which leaves no gap.
    icon.Fill(Polygon({at(0, 6), at(6, 1), at(6, 11)}), kBlue);
}

void DrawRedoArrow(CPicture& icon, double scale)
{
    // The axis is the middle of the square, 8 at a scale of 1 and 13 at 1.625, so the arrow stays
    // within it.
    icon.Mirrored(8 * scale, [&] { DrawUndoArrow(icon, scale); });
}
