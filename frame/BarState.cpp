/*
 * Writes the states of the bars as one text and reads them back. Each bar is twelve integers
 * joined by commas, and the bars are joined by semicolons. Reading is strict: one bar that fails
 * its checks discards the whole text, so a caller never gets part of a layout.
 */
#include "frame/BarState.h"

#include "platform/Strings.h"

#include <array>
#include <optional>

namespace
{
constexpr char kBarSeparator = ';';
constexpr char kFieldSeparator = ',';
/// The docking layout walks through every layer up to the highest.
constexpr int kMaxLayerOrRow = 1000;
/// No desktop is larger.
constexpr int kMaxPixels = 16384;

using Fields = std::array<int, 12>;

bool IsWithin(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

// The order of the fields must match the names unpacked in ParseBarState. Flags are written as 0
// or 1.
std::string FormatBarState(const CBarState& state)
{
    std::string text;
    for (const int field : Fields{state.id, state.shown, state.floating, state.side, state.layer, state.row,
                                  state.position, state.dockedWidth, state.floatingPosition.x, state.floatingPosition.y,
                                  state.floatingSize.cx, state.floatingSize.cy})
        text += std::to_string(field) + kFieldSeparator;
    text.pop_back();
    return text;
}

std::optional<CBarState> ParseBarState(std::string_view text)
{
    const std::vector<std::string_view> pieces = Split(text, kFieldSeparator);
    Fields fields{};
    if (pieces.size() != fields.size())
        return std::nullopt;
    std::ranges::transform(pieces, fields.begin(), ParseInt);

    const auto [id, shown, floating, side, layer, row, position, width, x, y, cx, cy] = fields;
    // Negative values pass the general range, as coordinates may need them. The side is checked
    // before it is cast to the enumeration below.
    if (!std::ranges::all_of(fields, [](int field) { return IsWithin(field, -kMaxPixels, kMaxPixels); }) ||
        !IsWithin(side, CBarState::kTop, CBarState::kLeft) || !IsWithin(layer, 0, kMaxLayerOrRow) ||
        !IsWithin(row, 0, kMaxLayerOrRow))
        return std::nullopt;

    // Formatting the result again also refuses values that were changed on the way: a shown field
    // of 2 becomes true and comes out as 1, so the texts differ.
    const CBarState state{id,    shown != 0, floating != 0, static_cast<CBarState::ESide>(side), layer, row, position,
                          width, {x, y},     {cx, cy}};
    // Whatever was no plain number does not come out as it went in.
    return FormatBarState(state) == text ? std::optional(state) : std::nullopt;
}
} // namespace

std::string FormatBarStates(const std::vector<CBarState>& states)
{
    std::string text;
    for (const CBarState& state : states)
    {
        if (!text.empty())
            text += kBarSeparator;
        text += FormatBarState(state);
    }
    return text;
}

std::vector<CBarState> ParseBarStates(std::string_view text)
{
    std::vector<CBarState> states;
    // An empty text ends as an empty list, the same result as a malformed one.
    for (const std::string_view piece : Split(text, kBarSeparator))
    {
        const std::optional<CBarState> state = ParseBarState(piece);
        if (!state)
            return {};
        states.push_back(*state);
    }
    return states;
}
