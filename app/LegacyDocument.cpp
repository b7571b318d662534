#include "app/LegacyDocument.h"

#include "app/Archive.h"
#include "app/UndoRecorder.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace
{
// The names of the records that the fixes for older versions look for.
constexpr std::string_view kItemType = "Item Type";
constexpr std::string_view kAngle = "Angle";
constexpr std::string_view kWrapTracks = "Wrap Tracks";
constexpr std::string_view kAspectRatio = "Aspect Ratio";
constexpr char kLockAspectRatio[] = "Lock Aspect Ratio";
constexpr char kSetAsBackground[] = "Set as Background";
constexpr char kBringToFront[] = "Bring to Front";

// Each fix applies to the files older than its version.
constexpr int kTurnedAnglesBefore = 3;
constexpr int kWrapTracksBefore = 4;
constexpr int kPictureNumbersBefore = 5;

constexpr std::string_view kYes = "Yes";
constexpr std::string_view kBackgroundChoice = "Background";
constexpr std::string_view kInsideChoice = "Front Cover (Inside)";
constexpr std::string_view kTrackSeparator = "`";
constexpr int kDefaultFontSize = 400;
constexpr int kDefaultDiscMargin = 50;
constexpr std::array kDiscMargins = {0, 50, 100, 150};
/// A cover of an unusual name takes its page, left and top from the records after its first.
constexpr std::size_t kFewestCoverRecords = 4;

/// The records of one old object, the first of which names its kind.
struct Run
{
    std::span<const CLegacyProperty> records;
    std::size_t number; ///< counted from 1, for messages

    const CLegacyProperty& at(std::size_t position) const
    {
        if (position >= records.size())
            throw CArchiveException("object " + std::to_string(number) + " lacks a record");
        return records[position];
    }
    const std::string& Value(std::size_t position) const { return at(position).m_strValue; }
    bool IsYes(std::size_t position) const { return Value(position) == kYes; }
    const std::string& Key() const { return at(0).m_strKey; }
};

std::string_view FirstChoice(std::string_view choices)
{
    return choices.substr(0, choices.find('|'));
}

bool IsDiscName(std::string_view key)
{
    return key == Side::Disc1 || key == Side::Disc2;
}

/// Old lengths are inches in decimal text. They were written from thousandths, so the nearest thousandth gives back
/// the length that was stored; cutting off would lose one wherever the decimal fraction is not exact in binary.
int ParseInches(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double inches = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), inches).ec != std::errc() || std::isnan(inches))
        return 0;
    return ClampLength(std::round(inches * kUnitsPerInch));
}

/// Three decimal numbers joined by commas, red first. A blank text is no colour at all.
CColorSlot ParseColor(std::string_view text)
{
    if (Trim(text).empty())
        return std::nullopt;
    const std::vector<std::string_view> parts = Split(text, ',');
    const auto channel = [&](std::size_t i) { return i < parts.size() ? std::clamp(ParseInt(parts[i]), 0, 255) : 0; };
    return MakeColor(channel(0), channel(1), channel(2));
}

std::string ReplaceLineEnds(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\n' && i > 0 && text[i - 1] == '\r'))
            result += text[i];
    return result;
}

std::string ConvertPlainText(std::string_view text)
{
    return ReplaceLineEnds(text) + kFieldEnd;
}

void SetNumber(CRichChild& object, const char* key, int value)
{
    // Unlike the accessors, this cannot take a stored -32000 for a question.
    object.RestoreProperty(key, std::to_string(value));
}

void SetPlace(CRichChild& object, const Run& run, std::size_t left)
{
    SetNumber(object, UndoKey::Left, ParseInches(run.Value(left)));
    SetNumber(object, UndoKey::Top, ParseInches(run.Value(left + 1)));
    SetNumber(object, UndoKey::Width, ParseInches(run.Value(left + 2)));
    SetNumber(object, UndoKey::Height, ParseInches(run.Value(left + 3)));
}

std::unique_ptr<CRichChild> StartObject(const Run& run)
{
    auto object = std::make_unique<CRichChild>();
    object->m_strName = run.Key();
    object->m_strType = run.Value(0);
    object->m_strPage = run.Value(1);
    return object;
}

void SetFill(CRichChild& object, const Run& run, std::size_t position)
{
    if (const CColorSlot color = ParseColor(run.Value(position)))
        object.m_arrColors = {color};
}

/// What stood at a corner or an edge of the unturned text is at another one once the text is turned.
std::string_view ConvertAlignment(std::string_view old, std::string_view angle)
{
    using Columns = std::array<std::array<std::string_view, 3>, 3>;
    struct Row
    {
        std::string_view angle;
        Columns columns; ///< the old values that become Left, Right and Center
    };
    static constexpr std::array<Row, 4> kRows = {{
        {TextAngle::Deg0,
         {{{"Top Left", "Left", "Bottom Left"}, {"Top Right", "Right", "Bottom Right"}, {"Top", "Center", "Bottom"}}}},
        {TextAngle::Deg90,
         {{{"Bottom Left", "Bottom", "Bottom Right"}, {"Top Left", "Top", "Top Right"}, {"Left", "Right", "Center"}}}},
        {TextAngle::Deg180,
         {{{"Top Right", "Right", "Bottom Right"}, {"Top Left", "Left", "Bottom Left"}, {"Top", "Center", "Bottom"}}}},
        {TextAngle::Deg270,
         {{{"Top Left", "Top", "Top Right"}, {"Bottom Left", "Bottom", "Bottom Right"}, {"Left", "Right", "Center"}}}},
    }};
    static constexpr std::array<std::string_view, 3> kResults = {Align::Left, Align::Right, Align::Center};

    for (const Row& row : kRows)
        if (row.angle == angle)
            for (std::size_t i = 0; i < kResults.size(); ++i)
                if (std::ranges::find(row.columns[i], old) != row.columns[i].end())
                    return kResults[i];
    // None of the nine: the text starts where an unturned one does.
    return Align::Left;
}

/// An angle other than the four that texts can have is taken for an unturned text.
std::string_view ValidAngle(std::string_view angle)
{
    for (const std::string_view valid : {TextAngle::Deg0, TextAngle::Deg90, TextAngle::Deg180, TextAngle::Deg270})
        if (angle == valid)
            return valid;
    return TextAngle::Deg0;
}

/// The old font text is a face name followed by style words after a comma, such as "Arial,Bold Italic": the font is
/// italic when those words say so, in whatever case. The size text is the size in tenths of a point before a
/// backquote; without one, or without a size, the text starts large and auto-fit shrinks it.
LOGFONT MakeFont(std::string_view fontText, std::string_view sizeText)
{
    const std::size_t comma = fontText.find(',');
    std::string_view face = fontText.substr(0, comma);
    face = face.substr(0, std::min(face.find('\0'), LOGFONT::kMaxFaceLength));
    const bool italic =
        comma != std::string_view::npos && ToLower(fontText.substr(comma)).find("italic") != std::string::npos;

    const std::size_t backquote = sizeText.find(kTrackSeparator);
    const int size = backquote == std::string_view::npos ? 0 : ParseInt(sizeText.substr(0, backquote));
    return LOGFONT{.face = std::string(face),
                   .height = size > 0 ? size : kDefaultFontSize,
                   .italic = static_cast<std::uint8_t>(italic)};
}

std::string_view ChooseTrackColumns(bool numbers, bool times)
{
    if (numbers)
        return times ? TrackColumns::NumbersAndTimes : TrackColumns::Numbers;
    return times ? TrackColumns::Times : TrackColumns::TextOnly;
}

/// The text record of a free text carries the name of its object, up to the object's "(".
std::string FindFreeText(const std::vector<CLegacyText>& texts, std::string_view name)
{
    const auto found = std::ranges::find(texts, GetBaseName(name), &CLegacyText::m_strField);
    return found == texts.end() ? std::string() : ConvertPlainText(found->m_strText);
}

/// The number of records of the run that starts at `first`; the kind is that of its first record.
std::size_t MeasureRun(std::span<const CLegacyProperty> records, std::size_t first)
{
    const CLegacyProperty& start = records[first];
    const std::string& kind = start.m_strValue;
    if (kind == Kind::Page)
        return 7;
    if (kind == Kind::Boundary)
        return 8;
    if (kind == Kind::Image)
        return 11;
    if (kind == Kind::Text)
        return 13;
    if (kind == Kind::Track)
        return 15;
    if (kind == Kind::Cover)
    {
        if (start.m_strKey == Side::Front || start.m_strKey == Side::Back)
            return 9;
        if (first + 1 < records.size() && records[first + 1].m_strValue == PageNumber::Discs)
            return 10;
        // A cover of another name has no fixed number of records: it takes those that carry its name.
        std::size_t end = first + 1;
        while (end < records.size() && records[end].m_strKey == start.m_strKey)
            ++end;
        return end - first;
    }
    return 0;
}

class CObjectBuilder
{
public:
    CObjectBuilder(CArchive& ar, const CAlbumInfo& album, const std::vector<std::shared_ptr<CxImage>>& pictures,
                   const std::vector<CLegacyText>& texts)
        : m_ar(ar), m_album(album), m_pictures(pictures), m_texts(texts)
    {
    }

    void Add(const Run& run)
    {
        const std::string& kind = run.Value(0);
        if (kind == Kind::Page)
            AddPage(run);
        else if (kind == Kind::Boundary)
            AddBoundary(run);
        else if (kind == Kind::Cover)
            AddCover(run);
        else if (kind == Kind::Image)
            AddImage(run);
        else
            AddText(run);
    }

    /// The inside of the front cover came later; a label that has a front cover gets one.
    CObjectArray::Objects Finish()
    {
        const auto named = [this](std::string_view name) {
            return std::ranges::find_if(m_objects, [name](const auto& object) { return object->m_strName == name; });
        };
        const auto front = named(Side::Front);
        if (front == m_objects.end() || named(ObjectName::FrontInside) != m_objects.end())
            return std::move(m_objects);

        const CRichChild& cover = **front;
        auto inside = std::make_unique<CRichChild>();
        inside->m_strName = ObjectName::FrontInside;
        inside->m_strType = Kind::Boundary;
        inside->m_strPage = PageNumber::FirstCase;
        inside->m_strSection = Side::Front;
        inside->m_arrColors = {kWhite};
        const bool folded = cover.m_nFolded != 0;
        SetNumber(*inside, UndoKey::Left, folded ? cover.Left() : ClampLength(cover.Left() - cover.Width()));
        SetNumber(*inside, UndoKey::Top, cover.Top());
        SetNumber(*inside, UndoKey::Width, folded ? cover.Width() / 2 : cover.Width());
        SetNumber(*inside, UndoKey::Height, cover.Height());
        m_objects.push_back(std::move(inside));
        return std::move(m_objects);
    }

private:
    void AddPage(const Run& run)
    {
        auto object = StartObject(run);
        SetPlace(*object, run, 3);
        m_objects.push_back(std::move(object));
    }

    void AddBoundary(const Run& run)
    {
        auto object = StartObject(run);
        object->m_strSection = run.Value(2);
        SetFill(*object, run, 3);
        SetPlace(*object, run, 4);
        m_objects.push_back(std::move(object));
    }

    void AddCover(const Run& run)
    {
        auto object = StartObject(run);
        const std::string& key = run.Key();
        if (key == Side::Front || key == Side::Back)
        {
            object->m_strSection = key;
            SetPlace(*object, run, 2);
            if (key == Side::Front)
                object->m_nFolded = run.IsYes(6);
            else
                object->m_nTabWidth = ParseInches(run.Value(6));
            SetFill(*object, run, 8);
        }
        else if (object->IsOnDiscPage())
        {
            object->m_strSection = key;
            SetNumber(*object, UndoKey::Left, ParseInches(run.Value(2)));
            SetNumber(*object, UndoKey::Top, ParseInches(run.Value(3)));
            SetNumber(*object, UndoKey::Height, ParseInches(run.Value(4)));
            SetNumber(*object, UndoKey::Width, ParseInches(run.Value(5)));
            SetFill(*object, run, 7);
            // Stored in inches like every other length; a ring of any other width than the four offered is drawn
            // as the usual one.
            const int margin = ParseInches(run.Value(9));
            SetNumber(*object, UndoKey::TextMargin,
                      std::ranges::find(kDiscMargins, margin) != kDiscMargins.end() ? margin : kDefaultDiscMargin);
        }
        else
        {
            SetNumber(*object, UndoKey::Left, ParseInches(run.Value(2)));
            SetNumber(*object, UndoKey::Top, ParseInches(run.Value(3)));
        }
        m_objects.push_back(std::move(object));
    }

    void AddImage(const Run& run)
    {
        const int index = ParseInt(run.Value(3));
        if (index < 0)
            throw CArchiveException("object " + std::to_string(run.number) + ", an Image, names the picture " +
                                    std::to_string(index));
        if (static_cast<std::size_t>(index) >= m_pictures.size())
            return;

        auto object = StartObject(run);
        object->m_strSection = run.Value(2);
        object->m_pPicture = m_pictures[index];
        SetPlace(*object, run, 4);
        SetNumber(*object, UndoKey::AspectRatio, run.IsYes(8));
        int background = 0;
        if (FirstChoice(run.at(0).m_strChoices) == kBackgroundChoice)
            background = FirstChoice(run.at(2).m_strChoices) == kInsideChoice ? 2 : 1;
        SetNumber(*object, UndoKey::Background, background);
        // The auto-fit field means nothing to a picture; it keeps the picture's running number, by which the
        // pictures of a section are stacked, as the old program did.
        const int number = ParseInt(run.at(0).m_strChoices);
        SetNumber(*object, UndoKey::AutoFit, number);

        const auto above = std::ranges::find_if(m_objects, [&](const auto& other) {
            return other->IsImage() && other->m_strSection == object->m_strSection &&
                   (other->Background() || other->AutoFit() > number);
        });
        m_objects.insert(above, std::move(object));
    }

    void AddText(const Run& run)
    {
        auto object = StartObject(run);
        const bool track = object->m_strType == Kind::Track;
        object->m_strSection = run.Value(3);
        SetPlace(*object, run, 5);
        const std::string_view angle = track ? TextAngle::Deg0 : ValidAngle(run.Value(12));
        object->RestoreProperty(UndoKey::Angle, std::string(angle));
        object->RestoreProperty(UndoKey::Alignment, std::string(ConvertAlignment(run.Value(9), angle)));
        SetNumber(*object, UndoKey::AutoFit, 1);
        SetNumber(*object, UndoKey::LinkText, !object->m_strName.starts_with(Kind::Text));

        std::string_view wrap;
        if (!track)
            wrap = run.Value(11) == "No" ? Wrap::SingleLine : Wrap::MultiLine;
        else
        {
            object->RestoreProperty(UndoKey::TrackNumbers,
                                    std::string(ChooseTrackColumns(run.IsYes(11), run.IsYes(12))));
            const bool layout = run.IsYes(13);
            std::string_view textLayout;
            if (object->IsOnDiscPage())
                textLayout = layout ? TrackLayout::TopAndBottom : TrackLayout::Bottom;
            else
                textLayout = layout ? TrackLayout::Table : TrackLayout::OneColumn;
            object->RestoreProperty(UndoKey::TextLayout, std::string(textLayout));
            // The wrap record as the fixes for older versions left it decides in the end, whatever the layout chose:
            // only an exact "Yes" wraps the tracks.
            wrap = run.IsYes(14) ? Wrap::Track : Wrap::MultiLine;
        }
        object->RestoreProperty(UndoKey::WrapStyle, std::string(wrap));

        std::string text = track ? m_album.GetField(object->m_strName) : FindFreeText(m_texts, object->m_strName);
        m_ar.ChargeExpansion(text.size());
        m_ar.ChargeCharacters(text.size());
        const std::size_t length = text.size();
        object->SetPlainText(text);
        object->m_arrFonts.assign(length, {});
        object->m_arrColors.assign(length, std::nullopt);
        object->m_arrUnderline.assign(length, 0);
        // An empty text has no first character to carry the formats.
        if (length > 0)
        {
            object->m_arrFonts.front() = MakeFont(run.Value(4), run.Value(10));
            object->m_arrColors.front() = ParseColor(run.Value(2));
        }
        m_objects.push_back(std::move(object));
    }

    CArchive& m_ar;
    const CAlbumInfo& m_album;
    const std::vector<std::shared_ptr<CxImage>>& m_pictures;
    const std::vector<CLegacyText>& m_texts;
    CObjectArray::Objects m_objects;
};
} // namespace

void CLegacyDocument::CopyTexts(const std::vector<std::unique_ptr<CText>>& texts)
{
    for (const auto& text : texts)
        m_arrTexts.push_back(*text);
}

void CLegacyDocument::CopyProperties(const std::vector<std::unique_ptr<CProperty>>& properties)
{
    int pictureNumber = 0;
    bool background = false;
    for (const auto& record : properties)
    {
        CLegacyProperty p = *record;
        // A disc is known by its name, which is also its section.
        if (m_nVersion < kTurnedAnglesBefore && p.m_strName == kAngle && !IsDiscName(p.m_strKey))
        {
            p.m_strChoices = "0 degrees|90 degrees|180 degrees|270 degrees|";
            if (p.m_strValue == TextAngle::Deg180)
                p.m_strValue = TextAngle::Deg270;
        }
        // These versions could not wrap tracks, whatever the record says.
        if (m_nVersion < kWrapTracksBefore && p.m_strName == kWrapTracks)
            p.m_strValue = "No";
        if (m_nVersion >= kPictureNumbersBefore)
        {
            m_arrProperties.push_back(std::move(p));
            continue;
        }

        if (p.m_strName == kItemType)
        {
            background = p.m_strValue == Kind::Image && FirstChoice(p.m_strChoices) == kBackgroundChoice;
            if (p.m_strValue == Kind::Image && !background)
                p.m_strChoices = std::to_string(++pictureNumber);
        }
        if (p.m_strName != kAspectRatio)
        {
            m_arrProperties.push_back(std::move(p));
            continue;
        }
        // The count of further records to skip belongs to the last record of the object, which the two added
        // records now are.
        const int skip = std::exchange(p.m_nNumber, 0);
        const std::string key = p.m_strKey;
        p.m_strName = kLockAspectRatio;
        p.m_strChoices = "Yes|No|";
        p.m_strValue = p.m_strValue == "Locked" ? "Yes" : "No";
        m_arrProperties.push_back(std::move(p));
        m_arrProperties.emplace_back(key, kSetAsBackground, background ? "Disabled On" : "No", 0, "", "", 0);
        m_arrProperties.emplace_back(key, kBringToFront, "No", 0, "", "", skip);
    }
}

void CLegacyDocument::ConvertLegacyTexts(CAlbumInfo& album)
{
    CatchAllRefusing<CArchiveException>(EError::ConvertLegacyTexts, [&] {
        for (std::size_t i = 0; i < m_arrTexts.size(); ++i)
        {
            const CLegacyText& record = m_arrTexts[i];
            const std::string text = record.m_strKind == Kind::Text ? ConvertPlainText(record.m_strText)
                                                                    : ConvertTrackList(record.m_strText, i + 1);
            if (text.size() > record.m_strText.size())
                m_ar.ChargeExpansion(text.size() - record.m_strText.size());
            album.SetField(record.m_strField, text);
        }
    });
}

/// A count, then the title and the time of each track, each ended by a backquote.
std::string CLegacyDocument::ConvertTrackList(std::string_view text, std::size_t record) const
{
    const std::vector<std::string_view> fields = Split(text, kTrackSeparator.front());
    // The last piece is not followed by a backquote, so it is no field.
    const std::size_t tracks = fields.size() < 2 ? 0 : (fields.size() - 2) / 2;
    const int count = ParseInt(fields.front());
    if (count < 0 || static_cast<std::size_t>(count) > tracks)
        throw CArchiveException("the track list of text record " + std::to_string(record) + " counts " +
                                std::to_string(count) + " tracks, but holds " + std::to_string(tracks));

    std::string converted;
    for (int track = 1; track <= count; ++track)
    {
        converted += std::to_string(track) + ". " + kFieldEnd;
        converted += std::string(fields[2 * track - 1]) + kFieldEnd;
        converted += ' ' + std::string(fields[2 * track]) + kFieldEnd;
    }
    return converted;
}

CObjectArray::Objects CLegacyDocument::BuildLegacyObjects(const CAlbumInfo& album,
                                                          const std::vector<std::shared_ptr<CxImage>>& pictures)
{
    return CatchAllRefusing<CArchiveException>(EError::BuildLegacyObjects, [&] {
        CObjectBuilder builder(m_ar, album, pictures, m_arrTexts);
        const std::span<const CLegacyProperty> records = m_arrProperties;
        std::size_t object = 0;
        for (std::size_t first = 0; first < records.size();)
        {
            ++object;
            const auto refuse = [&](const std::string& what, std::size_t left) {
                throw CArchiveException("object " + std::to_string(object) + " " + what + ", but " +
                                        std::to_string(left) + " are left");
            };
            const CLegacyProperty& start = records[first];
            const std::size_t length = MeasureRun(records, first);
            if (length == 0)
            {
                // An object of a kind that this program does not know says itself how many records follow.
                const std::size_t left = records.size() - first - 1;
                if (start.m_nNumber < 0 || static_cast<std::size_t>(start.m_nNumber) > left)
                    refuse("of an unknown kind is followed by " + std::to_string(start.m_nNumber) + " records", left);
                first += 1 + start.m_nNumber;
                continue;
            }

            const std::string what = "(" + start.m_strValue + ")";
            if (length > records.size() - first)
                refuse(what + " needs " + std::to_string(length) + " records", records.size() - first);
            if (length < kFewestCoverRecords)
                refuse(what + " has only " + std::to_string(length) + " records", records.size() - first);
            const Run run{records.subspan(first, length), object};
            builder.Add(run);
            first += length;

            const int skipped = run.records.back().m_nNumber;
            if (skipped < 0 || static_cast<std::size_t>(skipped) > records.size() - first)
                refuse(what + " is followed by " + std::to_string(skipped) + " records to skip",
                       records.size() - first);
            first += skipped;
        }
        return builder.Finish();
    });
}
