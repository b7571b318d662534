/*
 * Reads and writes the album's fields, fills them with sample texts, and carries a field's text
 * into the objects linked to it. A track list is one flat string with three fields per track
 * (number, title, time), each ended by kFieldEnd; the sample maker and ReplaceTracks both depend
 * on that layout. Setting a field here refreshes no object itself: a linked object takes the new
 * text through RefreshLinkedObject, which records undo data around the change.
 */
#include "app/LabelModel.h"

#include "platform/CatchAll.h"

namespace
{
constexpr std::string_view kTrackListField = "Track List";
constexpr std::size_t kFieldsPerTrack = 3;

std::string MakeSampleTracks(std::string_view titleSuffix)
{
    // Must stay below 10, because the time is made by putting the number after "0:0": track 7 gets
    // " 0:07".
    constexpr int kSampleTracks = 7;

    std::string tracks;
    for (int track = 1; track <= kSampleTracks; ++track)
    {
        const std::string number = std::to_string(track);
        for (const std::string& field : {number + ". ", "Track " + number + std::string(titleSuffix), " 0:0" + number})
            tracks += field + kFieldEnd;
    }
    return tracks;
}

/// The formats stay at their positions; new characters continue the last one's.
void ReplacePlainText(CRichChild& object, const std::string& text)
{
    // Underline needs an explicit value for added characters, whereas added font and color slots
    // stay empty.
    const std::uint16_t underline = object.m_arrUnderline.empty() ? 0 : object.m_arrUnderline.back();
    object.SetPlainText(text);
    object.m_arrFonts.resize(text.size());
    object.m_arrColors.resize(text.size());
    object.m_arrUnderline.resize(text.size(), underline);
}

/// Every track takes the formats of the three fields of the old first track.
void ReplaceTracks(CRichChild& object, const std::string& text)
{
    struct Format
    {
        CFontSlot font;
        CColorSlot color;
        std::uint16_t underline = 0;
    };
    std::array<Format, kFieldsPerTrack> columns;

    const std::string& old = object.m_strChars;
    std::size_t start = 0;
    for (Format& column : columns)
    {
        if (start < object.m_arrFonts.size())
            column.font = object.m_arrFonts[start];
        if (start < object.m_arrColors.size())
            column.color = object.m_arrColors[start];
        if (start < object.m_arrUnderline.size())
            column.underline = object.m_arrUnderline[start];
        // For "1. ", "Track 1" and " 0:01" the starts are 0, 4 and 12. When a field end is
        // missing, start passes the end of the text and the remaining columns keep empty formats.
        start = std::min(old.find(kFieldEnd, start), old.size()) + 1;
    }

    object.SetPlainText(text);
    object.m_arrFonts.assign(text.size(), {});
    object.m_arrColors.assign(text.size(), std::nullopt);
    object.m_arrUnderline.resize(text.size());
    // A field end still belongs to the field it closes; the count rises after it, so field 3, the
    // second track's number, uses column 0 again.
    for (std::size_t i = 0, field = 0; i < text.size(); field += text[i++] == kFieldEnd)
    {
        const Format& column = columns[field % kFieldsPerTrack];
        object.m_arrUnderline[i] = column.underline;
        if (i == 0 || text[i - 1] == kFieldEnd)
        {
            object.m_arrFonts[i] = column.font;
            object.m_arrColors[i] = column.color;
        }
    }
    object.MergeFormatRuns();
    object.MergeColorRuns();
}
} // namespace

// Falls back to an empty text on an error, which RefreshLinkedObject takes as nothing to apply.
std::string CLabelModel::GetBoundFieldText(std::string_view name) const
{
    return CatchAll(EError::GetBoundFieldText, std::string(), [&] { return m_album.GetField(name); });
}

void CLabelModel::SetBoundFieldText(std::string_view name, std::string_view text)
{
    CatchAll(EError::SetBoundFieldText, [&] { m_album.SetField(name, text); });
}

void CLabelModel::CreateDefaultFields()
{
    const auto writeDisc = [this](const std::string& suffix) {
        for (const std::string_view field : CAlbumInfo::kFieldNames)
        {
            const std::string name = std::string(field) + suffix;
            SetBoundFieldText(name, field == kTrackListField ? MakeSampleTracks(suffix) : name + kFieldEnd);
        }
    };
    CatchAll(EError::CreateDefaultFields, [&] {
        if (!IsDoubleDisc())
            return writeDisc("");
        writeDisc(" - Disc 1");
        writeDisc(" - Disc 2");
    });
}

bool CLabelModel::RefreshLinkedObject(CRichChild& object)
{
    if (!object.HasText() || !object.LinkText())
        return false;
    const std::string text = GetBoundFieldText(object.m_strName);
    // Equal text is still replaced when the underline array does not match its length.
    if (text.empty() || (text == object.m_strChars && object.m_arrUnderline.size() == text.size()))
        return false;

    // The old state must be recorded before the replacement and the new state after it, since text
    // and formats are overwritten in place.
    for (const char* key : {UndoKey::PrevText, UndoKey::PrevFont, UndoKey::PrevColor, UndoKey::PrevUnderline})
        RecordUndoChange(key, &object);
    InvalidateTextLayout(object);
    if (object.m_strType == Kind::Track)
        ReplaceTracks(object, text);
    else
        ReplacePlainText(object, text);
    for (const char* key : {UndoKey::NextText, UndoKey::NextFont, UndoKey::NextColor, UndoKey::NextUnderline})
        RecordUndoChange(key, &object);
    return true;
}
