#pragma once

#include <algorithm>

// Kinds, sides, modes and settings are plain texts, exactly as the documents store them.

namespace Kind
{
inline constexpr char Text[] = "Text";
inline constexpr char Track[] = "Track";
inline constexpr char Cover[] = "Cover";
inline constexpr char Boundary[] = "Boundary";
inline constexpr char Image[] = "Image";
inline constexpr char Page[] = "Page";
} // namespace Kind

/// The four sections; each is also the name of its Cover object.
namespace Side
{
inline constexpr char Front[] = "Front Cover";
inline constexpr char Back[] = "Back Cover";
inline constexpr char Disc1[] = "Disc 1";
inline constexpr char Disc2[] = "Disc 2";
} // namespace Side

/// The other objects that every label has.
namespace ObjectName
{
inline constexpr char FrontInside[] = "Front Cover (Inside)";
inline constexpr char LeftTab[] = "Left Tab";
inline constexpr char RightTab[] = "Right Tab";
inline constexpr char Page1[] = "Page 1";
inline constexpr char Page2[] = "Page 2";
inline constexpr char Page3[] = "Page 3";
} // namespace ObjectName

namespace PageNumber
{
inline constexpr char Discs[] = "1";
inline constexpr char FirstCase[] = "2";
inline constexpr char SecondCase[] = "3";
} // namespace PageNumber

namespace DiscMode
{
inline constexpr char Single[] = "Single";
inline constexpr char Double[] = "Double";
} // namespace DiscMode

namespace CaseType
{
inline constexpr char Jewel[] = "Jewel";
inline constexpr char Dvd[] = "DVD";
} // namespace CaseType

namespace TextAngle
{
inline constexpr char Deg0[] = "0 degrees";
inline constexpr char Deg90[] = "90 degrees";
inline constexpr char Deg180[] = "180 degrees";
inline constexpr char Deg270[] = "270 degrees";
} // namespace TextAngle

namespace Wrap
{
inline constexpr char Word[] = "Word-Wrap";
inline constexpr char SingleLine[] = "Single-Line";
inline constexpr char MultiLine[] = "Multi-Line";
inline constexpr char Track[] = "Track-Wrap";
} // namespace Wrap

namespace Align
{
inline constexpr char Left[] = "Left";
inline constexpr char Center[] = "Center";
inline constexpr char Right[] = "Right";
} // namespace Align

namespace TrackColumns
{
inline constexpr char NumbersAndTimes[] = "Track Numbers + Track Times";
inline constexpr char Numbers[] = "Track Numbers";
inline constexpr char Times[] = "Track Times";
inline constexpr char TextOnly[] = "Text Only";
} // namespace TrackColumns

namespace TrackLayout
{
inline constexpr char OneColumn[] = "1 Column";
inline constexpr char TwoColumns[] = "2 Columns";
inline constexpr char Table[] = "Table Format";
inline constexpr char TopAndBottom[] = "Top + Bottom";
inline constexpr char Bottom[] = "Bottom";
} // namespace TrackLayout

/// Ends every field of a text. A track is three fields: its number, its title and its time.
inline constexpr char kFieldEnd = '\x08';
/// A line break inside a field.
inline constexpr char kLineBreak = '\r';

/// Lengths are in label units.
inline constexpr int kUnitsPerInch = 1000;

/// No paper comes near 100 inches. Lengths from files are held to this, so that no later sum or product overflows.
inline constexpr int kMaxLength = 100 * kUnitsPerInch;

/// Cuts off a fraction and holds the length within the limit.
constexpr int ClampLength(double length)
{
    return static_cast<int>(std::clamp<double>(length, -kMaxLength, kMaxLength));
}
