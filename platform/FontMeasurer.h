/*
 * Binds the text measuring interface to one resolution, fixed at construction, so each resolution
 * needs its own measurer.
 */
#pragma once

#include "platform/TextMeasurer.h"

/// Measures text in the machine's fonts.
class CFontMeasurer : public CTextMeasurer
{
public:
    explicit CFontMeasurer(double pixelsPerInch) : m_fPixelsPerInch(pixelsPerInch) {}

    CFontMetrics Measure(const LOGFONT& font, std::string_view text, std::span<double> widths) const override;

private:
    double m_fPixelsPerInch;
};
