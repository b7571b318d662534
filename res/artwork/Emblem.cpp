#include "res/artwork/Emblem.h"

#include <algorithm>

namespace
{

/// Three bands of colour that follow the disc's edge, between two distances from its centre.
void DrawBands(CPicture& picture, Point center, double inner, double outer, double from, double to)
{
    const double pitch = (outer - inner) / 3;
    double radius = outer - pitch / 2;
    for (const Color color : {kTeal, kAmber, kCoral})
    {
        picture.Stroke(Arc(center, radius, from, to), color, pitch * 0.68);
        radius -= pitch;
    }
}

void DrawSheen(CPicture& picture, Point center, double radius, double opacity)
{
    for (const double middle : {-48.0, 132.0})
        for (int spread = 2; spread <= 26; spread += 2)
            picture.Fill(Wedge(center, radius, middle - spread, middle + spread), kSky.Faded(opacity / 13));
}

} // namespace

void DrawEmblem(CPicture& picture, Point center, double radius)
{
    const double edge = std::max(1.0, radius / 28);
    picture.Fill(Circle(center, radius), kNavy);
    picture.Fill(Circle(center, radius - edge), kBlue.Mixed(kAzure, 0.45), kBlue.Mixed(kNavy, 0.35));

    double from = -90;
    for (const Color color : {kTeal, kAmber, kCoral})
    {
        picture.Fill(Wedge(center, radius - edge, from, from + 45), color);
        from += 45;
    }
    picture.Draw(Circle(center, radius * 0.34 + edge), kPaper, kNavy, edge);
    picture.Fill(Circle(center, radius * 0.14), kNavy);
}

CPicture DrawApplicationIcon(int size)
{
    CPicture icon(size, size);
    const double half = size / 2.0;
    DrawEmblem(icon, {half, half}, half - size / 32);
    return icon;
}

CPicture DrawSplash()
{
    constexpr int kSize = 300;
    constexpr Point kCenter{150, 150};
    const Color night = Rgb(0x0B1E42);

    CPicture splash(kSize, kSize);
    splash.Fill(Box(0, 0, kSize, kSize), kSlate);
    splash.Fill(Circle(kCenter, 148.5), kPaper, kSilver);
    splash.Fill(Circle(kCenter, 144), kBlue.Mixed(kNavy, 0.3), night);
    DrawSheen(splash, kCenter, 144, 0.16);
    DrawBands(splash, kCenter, 109, 136, 32, 148);

    splash.Fill(Circle(kCenter, 38), night.Faded(0.55));
    splash.Fill(Circle(kCenter, 34), kPaper, kSilver);
    splash.Stroke(Circle(kCenter, 25), kSlate.Faded(0.45));
    splash.Fill(Circle(kCenter, 15.5), kSlate);

    splash.Write("KESTROW", {150, 51}, {.size = 15, .bold = true, .spacing = 4}, kSky);
    splash.Write("Orvelle", {150, 99}, {.size = 50, .bold = true}, kPaper);
    splash.Write("CD and DVD labels", {150, 216}, {.size = 15}, kSky);

    // A window's outline has no half pixels: each is wholly the picture's or wholly the key's.
    CPicture outline(kSize, kSize);
    outline.Fill(Circle(kCenter, 150) + Circle(kCenter, 14), kInk);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (outline.GetPixel(x, y).alpha < 0.5)
                splash.SetPixel(x, y, kKey);
    return splash;
}
