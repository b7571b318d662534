/*
 * Edits and queries the text of a label object, whose fonts and colours are stored sparsely: a
 * filled slot starts a run that lasts until the next filled one. Insertion and removal keep the
 * characters, both slot arrays and the underline flags equally long and pass run starts on to the
 * right neighbour. They leave rectangles and glyph places alone, so a changed text must be laid
 * out again before DrawTextLayout accepts it. The remaining helpers interpret track rows, font
 * sizes and track titles.
 */
#include "canvas/TextEdits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace
{
// Sizes are in tenths of a point, so the range is 2.5 to 500 points in steps of half a point.
constexpr int kMinFontSize = 25;
constexpr int kMaxFontSize = 5000;
constexpr int kFontSizeStep = 5;
constexpr int kTenthsPerPoint = 10;
/// Keeps "8.3" from becoming 82 tenths through the binary fraction.
constexpr double kRoundingSlack = 1e-7;
constexpr char kDiscSuffixStart[] = " - Disc ";
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstPrintable = 0x20;

// Called just before a character is erased, so that the rest of its run keeps the format. If the
// next character has its own slot, the run ends with the erased one and its slot may go.
template <typename Slot>
void MoveToFollowing(std::vector<Slot>& slots, int index)
{
    const auto at = static_cast<std::size_t>(index);
    if (at + 1 < slots.size() && !slots[at + 1])
        slots[at + 1] = std::move(slots[at]);
}
} // namespace

// Walks back to the slot that starts the run: with slots at 0 and 4, index 3 yields the one at 0.
// The pointer leads into the object's own array, so inserting or removing characters can
// invalidate it.
const LOGFONT* FormatAt(const CRichChild& object, int index)
{
    if (!object.HasText() || index < 0 || index >= std::ssize(object.m_arrFonts))
        return nullptr;
    for (int i = index; i >= 0; --i)
        if (object.m_arrFonts[i])
            return &*object.m_arrFonts[i];
    return nullptr;
}

std::optional<COLORREF> ColorAt(const CRichChild& object, int index)
{
    if (object.m_strType == Kind::Page || object.IsImage() || index < 0 || index >= std::ssize(object.m_arrColors))
        return std::nullopt;
    for (int i = index; i >= 0; --i)
        if (object.m_arrColors[i])
            return object.m_arrColors[i];
    return std::nullopt;
}

bool ShowsTrackNumbers(std::string_view numbering)
{
    return numbering == TrackColumns::NumbersAndTimes || numbering == TrackColumns::Numbers;
}

bool ShowsTrackTimes(std::string_view numbering)
{
    return numbering == TrackColumns::NumbersAndTimes || numbering == TrackColumns::Times;
}

bool IsVerticalText(const CRichChild& object)
{
    return object.Angle() == TextAngle::Deg90 || object.Angle() == TextAngle::Deg270;
}

const CCharRange& GetTrackCell(const CTrackRow& row, int column)
{
    // Any column other than 1 and 3 yields the title, including the 0 that FindTrackColumn returns
    // for no match.
    return column == 1 ? row.number : column == 3 ? row.time : row.title;
}

int FindTrackColumn(const CTrackRow& row, int index)
{
    int column = 0;
    for (const CCharRange& field : {row.number, row.title, row.time})
    {
        ++column;
        // The end counts as inside, so a caret behind a field's last character still belongs to
        // it. Where two fields share an index, the earlier column wins.
        if (index >= field.first && index <= field.last)
            return column;
    }
    return 0;
}

void InsertCharAt(CRichChild& object, int position, char character)
{
    std::string& chars = object.m_strChars;
    const int length = static_cast<int>(chars.size());
    position = std::clamp(position, 0, length);
    object.m_arrFonts.resize(chars.size());
    object.m_arrColors.resize(chars.size());
    object.m_arrUnderline.resize(chars.size());

    const auto at = static_cast<std::size_t>(position);
    const bool startsField = position == 0 || chars[at - 1] == kFieldEnd || chars[at - 1] == kLineBreak;
    // Inside a field the new character joins the run on its left, so its slots stay empty and only
    // the underline flag is copied. The end of the text goes this way too, because there is no
    // character whose slots could be taken over.
    if (position == length || !startsField)
    {
        const std::uint16_t underline = position > 0 ? object.m_arrUnderline[at - 1] : 0;
        chars.insert(at, 1, character);
        object.m_arrFonts.insert(object.m_arrFonts.begin() + position, CFontSlot());
        object.m_arrColors.insert(object.m_arrColors.begin() + position, std::nullopt);
        object.m_arrUnderline.insert(object.m_arrUnderline.begin() + position, underline);
        return;
    }
    // At the start of a field the new character takes over the slots of the one it pushes right.
    // With a font slot on A, typing X before it leaves the slot on X, and A continues that run.
    CFontSlot font = std::exchange(object.m_arrFonts[at], CFontSlot());
    const CColorSlot color = std::exchange(object.m_arrColors[at], std::nullopt);
    const std::uint16_t underline = object.m_arrUnderline[at];
    chars.insert(at, 1, character);
    object.m_arrFonts.insert(object.m_arrFonts.begin() + position, std::move(font));
    object.m_arrColors.insert(object.m_arrColors.begin() + position, color);
    object.m_arrUnderline.insert(object.m_arrUnderline.begin() + position, underline);
}

// Both ends are inclusive, unlike those of a selection. Returns how many characters went, which
// can be fewer than the range holds because the predicate may keep some.
int RemoveChars(CRichChild& object, int first, int last, const std::function<bool(int)>& removable)
{
    const int length = static_cast<int>(object.m_strChars.size());
    object.m_arrFonts.resize(object.m_strChars.size());
    object.m_arrColors.resize(object.m_strChars.size());
    object.m_arrUnderline.resize(object.m_strChars.size());
    if (length == 0)
        return 0;

    const CFontSlot firstFont = object.m_arrFonts.front();
    const CColorSlot firstColor = object.m_arrColors.front();
    int removed = 0;
    // Going backwards leaves the indexes still to be visited, and those given to the predicate,
    // unshifted. In ABCD with fonts at A and C, removing 1 to 2 first hands C's font to D, then
    // drops B, which has none; A and D keep their looks.
    for (int i = std::min(last, length - 1); i >= std::max(first, 0); --i)
    {
        if (!removable(i))
            continue;
        MoveToFollowing(object.m_arrFonts, i);
        MoveToFollowing(object.m_arrColors, i);
        object.m_strChars.erase(static_cast<std::size_t>(i), 1);
        object.m_arrFonts.erase(object.m_arrFonts.begin() + i);
        object.m_arrColors.erase(object.m_arrColors.begin() + i);
        object.m_arrUnderline.erase(object.m_arrUnderline.begin() + i);
        ++removed;
    }
    if (!object.m_arrFonts.empty() && !object.m_arrFonts.front())
        object.m_arrFonts.front() = firstFont;
    if (!object.m_arrColors.empty() && !object.m_arrColors.front())
        object.m_arrColors.front() = firstColor;
    return removed;
}

std::optional<int> ParseFontSize(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double points = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points, std::chars_format::fixed);
    // The whole text must be consumed, so "12pt" is refused, as is an exponent.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(points))
        return std::nullopt;

    const double tenths = std::floor(points * kTenthsPerPoint + kRoundingSlack);
    // Rounds up to the next half point: "8.3" gives 83 tenths and then 85. Zero and negative input
    // ends at the minimum.
    const double raised = std::ceil(tenths / kFontSizeStep) * kFontSizeStep;
    return static_cast<int>(std::clamp<double>(raised, kMinFontSize, kMaxFontSize));
}

// Builds number, title and time in that order, each closed by a field end. Number 7 without a
// suffix gives "7. ", "Track 7" and " 0:07".
std::string MakeNewTrackText(int number, std::string_view titleSuffix)
{
    constexpr std::size_t kRoom = 64;
    char time[kRoom];
    std::snprintf(time, sizeof time, " 0:%.2d", number);
    const std::string n = std::to_string(number);
    return n + ". " + kFieldEnd + "Track " + n + std::string(titleSuffix) + kFieldEnd + time + kFieldEnd;
}

std::string GetTrackTitleSuffix(std::string_view objectName, bool doubleDisc)
{
    if (!doubleDisc)
        return {};
    // Anything from the first parenthesis on is ignored: "Tracks - Disc 2 (Back)" yields " - Disc
    // 2". Without digits alone after the marker the suffix is empty.
    std::string_view base = objectName.substr(0, objectName.find('('));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    const std::size_t start = base.rfind(kDiscSuffixStart);
    if (start == std::string_view::npos)
        return {};
    const std::string_view number = base.substr(start + std::size(kDiscSuffixStart) - 1);
    const bool digits = !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::string(base.substr(start)) : std::string();
}

bool IsTypeableChar(char character)
{
    // Where char is signed, bytes above 0x7F would be negative and fail the comparison; the cast
    // lets them count as typeable.
    const auto byte = static_cast<unsigned char>(character);
    return byte >= kFirstPrintable && byte != kDelete;
}
