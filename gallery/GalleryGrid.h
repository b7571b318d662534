#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The arithmetic of the thumbnail gallery: cells of a fixed size in rows, a scroll bar whose range stays small enough
/// for the toolkit, and the entries that lie in view.
struct CGalleryGrid
{
    /// The side of the square that a thumbnail fits in; a cell is that wide and `cellHeight` high.
    int thumbSide = 110;
    int cellHeight = 132;

    /// Cells stand this far apart, so that a gap of a few pixels separates the columns.
    int GetColumnPitch() const { return thumbSide + 7; }
    /// As many columns as there are cells that fit wholly; at least one.
    int CountColumns(int clientWidth) const;
    int CountRows(int entries, int columns) const;
    int GetTotalHeight(int entries, int columns) const { return cellHeight * CountRows(entries, columns); }

    /// The entries from the first row that shows at the offset to the last that shows in a client of that height,
    /// the latter at most `entries` - 1.
    struct Range
    {
        int first = 0;
        int last = -1;
        friend bool operator==(const Range&, const Range&) = default;
    };
    Range GetVisibleRange(int entries, int columns, int offset, int clientHeight) const;

    /// Where the cell of the nth visible entry goes, counted from `first`, for a grid scrolled by the offset.
    CPoint GetCellPosition(int nth, int columns, int offset) const;

    /// The size at which a picture is shown in the square: its own when both sides are below the square's, else
    /// scaled to fit, but never thinner than 10 pixels.
    CSize GetThumbnailSize(CSize picture) const;
};

/// Pixels per scroll unit, so that a scroll range never exceeds 32700 units.
int GetScrollScale(int totalHeight);
/// The scroll position that keeps the same relative place when the range changes.
int KeepScrollPlace(int newRange, int position, int oldLimit);

/// "10.99 KB" up to 10,999 bytes, "11.0 KB" from 11,000.
std::string FormatFileSize(std::uint32_t size);
/// The tooltip of a thumbnail: the name, the picture's size in pixels, the file's size and its folder.
std::string BuildThumbnailTip(std::string_view name, CSize picture, std::uint32_t size, std::string_view path);
