#include "canvas/AutoFit.h"

#include "app/RichChild.h"

namespace
{
constexpr int kMaxPasses = 70;
constexpr int kHeightWithoutFont = 400;
constexpr int kShrinkPercent = 90;
constexpr int kGrowPercent = 110;
constexpr int kFineShrinkPercent = 95;

int RoundDown(int height)
{
    return height - height % kFontHeightStep;
}

int RoundUp(int height)
{
    return RoundDown(height + kFontHeightStep - 1);
}

int Limit(int height)
{
    return std::clamp(height, kMinFontHeight, kMaxFontHeight);
}

/// `height` is the one just tried, and so one of the other two.
int GetNextHeight(int height, std::optional<int> fitting, std::optional<int> failing)
{
    const int next = RoundUp(!fitting   ? height * kShrinkPercent / 100
                             : !failing ? height * kGrowPercent / 100
                                        : (*fitting + *failing) / 2);
    if (next != height)
        return Limit(next);
    return Limit(height == fitting ? height + kFontHeightStep : height - kFontHeightStep);
}
} // namespace

int SearchFontHeight(int current, const FitTest& fits, bool* gaveUp)
{
    if (gaveUp)
        *gaveUp = false;
    std::optional<int> fitting;
    std::optional<int> failing;
    int height = Limit(RoundDown(Limit(current)) + kFontHeightStep);
    for (int pass = 1;; ++pass)
    {
        if (!fits(height))
            failing = height;
        else if (height == fitting)
            return height;
        else
            fitting = height;

        if (failing == kMinFontHeight || fitting == kMaxFontHeight)
            return height;
        if (pass == kMaxPasses)
        {
            if (gaveUp)
                *gaveUp = true;
            return height;
        }
        height = GetNextHeight(height, fitting, failing);
    }
}

int ChooseFontHeight(const CRichChild& object, const FitTest& fits, bool* gaveUp)
{
    const bool hasFont = !object.m_arrFonts.empty() && object.m_arrFonts.front();
    const int current = RoundDown(Limit(hasFont ? object.m_arrFonts.front()->height : kHeightWithoutFont));
    const int found = SearchFontHeight(current, fits, gaveUp);
    // On a disc a size can fit although a smaller one does not, and the search may step over it. The present size is
    // therefore kept while it fits; otherwise a label could shrink each time it is opened.
    if (found < current && fits(current))
    {
        if (gaveUp)
            *gaveUp = false;
        return current;
    }
    return found;
}

int ShrinkFontHeight(int height)
{
    const int roundedDown = RoundDown(height * kFineShrinkPercent / 100);
    return Limit(roundedDown + kFontHeightStep < height ? roundedDown + kFontHeightStep : roundedDown);
}

void StoreFontHeight(CRichChild& object, int height)
{
    for (CFontSlot& font : object.m_arrFonts)
    {
        if (font)
            font->height = height;
    }
}
