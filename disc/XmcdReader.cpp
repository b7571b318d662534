/*
 * Turns the xmcd text of a disc into a CCddbRecord, or into nothing when a required part is
 * absent. Read hands lines that begin with "#" to ReadComment and other lines with "=" to
 * ReadEntry, and skips the rest. Both gather their pieces in one reader, which serves a single
 * text. IsValid then judges what was found, and Finish decodes the joined texts and moves the
 * record out. Decoding waits until then because an escape may be split between two lines of the
 * same keyword.
 */
#include "disc/XmcdReader.h"

#include "disc/CddbText.h"
#include "disc/DiscId.h"
#include "platform/Strings.h"

namespace
{
// Indices start at 0, so a list grows to 100 texts at most, whatever number a line names.
constexpr int kMaxTrackIndex = 99;
constexpr std::string_view kTitleSeparator = " / ";

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// Goes from left to right and takes each escape whole, so two backslashes and an "n" give a
// backslash and an "n", not a line break. A backslash that begins no known escape stays as it is.
std::string DecodeValue(std::string_view value)
{
    std::string text;
    while (!value.empty())
    {
        if (TakePrefix(value, "\\n"))
            text += "\r\n";
        else if (TakePrefix(value, "\\t"))
            text += '\t';
        else if (TakePrefix(value, "\\\\"))
            text += '\\';
        else
        {
            text += value.front();
            value.remove_prefix(1);
        }
    }
    return DecodeServerText(text);
}

// Indices that were skipped become empty texts: index 3 on an empty list makes four entries.
// Further lines of the same index are appended.
void AppendToTrack(std::vector<std::string>& texts, int index, std::string_view value)
{
    if (index < 0 || index > kMaxTrackIndex)
        return;
    if (index >= std::ssize(texts))
        texts.resize(index + 1);
    texts[index] += value;
}

std::vector<int> ParsePlayOrder(std::string_view text)
{
    std::vector<std::string_view> pieces = Split(text, ',');
    // Drops the empty piece after a final comma, so "1,2," gives two tracks. Split has to return
    // at least one piece even for an empty text.
    if (pieces.back().empty())
        pieces.pop_back();
    std::vector<int> order;
    for (const std::string_view piece : pieces)
        order.push_back(ParseInt(piece));
    return order;
}
} // namespace

std::optional<CCddbRecord> CXmcdReader::Read(std::string_view text)
{
    CXmcdReader reader;
    while (!text.empty())
    {
        std::string_view line = TakeLine(text);
        if (TakePrefix(line, "#"))
            reader.ReadComment(Trim(line));
        else if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            reader.ReadEntry(line.substr(0, equals), line.substr(equals + 1));
    }
    if (!reader.IsValid())
        return std::nullopt;
    return reader.Finish();
}

// After the offsets heading, each comment that is not blank and matches no other branch counts as
// an offset, until the disc length closes the list.
void CXmcdReader::ReadComment(std::string_view text)
{
    if (text.starts_with("xmcd"))
        m_bHasHeader = true;
    else if (text.find("Track frame offsets:") != std::string_view::npos)
        m_bInOffsets = true;
    else if (TakePrefix(text, "Disc length:"))
    {
        m_bInOffsets = false;
        m_bHasLength = true;
        m_record.m_nDiscLength = ParseInt(text);
    }
    else if (TakePrefix(text, "Revision:"))
        m_record.m_nRevision = ParseInt(text);
    else if (TakePrefix(text, "Submitted via:"))
        ReadSubmitter(text);
    else if (m_bInOffsets && !text.empty())
        m_record.m_arrFrameOffsets.push_back(ParseInt(text));
}

// Each TakeWord removes a word from the text, so the order of these calls decides which word goes
// where.
void CXmcdReader::ReadSubmitter(std::string_view text)
{
    m_record.m_strClientName = DecodeServerText(TakeWord(text));
    m_record.m_strClientVersion = DecodeServerText(TakeWord(text));
    m_record.m_strComment = DecodeServerText(TakeWord(text));
}

// Texts are appended, while the id, the year and the comment numbers keep the last value given.
// The digits after TTITLE and EXTT are the index from 0, so "TTITLE0" is the first track.
void CXmcdReader::ReadEntry(std::string_view keyword, std::string_view value)
{
    if (keyword == "DISCID" && value.size() >= kDiscIdDigits)
    {
        m_bHasDiscId = true;
        m_record.m_nDiscId = ParseDiscId(Trim(value)).value_or(0);
    }
    else if (keyword == "DTITLE")
    {
        m_bHasTitle = true;
        m_strDiscTitle += value;
    }
    else if (keyword == "DYEAR")
        m_record.m_nYear = ParseInt(value);
    else if (keyword == "DGENRE")
        m_record.m_strGenre += value;
    else if (keyword == "EXTD")
        m_record.m_strExtendedData += value;
    else if (keyword == "PLAYORDER")
        m_strPlayOrder += value;
    else if (TakePrefix(keyword, "TTITLE"))
        AppendToTrack(m_record.m_arrTrackTitles, ParseInt(keyword), value);
    else if (TakePrefix(keyword, "EXTT"))
        AppendToTrack(m_record.m_arrExtendedTrackData, ParseInt(keyword), value);
}

bool CXmcdReader::IsValid() const
{
    // The client version can only come from a submitter line, so that line is required too. Titles
    // and extended data must reach the same highest index.
    return m_bHasHeader && m_bHasLength && m_bHasDiscId && m_bHasTitle && !m_record.m_arrFrameOffsets.empty() &&
           !m_record.m_strClientVersion.empty() &&
           m_record.m_arrTrackTitles.size() == m_record.m_arrExtendedTrackData.size();
}

CCddbRecord CXmcdReader::Finish()
{
    // Without a separator the disc is named after its artist.
    const std::string discTitle = DecodeValue(m_strDiscTitle);
    // The first separator counts: "A / B / C" gives the artist "A" and the title "B / C".
    const std::size_t separator = discTitle.find(kTitleSeparator);
    m_record.m_strArtist = discTitle.substr(0, separator);
    m_record.m_strTitle =
        separator == std::string::npos ? discTitle : discTitle.substr(separator + kTitleSeparator.size());

    m_record.m_strGenre = DecodeValue(m_record.m_strGenre);
    m_record.m_strExtendedData = DecodeValue(m_record.m_strExtendedData);
    for (std::string& text : m_record.m_arrTrackTitles)
        text = DecodeValue(text);
    for (std::string& text : m_record.m_arrExtendedTrackData)
        text = DecodeValue(text);
    m_record.m_arrPlayOrder = ParsePlayOrder(m_strPlayOrder);
    return std::move(m_record);
}
