#pragma once

#include <string_view>

class CRichChild;

/// The keys under which changes are recorded. A property key comes with the old and the new value as texts; a "prev"
/// key is recorded before a change and its "next" key after it.
namespace UndoKey
{
inline constexpr char Left[] = "left";
inline constexpr char Top[] = "top";
inline constexpr char Width[] = "width";
inline constexpr char Height[] = "height";
inline constexpr char TextMargin[] = "textMargin";
inline constexpr char AspectRatio[] = "bAspectRatio";
inline constexpr char LinkText[] = "bLinkText";
inline constexpr char AutoFit[] = "bAutoFit";
inline constexpr char Background[] = "bBackground";
inline constexpr char Angle[] = "angle";
inline constexpr char WrapStyle[] = "wrapStyle";
inline constexpr char Alignment[] = "alignment";
inline constexpr char TrackNumbers[] = "trackNumbers";
inline constexpr char TextLayout[] = "textLayout";
inline constexpr char DiscPosition[] = "discPosition";

inline constexpr char PrevCursor[] = "prevCursor";
inline constexpr char NextCursor[] = "nextCursor";
inline constexpr char PrevText[] = "prevText";
inline constexpr char NextText[] = "nextText";
inline constexpr char PrevFont[] = "prevFont";
inline constexpr char NextFont[] = "nextFont";
inline constexpr char PrevColor[] = "prevColor";
inline constexpr char NextColor[] = "nextColor";
inline constexpr char PrevUnderline[] = "prevUnderline";
inline constexpr char NextUnderline[] = "nextUnderline";
inline constexpr char PrevRich[] = "prevRich";
inline constexpr char NextRich[] = "nextRich";
inline constexpr char PrevOrder[] = "prevOrder";
inline constexpr char NextOrder[] = "nextOrder";
} // namespace UndoKey

/// Whom a label object tells of its changes.
class CUndoRecorder
{
public:
    virtual void RecordUndoChange(std::string_view key, const CRichChild* object = nullptr,
                                  std::string_view before = {}, std::string_view after = {}) = 0;

protected:
    ~CUndoRecorder() = default;
};
