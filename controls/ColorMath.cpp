/*
 * Converts between RGB, HSV and positions on a colour wheel and a brightness bar, and turns
 * colours and a window position into setting text and back. The functions keep no state. Results
 * are truncated rather than rounded, so a value sent there and back can come out slightly lower.
 */
#include "controls/ColorMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{
// The wheel's points were always placed with pi in single precision; keeping it keeps them where they were. Reading
// a point back uses the exact value, so that straight up is 90 degrees and not 89.
constexpr double kPi = 3.1415927410125732;
constexpr int kWheelRadius = 100;

int Truncate(double value)
{
    return static_cast<int>(value);
}
} // namespace

int PointDistance(int x1, int y1, int x2, int y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return Truncate(std::sqrt(dx * dx + dy * dy));
}

double PointAngle(int x, int y, int cx, int cy)
{
    if (x == cx && y == cy)
        return 0;
    // The y difference is reversed because screen y grows downward.
    return std::atan2(static_cast<double>(cy - y), static_cast<double>(x - cx));
}

// Hue 60 at full saturation about (100, 100) gives (149, 14): kPi is slightly above pi, so the x
// offset is just under 50 and is cut to 49.
CPoint PolarToPoint(int hue, int saturation, int cx, int cy)
{
    const double radius = saturation * static_cast<double>(kWheelRadius) / 255;
    const double angle = hue * kPi / 180;
    return {cx + Truncate(radius * std::cos(angle)), cy - Truncate(radius * std::sin(angle))};
}

CHsv WheelPointToHsv(CPoint point, CPoint center, int brightness)
{
    int hue = Truncate(PointAngle(point.x, point.y, center.x, center.y) * 180 / std::numbers::pi);
    if (hue < 0)
        hue += 360;
    // The factor 0.01 stands for the radius of 100. A distance of 50 gives 127, and one beyond the
    // rim is held at 255.
    const int saturation = std::min(255, Truncate(PointDistance(point.x, point.y, center.x, center.y) * 255 * 0.01));
    return {hue % 360, saturation, brightness};
}

CHsv RgbToHsv(int red, int green, int blue)
{
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    // A grey has no hue, and for black the division by max below would fail.
    if (max == min)
        return {0, 0, max};

    const double range = max - min;
    double h;
    if (red == max)
        h = (green - blue) / range;
    else if (green == max)
        h = (blue - red) / range + 2;
    else
        h = (red - green) / range + 4;
    // The sector value becomes degrees. For (200, 150, 100) it is 0.5, so hue 30, with saturation
    // 127 and brightness 200.
    h *= 60;
    // Negative when red is largest and blue exceeds green.
    if (h < 0)
        h += 360;
    const int hue = h == 360 ? 0 : Truncate(h);
    return {hue, Truncate(range / max * 255), max};
}

CHsv RgbToHsv(COLORREF color)
{
    return RgbToHsv(RedOf(color), GreenOf(color), BlueOf(color));
}

// The largest channel is v and the smallest m; the sector of 60 degrees decides which channel is
// which and which one lies between. Hue 30, saturation 127, brightness 200 give c 99.6 and m
// 100.4, and so (200, 150, 100).
COLORREF HsvToRgb(int hue, int saturation, int brightness)
{
    const double v = brightness;
    const double c = v * saturation / 255;
    const double m = v - c;
    const double h = hue / 60.0;
    double r, g, b;
    if (hue <= 60)
        r = v, g = m + c * h, b = m;
    else if (hue < 120)
        r = m - c * (h - 2), g = v, b = m;
    else if (hue < 180)
        r = m, g = v, b = m + c * (h - 2);
    else if (hue < 240)
        r = m, g = m - c * (h - 4), b = v;
    else if (hue <= 300)
        r = m + c * (h - 4), g = m, b = v;
    else
        r = v, g = m, b = m - c * (hue - 360) / 60;
    const auto channel = [](double value) { return static_cast<unsigned>(std::clamp(Truncate(value), 0, 255)); };
    return MakeColor(channel(r), channel(g), channel(b));
}

int BarLevelToBrightness(int y, int top, int bottom)
{
    const int height = bottom - top;
    // An empty bar would mean dividing by zero.
    if (height <= 0)
        return 0;
    return std::clamp(Truncate(static_cast<double>(bottom - y) * 255 / height), 0, 255);
}

// Not an exact inverse: on a bar from 0 to 201, brightness 128 lies at y 101, which reads back as
// 126.
int BrightnessToBarLevel(int brightness, int top, int bottom)
{
    return bottom - Truncate(static_cast<double>(bottom - top) * brightness / 255);
}

CCustomColors ParseCustomColors(std::string_view text)
{
    CCustomColors colors;
    colors.fill(kWhite);
    std::size_t start = 0;
    for (COLORREF& color : colors)
    {
        const std::size_t comma = text.find(',', start);
        // A number counts only with its comma, so an unfinished last field stays white.
        if (comma == std::string_view::npos)
            break;
        const std::string_view field = text.substr(start, comma - start);
        // A field that holds no number keeps this 0 and becomes black: "12,,255," gives 12, black,
        // 255 and five whites.
        long value = 0;
        const auto first = field.find_first_not_of(" \t");
        if (first != std::string_view::npos)
            std::from_chars(field.data() + first, field.data() + field.size(), value);
        color = static_cast<COLORREF>(value) & 0xFFFFFF;
        start = comma + 1;
    }
    return colors;
}

std::string FormatCustomColors(const CCustomColors& colors)
{
    std::string text;
    for (const COLORREF color : colors)
        text += std::to_string(color) + ",";
    return text;
}

std::string FormatDialogPosition(CPoint position)
{
    char text[16];
    // The clamping holds both numbers to five digits, so ten characters and the terminator fit the
    // buffer. (12, 340) becomes "0001200340".
    std::snprintf(text, sizeof text, "%.5d%.5d", std::clamp(position.x, 0, 99999), std::clamp(position.y, 0, 99999));
    return text;
}
