#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <array>
#include <string>
#include <string_view>

/// A colour as hue (0 to 359), saturation and brightness (0 to 255 each).
struct CHsv
{
    int hue = 0;
    int saturation = 0;
    int brightness = 0;

    bool operator==(const CHsv&) const = default;
};

/// The distance between two points, truncated.
int PointDistance(int x1, int y1, int x2, int y2);
/// The angle of a point about a centre, in radians, with the y axis pointing up; 0 at the centre itself.
double PointAngle(int x, int y, int cx, int cy);
/// The point of the colour wheel (radius 100 about the centre) that shows a hue and saturation.
CPoint PolarToPoint(int hue, int saturation, int cx, int cy);
/// The hue and saturation that a point of the wheel stands for; outside the wheel the point counts as on its rim.
CHsv WheelPointToHsv(CPoint point, CPoint center, int brightness);

CHsv RgbToHsv(int red, int green, int blue);
CHsv RgbToHsv(COLORREF color);
COLORREF HsvToRgb(int hue, int saturation, int brightness);
inline COLORREF HsvToRgb(const CHsv& hsv)
{
    return HsvToRgb(hsv.hue, hsv.saturation, hsv.brightness);
}

/// The brightness that a point at height y of a bar from `top` to `bottom` stands for: the bottom is black.
int BarLevelToBrightness(int y, int top, int bottom);
/// The y of a brightness on that bar.
int BrightnessToBarLevel(int brightness, int top, int bottom);

/// The eight colours of the custom colour slots, as the "CustomColors" setting keeps them: each in decimal, followed
/// by a comma. A slot that the text does not reach is white.
using CCustomColors = std::array<COLORREF, 8>;
CCustomColors ParseCustomColors(std::string_view text);
std::string FormatCustomColors(const CCustomColors& colors);

/// A window's place as the "ColorDialog" setting keeps it: left and top, each of five digits and at least 0.
std::string FormatDialogPosition(CPoint position);
