#pragma once

#include "platform/LogFont.h"

#include <span>
#include <string_view>

struct CFontMetrics
{
    int ascent = 0;
    int descent = 0;
    double blankWidth = 0;
};

/// Tells the size of text in pixels. Widths keep their fractions: rounded one by one, small letters would print with
/// visibly uneven gaps.
class CTextMeasurer
{
public:
    virtual ~CTextMeasurer() = default;

    /// Stores the width of each character (Windows-1252) in `widths`, which is as long as the text.
    virtual CFontMetrics Measure(const LOGFONT& font, std::string_view text, std::span<double> widths) const = 0;
};
