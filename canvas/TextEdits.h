#pragma once

#include "app/RichChild.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Edits of a Text or Track object's characters that keep its font, colour and underline arrays exactly as long as
// its text, and every character looking as it did.

/// The font record in force at a character: that of the nearest slot at or before it that holds one. Null for an
/// object without text and for an index outside the slots.
const LOGFONT* FormatAt(const CRichChild& object, int index);
/// The same for colour records, for any object but a page or a picture.
std::optional<COLORREF> ColorAt(const CRichChild& object, int index);

/// Which columns of a track list a numbering shows; the titles are always shown.
bool ShowsTrackNumbers(std::string_view numbering);
bool ShowsTrackTimes(std::string_view numbering);

/// Whether the lines of a text run up or down the label.
bool IsVerticalText(const CRichChild& object);

/// The field of a track by its column: 1 number, 2 title, 3 time.
const CCharRange& GetTrackCell(const CTrackRow& row, int column);
/// The column of the field that holds a character; 0 when the row does not hold it.
int FindTrackColumn(const CTrackRow& row, int index);

/// Inserts a character the way typing does: after an ordinary character it continues that character's look; at the
/// start of the text, a field or a line it takes the look of the character that follows.
void InsertCharAt(CRichChild& object, int position, char character);

/// Removes, from the last index down to the first, each character of the range that `removable` accepts. A removed
/// character's records go to the character after it when that one has none of its own, so nothing that stays
/// changes its look. Returns how many were removed.
int RemoveChars(CRichChild& object, int first, int last, const std::function<bool(int)>& removable);

/// A size text of the size box in tenths of a point: a multiple of 5 from 25 to 5000. Nothing for a text that is
/// not a plain decimal number.
std::optional<int> ParseFontSize(std::string_view text);

/// The text of a new track, with its three fields.
std::string MakeNewTrackText(int number, std::string_view titleSuffix);

/// " - Disc 2" for "Track List - Disc 2(3)" on a label for two discs; empty otherwise.
std::string GetTrackTitleSuffix(std::string_view objectName, bool doubleDisc);

/// Whether a character that the user types may go into a label text.
bool IsTypeableChar(char character);
