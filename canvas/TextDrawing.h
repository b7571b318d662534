#pragma once

class CDC;
class CRichChild;

/// The steps that a failure report of text rendering names.
namespace TextStep
{
inline constexpr int Rectangles = 5;
inline constexpr int Canvas = 15;
inline constexpr int Layout = 20;
inline constexpr int Color = 25;
inline constexpr int Character = 26;
inline constexpr int CharRect = 27;
inline constexpr int Output = 29;
inline constexpr int Underline = 30;
} // namespace TextStep

/// The size of a DC's units.
struct CTextScale
{
    double x; ///< units to a pixel of the layout
    double y;
    double unitsPerInch;
};

/// Draws a laid-out Text or Track object on a DC whose origin is the corner of the object's section. Draws nothing
/// unless the object has a rectangle, a font slot, a colour slot and an underline flag for every character.
void DrawTextLayout(CDC& dc, const CRichChild& object, CTextScale scale, int& step);
