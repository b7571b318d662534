/*
 * Lays separately drawn cells side by side in one picture, and wraps a cell's drawing function in
 * another that recolours the result. As wrapped and plain functions have the same type, DrawStrip
 * takes either.
 */
#include "res/artwork/Strips.h"

#include <algorithm>

namespace
{

double Brightness(Color color)
{
    return 0.3 * color.red + 0.59 * color.green + 0.11 * color.blue;
}

DrawCell Recolored(DrawCell draw, Color (*change)(Color))
{
    return [draw = std::move(draw), change](CPicture& cell, int index) {
        draw(cell, index);
        cell.Recolor(change);
    };
}

} // namespace

CPicture DrawStrip(CSize cellSize, int count, const DrawCell& draw)
{
    CPicture strip(cellSize.cx * count, cellSize.cy);
    for (int index = 0; index < count; ++index)
    {
        // A fresh picture per cell keeps drawing that overshoots from reaching the neighbours.
        CPicture cell(cellSize.cx, cellSize.cy);
        draw(cell, index);
        strip.Place(cell, index * cellSize.cx, 0);
    }
    return strip;
}

DrawCell Greyed(DrawCell draw)
{
    return Recolored(std::move(draw), [](Color color) {
        // Squeezes the range: black becomes 0.15 and white 0.95.
        const double grey = 0.15 + 0.8 * Brightness(color);
        return Color{grey, grey, grey, color.alpha * 0.62};
    });
}

DrawCell Lit(DrawCell draw)
{
    return Recolored(std::move(draw), [](Color color) {
        // Lines and lettering turn blue; fills only get stronger.
        const double darkness = std::clamp(1 - Brightness(color), 0.0, 1.0);
        // The gain grows with the square of the darkness. A grey of 0.5 becomes about 0.43, 0.57
        // and 0.74, while white stays as it is.
        const auto lift = [darkness](double channel, double gain) {
            return std::clamp(channel * (1 + gain * darkness * darkness), 0.0, 1.0);
        };
        return Color{lift(color.red, -0.6), lift(color.green, 0.55), lift(color.blue, 1.9), color.alpha};
    });
}
