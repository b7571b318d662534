/*
 * Collects a document as lists of records and turns them into bytes only in Write. The methods for
 * pages, covers, discs, pictures and texts all end in Run, which appends one property record per
 * value, so the order of calls is the order in the file. Album texts and picture records go into
 * lists of their own. The lists and album fields are public, so a caller can alter them between
 * adding and writing.
 */
#pragma once

#include "platform/Bytes.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Writes documents of versions 1 to 6 byte by byte, as the first versions of the program laid them out: every label
/// object a run of property records, every album text a text record, then the album record of the old form and the
/// pictures. It knows nothing of the program's own archive, so that the two can be held against each other.
class CLegacyWriter
{
public:
    // The members are not in file order: Write puts name, choices, extraText and value first, then
    // number, key and flag. The key is the object's name, repeated in every record of its run.
    struct Property
    {
        std::string key;
        std::string name;
        std::string value;
        int flag = 0;
        std::string extraText;
        std::string choices;
        int number = 0;
    };
    struct TextRecord
    {
        int number = 0;
        std::string field;
        std::string kind;
        std::string text;
    };
    /// The three sizes of an old picture's byte count.
    enum class EVariant : std::uint16_t
    {
        // With kEmpty no count is written at all, and the file's bytes follow the type word
        // directly. The others are followed by a count of two, four or one bytes.
        kEmpty = 0,
        kShort = 2,
        kLong = 3,
        kByte = 17,
    };

    // The version is not checked. It has to be right before Image is called, which picks its
    // records by it at once; Write uses it again for the class headers and the album record.
    explicit CLegacyWriter(int version) : m_nVersion(version) {}

    // Runs of records, one for each object. Lengths are inches as decimal texts, colours "red,green,blue".

    void Page(const std::string& name, const std::string& page, const std::string& left, const std::string& top,
              const std::string& width, const std::string& height)
    {
        // No names are given here, so Run makes them up: the page number, for one, is stored under
        // "Property 1".
        Run(name, {"Page", page, "", left, top, width, height});
    }
    void Boundary(const std::string& name, const std::string& page, const std::string& section,
                  const std::string& color, const std::string& left, const std::string& top, const std::string& width,
                  const std::string& height)
    {
        Run(name, {"Boundary", page, section, color, left, top, width, height});
    }
    void FrontCover(const std::string& page, const std::string& left, const std::string& top, const std::string& width,
                    const std::string& height, const std::string& folded, const std::string& color)
    {
        // Front cover, back cover and disc share the item type "Cover", so the key is what tells
        // them apart. The value at position 6 is the fold here but the tab width in BackCover.
        Run("Front Cover", {"Cover", page, left, top, width, height, folded, "", color});
    }
    void BackCover(const std::string& page, const std::string& left, const std::string& top, const std::string& width,
                   const std::string& height, const std::string& tab, const std::string& color)
    {
        Run("Back Cover", {"Cover", page, left, top, width, height, tab, "", color});
    }
    void Disc(const std::string& name, const std::string& left, const std::string& top, const std::string& hole,
              const std::string& outer, const std::string& color, const std::string& margin)
    {
        // Discs always go on page 1 at 180 degrees with an empty shadow.
        Run(name, {"Cover", "1", left, top, hole, outer, "180 degrees", color, "", margin},
            {"Item Type", "Page", "Left", "Top", "Hole", "Diameter", "Angle", "Color", "Shadow", "Text Margin"});
    }
    /// `order` is the running number of a picture that is no background, from version 5 on; before, the program
    /// gives them numbers itself.
    void Image(const std::string& name, bool background, int order, const std::string& page, const std::string& section,
               const std::string& sectionChoices, const std::string& picture, const std::string& left,
               const std::string& top, const std::string& width, const std::string& height, bool keepAspect)
    {
        // A picture with order 3 gets the choices "3" in version 5 and none in version 4. A
        // background gets "Background" in every version, and its order is ignored.
        const std::string choices = background ? "Background" : m_nVersion >= 5 ? std::to_string(order) : "";
        std::vector<std::string> values = {"Image", page, section, picture, left, top, width, height};
        std::vector<std::string> names = {"Item Type", "Page", "Section", "Picture", "Left", "Top", "Width", "Height"};
        // From version 5 on a picture has 11 records, before that 9. Both lists must grow
        // together, since Run pairs them by position.
        if (m_nVersion >= 5)
        {
            values.insert(values.end(), {keepAspect ? "Yes" : "No", background ? "Disabled On" : "No", "No"});
            names.insert(names.end(), {"Lock Aspect Ratio", "Set as Background", "Bring to Front"});
        }
        else
        {
            values.push_back(keepAspect ? "Locked" : "Unlocked");
            names.push_back("Aspect Ratio");
        }
        Run(name, values, names);
        // Run has just appended the picture's records at the end, so the size less the number of
        // values is the first of them. With 20 records before and 11 new ones, 31 - 11 = 20 is the
        // item type and 22 the section. This works only after Run.
        m_arrProperties[m_arrProperties.size() - values.size()].choices = choices;
        m_arrProperties[m_arrProperties.size() - values.size() + 2].choices = sectionChoices;
    }
    void Text(const std::string& name, const std::string& page, const std::string& color, const std::string& section,
              const std::string& font, const std::string& left, const std::string& top, const std::string& width,
              const std::string& height, const std::string& alignment, const std::string& size,
              const std::string& wordWrap, const std::string& angle)
    {
        // Values and names are paired by position, so one inserted in a single list would shift
        // the meaning of all that follow.
        Run(name, {"Text", page, color, section, font, left, top, width, height, alignment, size, wordWrap, angle},
            {"Item Type", "Page", "Color", "Section", "Font", "Left", "Top", "Width", "Height", "Alignment", "Size",
             "Word Wrap", "Angle"});
    }
    void Track(const std::string& name, const std::string& page, const std::string& color, const std::string& section,
               const std::string& font, const std::string& left, const std::string& top, const std::string& width,
               const std::string& height, const std::string& alignment, const std::string& size,
               const std::string& numbers, const std::string& times, const std::string& layout, const std::string& wrap)
    {
        Run(name,
            {"Track", page, color, section, font, left, top, width, height, alignment, size, numbers, times, layout,
             wrap},
            {"Item Type", "Page", "Color", "Section", "Font", "Left", "Top", "Width", "Height", "Alignment", "Size",
             "Track Numbers", "Track Times", "Layout", "Wrap Tracks"});
    }
    /// The pages, covers, tabs and discs of a jewel-case label, all white but the first disc, without the inside of
    /// the front cover, which these versions did not have.
    void AddSections(const std::string& discColor = "255,255,255")
    {
        // The whole set makes 75 property records: 21 for the pages, 18 for the covers, 16 for the
        // tabs and 20 for the discs.
        for (const char* page : {"1", "2", "3"})
            Page(std::string("Page ") + page, page, "0", "0", "8.5", "11");
        FrontCover("2", "0.8", "0.8", "4.724", "4.724", "No", "255,255,255");
        BackCover("3", "0.8", "0.8", "5.9", "4.625", "0.25", "255,255,255");
        Boundary("Left Tab", "3", "Back Cover", "255,255,255", "0.8", "0.8", "0.25", "4.625");
        // The right tab ends where the back cover does: 0.8 + 5.9 - 0.25 = 6.45.
        Boundary("Right Tab", "3", "Back Cover", "255,255,255", "6.45", "0.8", "0.25", "4.625");
        Disc("Disc 1", "1.938", "0.688", "1.6", "4.625", discColor, "0.05");
        Disc("Disc 2", "1.938", "5.688", "1.6", "4.625", "255,255,255", "0.05");
    }
    /// Records named after their positions.
    void Run(const std::string& key, const std::vector<std::string>& values, std::vector<std::string> names = {})
    {
        // A value without a name of its own is called "Item Type" at position 0 and "Property 3"
        // at position 3. A list of names that is too short is filled up the same way.
        for (std::size_t i = 0; i < values.size(); ++i)
            m_arrProperties.push_back({key,
                                       i < names.size() ? names[i]
                                       : i == 0         ? "Item Type"
                                                        : "Property " + std::to_string(i),
                                       values[i],
                                       0,
                                       {},
                                       {},
                                       0});
    }

    void AddText(const std::string& field, const std::string& kind, const std::string& text)
    {
        m_arrTexts.push_back({0, field, kind, text});
    }

    /// A picture file as version 1 stored it.
    void AddFirstVersionPicture(ByteView file, EVariant type = EVariant::kLong)
    {
        // Passes the true size on; the cast to the width of the type happens in the other
        // overload.
        AddFirstVersionPicture(type, static_cast<std::int64_t>(file.size()), file);
    }
    /// With any byte count, true or not.
    void AddFirstVersionPicture(EVariant type, std::int64_t count, ByteView file)
    {
        // For three bytes as kShort the record starts 02 00 03 00, as kLong 03 00 03 00 00 00. A
        // count too large for its type loses its upper bits, so 300 as kByte is written as 44.
        Bytes record;
        PutWord(record, static_cast<std::uint16_t>(type));
        if (type == EVariant::kShort)
            PutWord(record, static_cast<std::uint16_t>(count));
        else if (type == EVariant::kLong)
            PutDword(record, static_cast<std::uint32_t>(count));
        else if (type == EVariant::kByte)
            record.push_back(static_cast<std::uint8_t>(count));
        record.insert(record.end(), file.begin(), file.end());
        AddPictureRecord(record);
    }
    /// A picture block of the later versions: a line with the format, a line with the size, the bytes.
    void AddPictureBlock(int format, ByteView file)
    {
        // A file of 5 bytes in format 2 begins with "2", a line feed, "5" and a line feed.
        const std::string lines = std::to_string(format) + '\n' + std::to_string(file.size()) + '\n';
        Bytes record(lines.begin(), lines.end());
        record.insert(record.end(), file.begin(), file.end());
        AddPictureRecord(record);
    }
    // Takes a record that is already laid out and keeps the count in step. To make the album
    // record lie, set m_nPictureCount after the last picture, as each further one still adds 1.
    void AddPictureRecord(const Bytes& record)
    {
        m_arrPictures.push_back(record);
        ++m_nPictureCount;
    }

    // Changes nothing in the writer, so it can be called again after more has been added. The
    // order of the parts is fixed: properties, texts, album record, pictures.
    Bytes Write() const
    {
        Bytes out;
        // Classes and objects draw on one numbering that starts at 1 and runs on across both
        // lists. With two properties, CProperty is 1, its objects are 2 and 3, and CText becomes
        // 4.
        std::uint16_t nextIndex = 1;
        const auto putHeader = [&](const char* className, std::size_t count, auto&& putFields) {
            // An empty list is only its count, a zero word without any class header. 0xFFFF is
            // kept out because this writer has no longer form for a count.
            assert(count < 0xFFFF);
            PutWord(out, static_cast<std::uint16_t>(count));
            std::uint16_t classIndex = 0;
            for (std::size_t i = 0; i < count; ++i)
            {
                if (i == 0)
                {
                    // The first object of a list announces its class: the mark 0xFFFF, the
                    // version, the length of the name and the name without a terminator. The
                    // version reaches the file only here.
                    PutWord(out, 0xFFFF);
                    PutWord(out, static_cast<std::uint16_t>(m_nVersion));
                    const std::string name = className;
                    PutWord(out, static_cast<std::uint16_t>(name.size()));
                    out.insert(out.end(), name.begin(), name.end());
                    // Takes the class's number before the object itself gets the next one below;
                    // the other way round, later references would point at the object.
                    classIndex = nextIndex++;
                }
                else
                    PutWord(out, 0x8000 | classIndex);
                ++nextIndex;
                // Keeps the top bit of a number free, since 0x8000 marks a reference to a class
                // already named.
                assert(nextIndex < 0x7FFF);
                putFields(i);
            }
        };
        putHeader("CProperty", m_arrProperties.size(), [&](std::size_t i) {
            const Property& p = m_arrProperties[i];
            for (const std::string* text : {&p.name, &p.choices, &p.extraText, &p.value})
                PutString(out, *text);
            PutDword(out, p.number);
            PutString(out, p.key);
            PutDword(out, p.flag);
        });
        // Without an explicit number there is at least one record. With two texts, a number of 5
        // adds three empty records, 1 drops the second text and 0 writes no record and no class
        // header.
        putHeader("CText", m_nTextRecords.value_or(std::max<std::size_t>(m_arrTexts.size(), 1)), [&](std::size_t i) {
            const TextRecord t = i < m_arrTexts.size() ? m_arrTexts[i] : TextRecord{0, {}, {}, {}};
            PutDword(out, t.number);
            for (const std::string* text : {&t.field, &t.kind, &t.text})
                PutString(out, *text);
        });

        PutString(out, m_strPage);
        // The 7, the eight bytes of 0xA5 and the later 3 are constants that no setting changes.
        PutDword(out, 7);
        PutString(out, m_strSide);
        out.insert(out.end(), 8, 0xA5);
        PutDword(out, m_nPictureCount);
        PutString(out, m_strDiscMode);
        // Versions before 5 end the album record with the disc mode, so the pictures start four
        // bytes earlier.
        if (m_nVersion >= 5)
            PutDword(out, 3);
        // Nothing is put between pictures; each record has to carry its own length if it is to be
        // told from the next.
        for (const Bytes& picture : m_arrPictures)
            out.insert(out.end(), picture.begin(), picture.end());
        return out;
    }

    int m_nVersion;
    std::vector<Property> m_arrProperties;
    std::vector<TextRecord> m_arrTexts;
    /// To write a number of text records other than the texts given; without texts, one empty record carries the
    /// version.
    std::optional<std::size_t> m_nTextRecords;
    // These defaults go into the album record as they are; no method sets them, and they are not
    // compared with the objects added.
    std::string m_strPage = "2";
    std::string m_strSide = "Front Cover";
    std::string m_strDiscMode = "Single";
    /// What the album record says, whatever pictures follow.
    std::int32_t m_nPictureCount = 0;
    std::vector<Bytes> m_arrPictures;

private:
    // Low byte first, so 0x1234 becomes 34 12. PutDword keeps the same order by writing its low
    // word first.
    static void PutWord(Bytes& out, std::uint16_t value)
    {
        out.push_back(value & 0xFF);
        out.push_back(value >> 8);
    }
    static void PutDword(Bytes& out, std::uint32_t value)
    {
        PutWord(out, value & 0xFFFF);
        PutWord(out, value >> 16);
    }
    static void PutString(Bytes& out, const std::string& text)
    {
        // Up to 254 characters the length is a single byte. From 255 on a byte of 0xFF comes first
        // and the length follows as a word, so 300 is written as FF 2C 01.
        if (text.size() < 0xFF)
            out.push_back(static_cast<std::uint8_t>(text.size()));
        else
        {
            // Larger lengths would need yet another form, which this writer does not have.
            assert(text.size() < 0xFFFE);
            out.push_back(0xFF);
            PutWord(out, static_cast<std::uint16_t>(text.size()));
        }
        out.insert(out.end(), text.begin(), text.end());
    }
};
