/*
 * Prepares an object's characters for breaking into lines. The constructor gives each character a
 * role from the object's settings and the track field it stands in, then groups the characters
 * into runs of one font. Measure fills in the sizes and can be repeated at other font heights,
 * since roles and runs stay as they are. The object is held by reference and the runs point into
 * its font records, so neither may change in the meantime.
 */
#include "canvas/MeasuredText.h"

#include "app/RichChild.h"
#include "canvas/AutoFit.h"
#include "canvas/TextEdits.h"
#include "canvas/TrackRows.h"
#include "platform/TextMeasurer.h"

namespace
{
constexpr std::uint8_t kBlanksBetweenTracks = 3;

/// What an object's settings mean for its characters.
class CRoleRules
{
public:
    explicit CRoleRules(const CRichChild& object)
        : m_strChars(object.m_strChars),
          m_bTrackList(object.m_strType == Kind::Track && object.TextLayout() != TrackLayout::Table),
          m_bWordWrap(object.WrapStyle() == Wrap::Word), m_bSingleLine(object.WrapStyle() == Wrap::SingleLine),
          m_bTrackWrap(object.WrapStyle() == Wrap::Track), m_bShowNumbers(ShowsTrackNumbers(object.TrackNumbers())),
          m_bShowTimes(ShowsTrackTimes(object.TrackNumbers()))
    {
    }

    CCharRole GetRole(std::size_t index, ETrackField field) const
    {
        const char character = m_strChars[index];
        const bool shown =
            field == ETrackField::Title || (field == ETrackField::Number ? m_bShowNumbers : m_bShowTimes);
        // Outside a track list a field end closes the line even when its field is hidden.
        if (character == kFieldEnd)
            return m_bTrackList ? GetListSeparatorRole(index, field, shown) : CCharRole{shown, EBreak::Forced, 0};
        if (!shown)
            return {.shown = false, .blanks = 0};
        if (character == kLineBreak)
            return m_bSingleLine ? CCharRole{.blanks = 1} : CCharRole{.lineBreak = EBreak::Forced, .blanks = 0};
        // Only the first space of a row may end a line. It has a gap instead of a width, so it
        // takes no room at the line's end; the spaces after it are measured as ordinary
        // characters.
        if (character == ' ' && m_bWordWrap && field == ETrackField::Title && index > 0 && m_strChars[index - 1] != ' ')
            return {.lineBreak = EBreak::Allowed, .blanks = 0, .gapBlanks = 1};
        return {};
    }

private:
    CCharRole GetListSeparatorRole(std::size_t index, ETrackField field, bool shown) const
    {
        // An empty field keeps some room, so that it can be clicked.
        const bool emptyField = index == 0 || m_strChars[index - 1] == kFieldEnd;
        const std::uint8_t blanks = shown && emptyField ? 1 : 0;
        // Number, title and time of a track stay on one line, as only the end of the time lets it
        // break.
        if (field != ETrackField::Time)
            return {shown, EBreak::Never, blanks};
        if (!m_bTrackWrap)
            return {shown, EBreak::Forced, blanks};
        // Tracks always stand three blanks apart: an empty time that is shown is 1 wide with a gap
        // of 2, any other has width 0 and a gap of 3.
        return {shown, EBreak::Allowed, blanks, static_cast<std::uint8_t>(kBlanksBetweenTracks - blanks)};
    }

    std::string_view m_strChars;
    bool m_bTrackList;
    bool m_bWordWrap;
    bool m_bSingleLine;
    bool m_bTrackWrap;
    bool m_bShowNumbers;
    bool m_bShowTimes;
};
} // namespace

const LOGFONT& GetDefaultTextFont()
{
    static const LOGFONT font{.face = LOGFONT::kDefaultFace, .height = 120};
    return font;
}

CMeasuredText::CMeasuredText(const CRichChild& object, const CTextMeasurer& measurer)
    : m_object(object), m_measurer(measurer), m_arrChars(object.m_strChars.size()), m_arrWidths(m_arrChars.size())
{
    // A plain text is treated as one title after another.
    const bool hasTracks = object.m_strType == Kind::Track;
    ETrackField field = hasTracks ? ETrackField::Number : ETrackField::Title;
    const CRoleRules rules(object);
    for (std::size_t i = 0; i < m_arrChars.size(); ++i)
    {
        m_arrChars[i].role = rules.GetRole(i, field);
        // Moved on only after the role is set, since a separator belongs to the field that it
        // ends.
        if (hasTracks && object.m_strChars[i] == kFieldEnd)
            field = GetNextField(field);
    }
    FindRuns();
}

void CMeasuredText::FindRuns()
{
    const std::vector<CFontSlot>& fonts = m_object.m_arrFonts;
    for (std::size_t i = 0; i < m_arrChars.size(); ++i)
    {
        // A slot with a font starts a run, an empty one extends the last. Five characters with
        // fonts at 0 and 3 give the runs 0 to 3 and 3 to 5.
        if (i < fonts.size() && fonts[i])
            m_arrRuns.push_back({&*fonts[i], i, i});
        else if (i == 0)
            m_arrRuns.push_back({&GetDefaultTextFont(), i, i});
        ++m_arrRuns.back().end;
    }
}

void CMeasuredText::Measure(std::optional<int> fontHeight)
{
    for (const Run& run : m_arrRuns)
        MeasureRun(run, std::clamp(fontHeight.value_or(run.font->height), kMinFontHeight, kMaxFontHeight));
}

void CMeasuredText::MeasureRun(const Run& run, int fontHeight)
{
    LOGFONT font = *run.font;
    font.height = fontHeight;
    const std::size_t length = run.end - run.first;
    const CFontMetrics metrics =
        m_measurer.Measure(font, std::string_view(m_object.m_strChars).substr(run.first, length),
                           std::span(m_arrWidths).subspan(run.first, length));

    for (std::size_t i = run.first; i < run.end; ++i)
    {
        CMeasuredChar& measured = m_arrChars[i];
        // Set before the test for hidden characters, so that tracks stay apart even when their
        // times are not shown.
        measured.gap = measured.role.gapBlanks * metrics.blankWidth;
        if (!measured.role.shown)
            continue;
        measured.fontHeight = fontHeight;
        // At least 1, so that a line with a shown character always moves the next one down.
        measured.height = std::max(metrics.ascent + metrics.descent, 1);
        measured.descent = metrics.descent;
        measured.width = measured.role.blanks ? *measured.role.blanks * metrics.blankWidth : m_arrWidths[i];
    }
}
