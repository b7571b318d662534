#pragma once

struct Color
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Color Faded(double opacity) const { return {red, green, blue, opacity}; }
    constexpr Color Mixed(Color other, double share) const
    {
        return {red + (other.red - red) * share, green + (other.green - green) * share,
                blue + (other.blue - blue) * share, alpha};
    }
};

/// From 0xRRGGBB.
constexpr Color Rgb(unsigned value)
{
    return {(value >> 16 & 0xFF) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

// Icons stand on white menus and on the grey tile, so each is either dark all over or light inside a dark edge.
inline constexpr Color kInk = Rgb(0x2F3B4F);
inline constexpr Color kSlate = Rgb(0x66758C);
inline constexpr Color kSilver = Rgb(0xC3CDDB);
inline constexpr Color kMist = Rgb(0xE9EEF5);
inline constexpr Color kPaper = Rgb(0xFFFFFF);
inline constexpr Color kNavy = Rgb(0x14356B);
inline constexpr Color kBlue = Rgb(0x1B68C9);
inline constexpr Color kAzure = Rgb(0x4DA3F5);
inline constexpr Color kSky = Rgb(0xC9E4FD);
inline constexpr Color kTeal = Rgb(0x2CC9BC);
inline constexpr Color kGreen = Rgb(0x1C8A4A);
inline constexpr Color kAmber = Rgb(0xFFC13D);
inline constexpr Color kBrown = Rgb(0x94600D);
inline constexpr Color kCoral = Rgb(0xFA6E55);
inline constexpr Color kRed = Rgb(0xCF2F2F);
/// What the program treats as transparent.
inline constexpr Color kKey = Rgb(0xFF00FF);
