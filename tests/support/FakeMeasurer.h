#pragma once

#include "platform/TextMeasurer.h"

#include <algorithm>

/// At a font height of 100 every character is 10 pixels wide and 20 high, 4 of them below the baseline.
class CFakeMeasurer : public CTextMeasurer
{
public:
    CFontMetrics Measure(const LOGFONT& font, std::string_view, std::span<double> widths) const override
    {
        const double width = font.height / 10.0;
        std::fill(widths.begin(), widths.end(), width);
        const int descent = font.height / 25;
        return {font.height / 5 - descent, descent, width};
    }
};
