/*
 * Draws the disc emblem, the application icon made from it, and the splash picture, which has its
 * own larger disc with lettering. Both discs are built from the back forwards, each shape covering
 * part of the last, so the order of the calls decides what is seen. They share the sheen, but the
 * emblem's bands are solid wedges while the splash has separate arcs. The splash is cut to its
 * outline last, pixel by pixel.
 */
#include "res/artwork/Emblem.h"

#include <algorithm>
#include <cmath>

namespace
{

/// Three bands of colour that follow the disc's edge, between two distances from its centre.
void DrawBands(CPicture& picture, Point center, double inner, double outer, double from, double to)
{
    // Each stroke takes 68% of its band and leaves the rest as a gap. The splash's 109 to 136
    // gives a pitch of 9, middle radii of 131.5, 122.5 and 113.5, and strokes 6.12 wide.
    const double pitch = (outer - inner) / 3;
    double radius = outer - pitch / 2;
    for (const Color color : {kTeal, kAmber, kCoral})
    {
        picture.Stroke(Arc(center, radius, from, to), color, pitch * 0.68);
        radius -= pitch;
    }
}

/// Two soft beams of light across the disc.
void DrawSheen(CPicture& picture, Point center, double radius, double opacity)
{
    CPicture light(picture.GetWidth(), picture.GetHeight());
    for (int y = 0; y < light.GetHeight(); ++y)
        for (int x = 0; x < light.GetWidth(); ++x)
        {
            // The half pixels measure from the pixel's centre. The even power below makes opposite
            // directions equally bright, which gives two beams from one formula, to the upper
            // right and the lower left as y grows downwards.
            const double offBeam = std::atan2(y + 0.5 - center.y, x + 0.5 - center.x) + Radians(45);
            light.SetPixel(x, y, kSky.Faded(opacity * std::pow(std::cos(offBeam), 14)));
        }
    picture.Clipped(Circle(center, radius), [&] { picture.Place(light, 0, 0); });
}

} // namespace

void DrawEmblem(CPicture& picture, Point center, double radius)
{
    // Keeps the rim at least one pixel wide: a radius of 15 would otherwise give about 0.54.
    const double edge = std::max(1.0, radius / 28);
    const double hub = radius * 0.3 + edge;
    picture.Fill(Circle(center, radius), kNavy);
    picture.Fill(Circle(center, radius - edge), kBlue.Mixed(kAzure, 0.45), kBlue.Mixed(kNavy, 0.35));

    DrawSheen(picture, center, radius - edge, 0.4);
    // The bands reach from the hub to the rim, since gaps between them would be lost on a small disc.
    double outer = radius - edge;
    const double pitch = (outer - hub) / 3;
    for (const Color color : {kTeal, kAmber, kCoral})
    {
        // Each wedge starts at the centre and the next, smaller one covers its inner part, so they
        // must go from the outside in. The hub drawn afterwards hides their points.
        picture.Fill(Wedge(center, outer, 0, 90), color);
        outer -= pitch;
    }
    picture.Draw(Circle(center, hub), kPaper, kNavy, edge);
    picture.Fill(Circle(center, radius * 0.13), kNavy);
}

CPicture DrawApplicationIcon(int size)
{
    CPicture icon(size, size);
    const double half = size / 2.0;
    // The margin is a whole number, since size / 32 divides integers: none at 16 to 24 pixels, 1
    // at 32 and 48, 8 at 256.
    DrawEmblem(icon, {half, half}, half - size / 32);
    return icon;
}

CPicture DrawSplash()
{
    constexpr int kSize = 300;
    constexpr Point kCenter{150, 150};
    const Color night = Rgb(0x0B1E42);

    CPicture splash(kSize, kSize);
    // An opaque ground under everything lets the circles' soft edges blend into slate and not into
    // transparency.
    splash.Fill(Box(0, 0, kSize, kSize), kSlate);
    splash.Fill(Circle(kCenter, 148.5), kPaper, kSilver);
    splash.Fill(Circle(kCenter, 144), kBlue.Mixed(kNavy, 0.3), night);
    DrawSheen(splash, kCenter, 144, 0.2);
    DrawBands(splash, kCenter, 109, 136, 32, 148);

    splash.Fill(Circle(kCenter, 38), night.Faded(0.55));
    splash.Fill(Circle(kCenter, 34), kPaper, kSilver);
    splash.Stroke(Circle(kCenter, 25), kSlate.Faded(0.45));
    splash.Fill(Circle(kCenter, 15.5), kSlate);

    splash.Write("Kestrow", {150, 51}, {.size = 19, .bold = true, .spacing = 1}, kSky);
    splash.Write("Orvelle", {150, 99}, {.size = 50, .bold = true}, kPaper);
    splash.Write("CD and DVD labels", {150, 216}, {.size = 15}, kSky);

    // A window's outline has no half pixels: each is wholly the picture's or wholly the key's.
    CPicture outline(kSize, kSize);
    // Just the alpha of this picture is read, so its colour does not matter. The cut must follow
    // all other drawing, because it replaces whole pixels.
    outline.Fill(Circle(kCenter, 150) + Circle(kCenter, 14), kInk);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (outline.GetPixel(x, y).alpha < 0.5)
                splash.SetPixel(x, y, kKey);
    return splash;
}
