/*
 * Turns entry counts, client sizes and scroll offsets into columns, rows, visible ranges and cell
 * positions, and builds the tooltip's text. CountRows and GetCellPosition divide by the column
 * count, so it must be at least 1, as CountColumns guarantees.
 */
#include "gallery/GalleryGrid.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kMaxScrollUnits = 32700;
constexpr int kThinnestSide = 10;
} // namespace

int CGalleryGrid::CountColumns(int clientWidth) const
{
    if (clientWidth < thumbSide)
        return 1;
    // The last column needs no gap after it: a width of 227 gives (227 - 110) / 117 + 1 = 2
    // columns, 226 gives 1.
    return (clientWidth - thumbSide) / GetColumnPitch() + 1;
}

int CGalleryGrid::CountRows(int entries, int columns) const
{
    return entries / columns + (entries % columns != 0 ? 1 : 0);
}

CGalleryGrid::Range CGalleryGrid::GetVisibleRange(int entries, int columns, int offset, int clientHeight) const
{
    Range range;
    range.first = std::max(0, columns * (offset / cellHeight));
    // For 20 entries in 3 columns, offset 140 and height 264, the range is 3 to 3 * (404 / 132 +
    // 1) - 1 = 11. An empty list leaves `last` at -1, below `first`.
    range.last = std::min(entries - 1, columns * ((clientHeight + offset) / cellHeight + 1) - 1);
    return range;
}

CPoint CGalleryGrid::GetCellPosition(int nth, int columns, int offset) const
{
    // Whole rows are already skipped by `first`, so only the rest of the offset shifts the cells:
    // offset 140 puts the top row at -8.
    return {nth % columns * GetColumnPitch(), nth / columns * cellHeight - offset % cellHeight};
}

CSize CGalleryGrid::GetThumbnailSize(CSize picture) const
{
    if (picture.cx <= 0 || picture.cy <= 0)
        return {};
    CSize size = picture;
    if (picture.cx >= thumbSide || picture.cy >= thumbSide)
    {
        const double side = thumbSide;
        if (picture.cx > picture.cy)
            size = {thumbSide, static_cast<int>(side / picture.cx * picture.cy)};
        else if (picture.cx < picture.cy)
            size = {static_cast<int>(side / picture.cy * picture.cx), thumbSide};
        else
            size = {thumbSide, thumbSide};
    }
    // A 2000 x 100 picture scales to 110 x 5 and is then raised to 110 x 10.
    return {std::max(kThinnestSide, size.cx), std::max(kThinnestSide, size.cy)};
}

int GetScrollScale(int totalHeight)
{
    return totalHeight / kMaxScrollUnits + 1;
}

int KeepScrollPlace(int newRange, int position, int oldLimit)
{
    if (oldLimit <= 0)
        return 0;
    // Multiplied in 64 bits before dividing, which avoids overflow and early rounding.
    return static_cast<int>(static_cast<std::int64_t>(newRange) * position / oldLimit);
}

std::string FormatFileSize(std::uint32_t size)
{
    char text[32];
    std::snprintf(text, sizeof text, size / 1000 <= 10 ? "%.2f KB" : "%.1f KB", size * 0.001);
    return text;
}

std::string BuildThumbnailTip(std::string_view name, CSize picture, std::uint32_t size, std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    std::string tip(name);
    tip += "\nDimensions: " + std::to_string(picture.cx) + " x " + std::to_string(picture.cy);
    tip += "\nSize: " + FormatFileSize(size);
    tip += "\nFolder: ";
    // "/a.png" has an empty part before its slash, so the root is written out; a path without a
    // slash leaves the folder blank.
    tip += folder.empty() && slash == 0 ? std::string_view("/") : folder;
    return tip;
}
