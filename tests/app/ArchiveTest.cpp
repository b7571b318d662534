/*
 * Pins down the byte format of CArchive in both directions: numbers, strings with a length prefix,
 * counts, and objects that refer to classes and earlier objects by index. The writing tests fill
 * an archive, take its bytes and compare them with hex, and then read them back through a second
 * archive. Input that is cut short or contradicts itself must end in a CArchiveException.
 */
#include "app/Archive.h"

#include "app/AlbumInfo.h"
#include "app/Property.h"
#include "app/Text.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace
{
// FF FF announces a class not met before; its schema follows, 0x0136 = 310, then the length of its
// name and the name.
const std::string kNewText = "FF FF 36 01 05 00 'CText' ";
// An empty CText: a four-byte number and three strings of length 0, seven bytes in all.
const std::string kEmptyTextFields = "00 00 00 00 00 00 00 ";

std::vector<std::unique_ptr<CText>> ReadTexts(ByteView bytes)
{
    std::vector<std::unique_ptr<CText>> texts;
    CArchive(bytes).ReadObjects(texts);
    return texts;
}

TEST(Archive, NumbersAreLittleEndianAndUnpadded)
{
    std::uint8_t byte = 0x12;
    std::uint16_t word = 0x3456;
    int negative = -2;
    // An array of words starts with its count in two bytes, here 02 00.
    std::vector<std::uint16_t> words = {1, 0xABCD};
    CArchive out;
    out.Exchange(byte, word, negative, words);
    const Bytes bytes = out.TakeBytes();
    EXPECT_EQ(bytes, Hex("12 56 34 FE FF FF FF 02 00 01 00 CD AB"));

    // Cleared first, so that a value the archive fails to read cannot pass for one it has read.
    byte = word = negative = 0;
    words.clear();
    CArchive(bytes).Exchange(byte, word, negative, words);
    EXPECT_EQ(std::tie(byte, word, negative), std::tuple(0x12, 0x3456, -2));
    EXPECT_EQ(words, (std::vector<std::uint16_t>{1, 0xABCD}));
}

TEST(Archive, StringPrefixGrowsWithTheLength)
{
    // One byte holds lengths up to 254, and FF leads to a two-byte length. 65534 would give FF FE
    // FF, the mark of a wide string, so from there on a four-byte length follows: 70000 is
    // 0x11170, stored as 70 11 01 00.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "00"},
        {254, "FE"},
        {255, "FF FF 00"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const auto& [length, prefix] : cases)
    {
        std::string text(length, '\xE9');
        CArchive out;
        out.Exchange(text);
        Bytes expected = Hex(prefix);
        expected.resize(expected.size() + length, 0xE9);
        EXPECT_EQ(out.TakeBytes(), expected) << length;

        // Starts with a text, so the case of length 0 shows that loading replaces the old value.
        std::string loaded = "old";
        CArchive(expected).Exchange(loaded);
        EXPECT_EQ(loaded, text) << length;
    }
}

TEST(Archive, WideStringsAreConvertedToTheCodePage)
{
    // After the mark FF FE FF comes the length in characters, 4, then two bytes for each. The euro
    // sign 0x20AC becomes the single byte 0x80; the Cyrillic letter 0x0416 has no place in the
    // code page and becomes a question mark.
    const Bytes bytes = Hex("FF FE FF 04 41 00 E9 00 AC 20 16 04");
    std::string text;
    CArchive(bytes).Exchange(text);
    EXPECT_EQ(text, "A\xE9\x80?");
}

TEST(Archive, StringsThatClaimTooMuchAreRefused)
{
    // In turn: two bytes where three are claimed, the largest four-byte length with nothing after
    // it, a wide string cut inside its second character, and a second wide mark where the length
    // belongs.
    for (const char* hex : {"03 41 42", "FF FF FF FF FF FF FF", "FF FE FF 02 41 00 42", "FF FE FF FF FE FF 00"})
    {
        const Bytes bytes = Hex(hex);
        std::string text;
        EXPECT_THROW(CArchive(bytes).Exchange(text), CArchiveException) << hex;
    }
}

TEST(Archive, CountEscapesFromFFFF)
{
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "00 00"}, {0xFFFE, "FE FF"}, {0xFFFF, "FF FF FF FF 00 00"}};
    for (const auto& [count, hex] : cases)
    {
        CArchive out;
        out.WriteCount(count);
        Bytes bytes = out.TakeBytes();
        EXPECT_EQ(bytes, Hex(hex));
        // ReadCount wants at least one byte left for each counted element, so the input is padded
        // to just enough. With one byte less the count is refused; for 0 the count itself is then
        // cut.
        bytes.resize(bytes.size() + count);
        EXPECT_EQ(CArchive(bytes).ReadCount(), count);
        bytes.pop_back();
        EXPECT_THROW(CArchive(bytes).ReadCount(), CArchiveException);
    }
}

TEST(Archive, ClassesAndObjectsShareOneSequence)
{
    CProperty property;
    CText first;
    CText second;
    CArchive out;
    // Classes and objects draw on the same numbers: CProperty is 1, its object 2, CText 3, first 4
    // and second 5. So second is written as 03 80, class 3 with the top bit set, first again as 04
    // 00, and null as 00 00.
    for (CSerializable* object : std::initializer_list<CSerializable*>{&property, &first, &second, &first, nullptr})
        out.WriteObject(object);
    const Bytes bytes = out.TakeBytes();
    EXPECT_EQ(bytes, Hex("FF FF 36 01 09 00 'CProperty' 00 00 00 00 00 00 00 00 00 00 00 00 00 " + kNewText +
                         kEmptyTextFields + "03 80 " + kEmptyTextFields + "04 00 00 00"));

    CArchive in(bytes);
    const CArchive::Reference loaded[] = {in.ReadObject(), in.ReadObject(), in.ReadObject(), in.ReadObject(),
                                          in.ReadObject()};
    EXPECT_EQ(loaded[2].created->GetStoredClassName(), "CText");
    EXPECT_EQ(loaded[3].object, loaded[1].object);
    // Only the first mention of an object hands over ownership in created; a later one gives just
    // the pointer.
    EXPECT_FALSE(loaded[3].created);
    EXPECT_FALSE(loaded[4].object);
}

TEST(Archive, IndicesFrom7FFFTakeTheLongForm)
{
    // Their class and these objects use up the indices 1 to 0x7FFE.
    std::vector<CText> texts(0x7FFD);
    CAlbumInfo albums[2];
    CArchive out;
    for (CText& text : texts)
        out.WriteObject(&text);
    out.WriteObject(&albums[0]);
    // Taking the bytes empties the buffer but keeps the numbering, so the tail can refer to
    // objects in the first part and the two must be joined before reading.
    Bytes bytes = out.TakeBytes();
    out.WriteObject(&texts.back());
    out.WriteObject(&albums[0]);
    out.WriteObject(&albums[1]);
    const Bytes tail = out.TakeBytes();
    // The last text, 0x7FFE, still fits the short form. FF 7F then introduces a four-byte index:
    // albums[0] is 0x8000, and albums[1] names its class as 0x7FFF with the top bit of the four
    // bytes set.
    EXPECT_EQ(Bytes(tail.begin(), tail.begin() + 14), Hex("FE 7F FF 7F 00 80 00 00 FF 7F FF 7F 00 80"));

    bytes.insert(bytes.end(), tail.begin(), tail.end());
    CArchive in(bytes);
    std::vector<CArchive::Reference> loaded;
    while (in.GetRemaining() > 0)
        loaded.push_back(in.ReadObject());
    ASSERT_EQ(loaded.size(), texts.size() + 4);
    EXPECT_EQ(loaded[texts.size() + 2].object, loaded[texts.size()].object);
    EXPECT_EQ(loaded.back().created->GetStoredClassName(), "CAlbumInfo");
}

TEST(Archive, StoredSchemaServesEveryObjectOfItsClassOnce)
{
    const Bytes bytes = Hex("FF FF 2C 01 05 00 'CText' " + kEmptyTextFields + "01 80 " + kEmptyTextFields);
    CArchive in(bytes);
    const auto first = in.ReadObject();
    // Resetting the version shows that the second object, which names its class only by index,
    // gets 300 again from the schema kept for that class.
    EXPECT_EQ(std::exchange(in.m_nVersion, 0), 300);
    const auto second = in.ReadObject();
    EXPECT_EQ(in.m_nVersion, 300);
    // Reading the object has already taken its schema, so asking once more gives -1.
    EXPECT_EQ(in.GetObjectSchema(), -1);
}

TEST(Archive, FaultyArraysAreRefused)
{
    // In this text the class has index 1 and the object index 2; the faults below are built on
    // these two numbers.
    const std::string one = kNewText + kEmptyTextFields;
    const std::pair<const char*, std::string> cases[] = {
        {"null element", "01 00 00 00"},
        {"the same object twice", "02 00 " + one + "02 00"},
        {"object never given", "02 00 " + one + "03 00"},
        {"class index used as an object", "02 00 " + one + "01 00"},
        {"object index used as a class", "02 00 " + one + "02 80 " + kEmptyTextFields},
        {"class 0", "01 00 00 80 " + kEmptyTextFields},
        {"long form never given", "01 00 FF 7F FF FF FF FF"},
        {"unknown class", "01 00 FF FF 36 01 05 00 'CTest' " + kEmptyTextFields},
        {"name of 64 bytes", "01 00 FF FF 36 01 40 00 '" + std::string(64, 'C') + "'"},
        {"other class", "01 00 FF FF 36 01 09 00 'CProperty' 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"huge count", "FF FF FF FF FF 7F " + one},
    };
    for (const auto& [fault, hex] : cases)
        EXPECT_THROW(ReadTexts(Hex(hex)), CArchiveException) << fault;

    // The last byte belongs to the last field of the second object, so every shorter piece, the
    // empty one included, is incomplete and must throw.
    const Bytes valid = Hex("02 00 " + kNewText + "07 00 00 00 01 'a' 02 'bc' 00 01 80 " + kEmptyTextFields);
    EXPECT_EQ(ReadTexts(valid).at(0)->m_strKind, "bc");
    for (std::size_t size = 0; size < valid.size(); ++size)
        EXPECT_THROW(ReadTexts(ByteView(valid).first(size)), CArchiveException) << size;
}

TEST(Archive, LinesEndAtALineFeedACarriageReturnOrTheEnd)
{
    // The byte after a carriage return is dropped whatever it is, which is why the X vanishes. An
    // empty line gives an empty string, and only the end of the data gives nullopt.
    CArchive in(AsBytes("one\n\ntwo\r\nthree\rXfour"));
    for (const char* line : {"one", "", "two", "three", "four"})
        EXPECT_EQ(in.ReadString(), line);
    EXPECT_EQ(in.ReadString(), std::nullopt);
}
} // namespace
