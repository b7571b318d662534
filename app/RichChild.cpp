/*
 * Loads, saves, edits and copies one object of a label. Property changes go through the two Access
 * overloads, which report them to the undo recorder; GetRecordedProperty and RestoreProperty reach
 * the same members by undo key. Fonts and colours lie in slots indexed by character and are stored
 * as delimited text, which Serialize encodes when saving and FinishLoading decodes once the text
 * is in place. The cached layout is dropped through InvalidateTextLayout.
 */
#include "app/RichChild.h"

#include "app/AlbumInfo.h"
#include "app/Archive.h"
#include "app/UndoRecorder.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"

#include <array>
#include <cstdio>

namespace
{
/// Cuts the next field off the text; nothing when no complete field is left.
std::optional<std::string_view> TakeField(std::string_view& text)
{
    const std::size_t end = text.find(kFieldEnd);
    // An unfinished field stays in the text, and the decoders stop there.
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end + 1);
    return field;
}

template <typename Slot, typename Value>
void StoreInSlot(std::vector<Slot>& slots, int index, const Value& value)
{
    // The index comes from stored text, so one outside the slots is ignored.
    if (index >= 0 && index < std::ssize(slots))
        slots[index] = value;
}

// Empties each slot that repeats the value in force, because an empty slot means that the earlier
// value goes on. A, A, empty, B, A becomes A, empty, empty, B, A. The pointer stays valid since
// the vector is not resized and the slot it points to is not visited again.
template <typename Slot>
void MergeRuns(std::vector<Slot>& slots)
{
    const Slot* inForce = nullptr;
    for (Slot& slot : slots)
    {
        if (inForce && slot == *inForce)
            slot = Slot();
        else if (slot)
            inForce = &slot;
    }
}
} // namespace

// One routine for both directions, so the order of the exchanges is the file format. The three
// strings are filled beforehand only when saving; when loading, they receive the stored text and
// are decoded at the end.
void CRichChild::Serialize(CArchive& ar)
{
    Properties& p = m_properties;
    ar.Exchange(m_strName, m_strType, m_strPage, m_strSection);
    ar.Exchange(p.left, p.top, p.width, p.height);
    ar.Exchange(p.alignment, p.angle, p.trackNumbers, p.textLayout, p.wrapStyle);
    ar.Exchange(m_nTabWidth, p.textMargin, p.linkText, p.aspectRatio, p.background, p.autoFit, m_nFolded);

    std::string text;
    std::string fonts;
    std::string colors;
    if (!ar.IsLoading())
    {
        // Linked text is left out of the record, since loading takes it from the album again.
        if (HasText() && !LinkText())
            text = m_strChars;
        if (HasText())
            fonts = EncodeFonts();
        if (HasText() || HasFill())
            colors = EncodeColors();
    }
    ar.Exchange(text, fonts, colors);
    // A text too long for any label is refused before anything is made for each of its characters.
    if (ar.IsLoading() && HasText())
    {
        if (LinkText())
        {
            // Without an album a linked object gets an empty text. The album's text does not come
            // from this record, so its length is charged as expansion as well as characters.
            text = ar.m_pAlbum ? ar.m_pAlbum->GetField(m_strName) : std::string();
            ar.ChargeExpansion(text.size());
        }
        ar.ChargeCharacters(text.size());
    }
    if (HasText())
        ar.Exchange(m_arrUnderline);

    if (ar.IsLoading())
        FinishLoading(std::move(text), fonts, colors);
}

// The characters must be in place before the fonts and colours are decoded, because both decoders
// size their slots by the length of m_strChars.
void CRichChild::FinishLoading(std::string text, std::string_view fonts, std::string_view colors)
{
    Properties& p = m_properties;
    for (int* length : {&p.left, &p.top, &p.width, &p.height, &p.textMargin, &m_nTabWidth})
        *length = ClampLength(*length);

    if (HasText())
    {
        m_strChars = std::move(text);
        DecodeFonts(fonts);
    }
    if (HasText() || HasFill())
        DecodeColors(colors);
}

int CRichChild::Access(int& property, int value, std::string_view key, EError error)
{
    // kQuery marks a call that only reads, so it can never be stored as a value.
    if (value == kQuery)
        return property;
    return CatchAll(error, 0, [&] {
        // Recorded before the assignment, while the old value is still there. If recording throws,
        // the assignment is not reached.
        if (m_pRecorder)
            m_pRecorder->RecordUndoChange(key, this, std::to_string(property), std::to_string(value));
        return property = value;
    });
}

const std::string& CRichChild::Access(std::string& property, std::string_view value, std::string_view key, EError error)
{
    // An empty value means a query, so a text property cannot be emptied this way. The returned
    // reference follows later changes of the property.
    if (value.empty())
        return property;
    CatchAll(error, [&] {
        if (m_pRecorder)
            m_pRecorder->RecordUndoChange(key, this, property, value);
        property = value;
    });
    return property;
}

// This and the accessors below differ only in member, undo key and error code. A new one also
// needs its key in FindNumberProperty or FindTextProperty, or RestoreProperty will ignore it.
int CRichChild::Left(int value)
{
    return Access(m_properties.left, value, UndoKey::Left, EError::Left);
}

int CRichChild::Top(int value)
{
    return Access(m_properties.top, value, UndoKey::Top, EError::Top);
}

int CRichChild::Width(int value)
{
    return Access(m_properties.width, value, UndoKey::Width, EError::Width);
}

int CRichChild::Height(int value)
{
    return Access(m_properties.height, value, UndoKey::Height, EError::Height);
}

int CRichChild::TextMargin(int value)
{
    return Access(m_properties.textMargin, value, UndoKey::TextMargin, EError::TextMargin);
}

int CRichChild::AspectRatio(int value)
{
    return Access(m_properties.aspectRatio, value, UndoKey::AspectRatio, EError::AspectRatio);
}

int CRichChild::LinkText(int value)
{
    return Access(m_properties.linkText, value, UndoKey::LinkText, EError::LinkText);
}

int CRichChild::AutoFit(int value)
{
    return Access(m_properties.autoFit, value, UndoKey::AutoFit, EError::AutoFit);
}

int CRichChild::Background(int value)
{
    return Access(m_properties.background, value, UndoKey::Background, EError::Background);
}

const std::string& CRichChild::Angle(std::string_view value)
{
    return Access(m_properties.angle, value, UndoKey::Angle, EError::Angle);
}

const std::string& CRichChild::WrapStyle(std::string_view value)
{
    return Access(m_properties.wrapStyle, value, UndoKey::WrapStyle, EError::WrapStyle);
}

const std::string& CRichChild::Alignment(std::string_view value)
{
    return Access(m_properties.alignment, value, UndoKey::Alignment, EError::Alignment);
}

const std::string& CRichChild::TrackNumbers(std::string_view value)
{
    return Access(m_properties.trackNumbers, value, UndoKey::TrackNumbers, EError::TrackNumbers);
}

const std::string& CRichChild::TextLayout(std::string_view value)
{
    return Access(m_properties.textLayout, value, UndoKey::TextLayout, EError::TextLayout);
}

// Returns a pointer to member, so one table, built on the first call, serves every object. An
// unknown key gives null.
int CRichChild::Properties::*CRichChild::FindNumberProperty(std::string_view key)
{
    static const std::map<std::string_view, int Properties::*> members = {
        {UndoKey::Left, &Properties::left},
        {UndoKey::Top, &Properties::top},
        {UndoKey::Width, &Properties::width},
        {UndoKey::Height, &Properties::height},
        {UndoKey::TextMargin, &Properties::textMargin},
        {UndoKey::AspectRatio, &Properties::aspectRatio},
        {UndoKey::LinkText, &Properties::linkText},
        {UndoKey::AutoFit, &Properties::autoFit},
        {UndoKey::Background, &Properties::background},
    };
    return members.contains(key) ? members.at(key) : nullptr;
}

// The counterpart for texts. Its callers ask the number table first, so a key must not stand in
// both.
std::string CRichChild::Properties::*CRichChild::FindTextProperty(std::string_view key)
{
    static const std::map<std::string_view, std::string Properties::*> members = {
        {UndoKey::Angle, &Properties::angle},           {UndoKey::WrapStyle, &Properties::wrapStyle},
        {UndoKey::Alignment, &Properties::alignment},   {UndoKey::TrackNumbers, &Properties::trackNumbers},
        {UndoKey::TextLayout, &Properties::textLayout},
    };
    return members.contains(key) ? members.at(key) : nullptr;
}

// Numbers come out in the same decimal form that Access hands to the recorder; a key in neither
// table gives an empty result.
std::optional<std::string> CRichChild::GetRecordedProperty(std::string_view key) const
{
    if (const auto number = FindNumberProperty(key))
        return std::to_string(m_properties.*number);
    if (const auto text = FindTextProperty(key))
        return m_properties.*text;
    return std::nullopt;
}

// Writes the member directly instead of through Access, so restoring a value records no new
// change. It can also set an empty text, which Access takes for a query. An unknown key changes
// nothing.
void CRichChild::RestoreProperty(std::string_view key, const std::string& value)
{
    if (const auto number = FindNumberProperty(key))
        m_properties.*number = ParseInt(value);
    else if (const auto text = FindTextProperty(key))
        m_properties.*text = value;
}

CRect CRichChild::GetBoundingRect() const
{
    // A disc uses its width for both sides, because its height holds the diameter of the hole.
    return CRect::At({Left(), Top()}, {Width(), IsDisc() ? Width() : Height()});
}

// Meaningful for a disc only. A width of 4600 and a height of 600 give an inset of 2300 - 300 =
// 2000 and a hole 600 wide and high.
CRect CRichChild::GetHoleRect() const
{
    const int inset = Width() / 2 - Height() / 2;
    return CRect::At({Left() + inset, Top() + inset}, {Height(), Height()});
}

// Replaces the characters only: the font and colour slots keep their number and contents, and the
// cached layout is not cleared.
void CRichChild::SetPlainText(std::string_view text)
{
    CatchAll(EError::SetPlainText, [&] { m_strChars = text; });
}

// Writes five fields for each filled slot: index, face, height, weight and style. Empty slots are
// skipped, which is why the index is stored. The style has italic in its lowest byte and the
// character set in its highest: italic 1 with set 2 gives 33554433.
std::string CRichChild::EncodeFonts() const
{
    std::string encoded;
    for (std::size_t i = 0; i < m_arrFonts.size(); ++i)
    {
        if (!m_arrFonts[i])
            continue;
        const LOGFONT& font = *m_arrFonts[i];
        // The two bytes in between stand for underline and strike-out, which a font record never has here.
        const int style = font.italic | font.charSet << 24;
        for (const std::string& field : {std::to_string(i), font.face, std::to_string(font.height),
                                         std::to_string(font.weight), std::to_string(style)})
            encoded += field + kFieldEnd;
    }
    return encoded;
}

void CRichChild::DecodeFonts(std::string_view encoded)
{
    // Every character gets a slot even if no font is stored; the old slots are discarded.
    m_arrFonts.assign(m_strChars.size(), {});
    for (;;)
    {
        // A font is stored only when all five fields are complete; a record that breaks off ends
        // the decoding and leaves the earlier ones in place.
        std::array<std::string_view, 5> fields;
        for (std::string_view& field : fields)
        {
            const auto taken = TakeField(encoded);
            if (!taken)
                return;
            field = *taken;
        }
        const auto& [index, face, height, weight, style] = fields;
        // The face ends at its first null character or at the length limit, whichever comes first.
        // The cast keeps the lowest byte of the style, which holds italic.
        StoreInSlot(m_arrFonts, ParseInt(index),
                    LOGFONT{.face = std::string(face.substr(0, std::min(face.find('\0'), LOGFONT::kMaxFaceLength))),
                            .height = ParseInt(height),
                            .weight = ParseInt(weight),
                            .italic = static_cast<std::uint8_t>(ParseInt(style))});
    }
}

// Each filled slot becomes its index and nine digits, both with an end mark: red 255, green 128,
// blue 0 in slot 4 gives the fields "4" and "255128000".
std::string CRichChild::EncodeColors() const
{
    std::string encoded;
    for (std::size_t i = 0; i < m_arrColors.size(); ++i)
    {
        if (const CColorSlot& color = m_arrColors[i])
        {
            // Nine digits and the terminating null.
            char digits[10];
            std::snprintf(digits, sizeof digits, "%.3d%.3d%.3d", RedOf(*color), GreenOf(*color), BlueOf(*color));
            encoded += std::to_string(i) + kFieldEnd + digits + kFieldEnd;
        }
    }
    return encoded;
}

void CRichChild::DecodeColors(std::string_view encoded)
{
    constexpr std::size_t kDigits = 3;

    // A text gets its slots even when none of them holds a colour: without them it would not be drawn.
    m_arrColors.assign(HasText() ? m_strChars.size() : encoded.empty() ? 0 : 1, std::nullopt);
    while (const auto index = TakeField(encoded))
    {
        // The channels are read by position, three digits each, and not as delimited fields.
        const auto channel = [&](std::size_t n) { return ParseInt(Mid(encoded, n * kDigits, kDigits)); };
        StoreInSlot(m_arrColors, ParseInt(*index), MakeColor(channel(0), channel(1), channel(2)));
        // Steps over the nine digits and their end mark to the next index.
        encoded = Mid(encoded, 3 * kDigits + 1);
    }
}

// After this, a reader of the slots must carry the last font forward over empty ones. EncodeFonts
// then writes one record for each run instead of one for each repeated slot.
void CRichChild::MergeFormatRuns()
{
    MergeRuns(m_arrFonts);
}

void CRichChild::MergeColorRuns()
{
    MergeRuns(m_arrColors);
}

void CRichChild::CopyFrom(const CRichChild& source, bool takePicture)
{
    // The assignment also copies the source's recorder, so this object's own is put back
    // afterwards. The copying itself bypasses Access and records nothing.
    CUndoRecorder* recorder = m_pRecorder;
    *this = source;
    m_pRecorder = recorder;
    // The rectangles and glyph places copied along belong to the source's layout.
    InvalidateTextLayout(*this);
    if (!takePicture)
        m_pPicture.reset();
}

// Empties the cached results of laying out the text; the properties, characters and format slots
// stay. The track rows are kept unless rowsToo is set.
void InvalidateTextLayout(CRichChild& object, bool rowsToo)
{
    object.m_arrCellRects.clear();
    object.m_arrDrawRects.clear();
    object.m_arrGlyphPlaces.clear();
    if (rowsToo)
        object.m_arrTrackRows.clear();
}
