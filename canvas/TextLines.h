#pragma once

#include "canvas/TextGeometry.h"

#include <span>

class CMeasuredText;
class CRichChild;

enum class EAlignment
{
    Left,
    Center,
    Right,
};

/// Any text other than "Left" and "Right" centres.
EAlignment GetAlignment(const CRichChild& object);

/// The characters from `first` up to `end` that stand side by side in one segment. A line that goes on beyond a disc's
/// hole is two of these.
struct CTextLine
{
    int first = 0;
    int end = 0;
    int top = 0;
    int height = 0;
    int descent = 0; ///< the largest of its characters
    CSegment segment = {};
    EAlignment alignment = EAlignment::Left;

    int Bottom() const { return top + height; }
};

/// Fills the object's layout caches from its lines. Characters that are not shown get rectangles that are all zero.
void StoreLines(CRichChild& object, const CMeasuredText& text, std::span<const CTextLine> lines,
                const CLayoutArea& area);

/// Sets the tops and bottoms of a line's rectangles, so that characters of any size stand on one baseline.
void AlignLineBaseline(CRichChild& object, const CTextLine& line);

/// Moves each line to the left, the middle or the right of its segment.
void AlignLines(CRichChild& object, std::span<const CTextLine> lines);

/// Whether the layout gave the character a place.
bool IsCharPlaced(const CRichChild& object, std::size_t index);
