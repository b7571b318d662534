#pragma once

#include <functional>

class CRichChild;

// Font heights are in tenths of a point.
inline constexpr int kMinFontHeight = 25;
inline constexpr int kMaxFontHeight = 5000;
inline constexpr int kFontHeightStep = 5;

/// Lays a text out at a font height and tells whether all of it found room.
using FitTest = std::function<bool(int height)>;

/// Searches, from just above the given height, for one that fits while the next step up does not. Ends at the
/// smallest height when nothing fits and at the largest when everything does. A test whose answers keep changing
/// could make it go on for ever: it then gives up at the height it tried last and sets `gaveUp`.
int SearchFontHeight(int current, const FitTest& fits, bool* gaveUp = nullptr);

/// The search from the height of the object's first character.
int ChooseFontHeight(const CRichChild& object, const FitTest& fits, bool* gaveUp = nullptr);

/// About a twentieth less; smaller than any height above the smallest.
int ShrinkFontHeight(int height);

/// Gives every font record of the object the height.
void StoreFontHeight(CRichChild& object, int height);
