#pragma once

#include "platform/LogFont.h"

#include <optional>
#include <vector>

class CRichChild;
class CTextMeasurer;

/// The font of the characters in front of a text's first font record.
const LOGFONT& GetDefaultTextFont();

/// Whether a line may end with a character.
enum class EBreak : std::uint8_t
{
    Never,
    Allowed,
    Forced,
};

/// The part that a character plays in the layout, whatever its size.
struct CCharRole
{
    bool shown = true;
    EBreak lineBreak = EBreak::Never;
    /// For a character without a glyph, its width in blanks.
    std::optional<std::uint8_t> blanks = {};
    /// The blanks that follow it unless it ends its line.
    std::uint8_t gapBlanks = 0;
};

/// A character that is not shown has no width and no height, but may still be followed by a gap.
struct CMeasuredChar
{
    CCharRole role;
    int fontHeight = 0;
    int height = 0;
    int descent = 0;
    double width = 0;
    double gap = 0;
};

/// The characters of a Text or Track object with their sizes and the places where its settings let a line end.
class CMeasuredText
{
public:
    CMeasuredText(const CRichChild& object, const CTextMeasurer& measurer);

    /// Measures at one font height or, without one, at the heights of the font records.
    void Measure(std::optional<int> fontHeight = {});

    int GetLength() const { return static_cast<int>(m_arrChars.size()); }
    const CMeasuredChar& operator[](int index) const { return m_arrChars[index]; }

private:
    struct Run
    {
        const LOGFONT* font;
        std::size_t first;
        std::size_t end;
    };

    void FindRuns();
    void MeasureRun(const Run& run, int fontHeight);

    const CRichChild& m_object;
    const CTextMeasurer& m_measurer;
    std::vector<CMeasuredChar> m_arrChars;
    std::vector<Run> m_arrRuns;
    std::vector<double> m_arrWidths;
};
