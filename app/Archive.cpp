/*
 * Implements both directions of the archive format. Storing appends to m_output, while loading
 * takes bytes off the front of m_input, so the rest of that view is also the read position.
 * Classes and objects share one sequence of index numbers, which WriteObject and ReadObject must
 * advance in the same order for references to match. Objects call back into the archive from their
 * Serialize to exchange their fields. Counts, lengths and references are checked as they are read,
 * and a fault is thrown as an exception.
 */
#include "app/Archive.h"

#include "app/AlbumInfo.h"
#include "app/LabelDim.h"
#include "app/Property.h"
#include "app/RichChild.h"
#include "app/Text.h"
#include "platform/Strings.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWordEscape = 0xFFFF;
// Takes a value out of the 16-bit lengths, so a text of exactly 0xFFFE characters needs the 32-bit
// form.
constexpr std::uint16_t kWideTextMark = 0xFFFE;

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kLongFormTag = 0x7FFF;
constexpr std::uint16_t kClassBit = 0x8000;
constexpr std::uint32_t kLongClassBit = 0x80000000;
constexpr std::uint32_t kMaxIndex = 0x3FFFFFFE;
constexpr std::size_t kMaxClassNameLength = 63;

template <typename T>
std::unique_ptr<CSerializable> Make()
{
    return std::make_unique<T>();
}

struct StoredClass
{
    std::string_view name;
    std::unique_ptr<CSerializable> (*factory)();
};

// A class that is not listed here can be stored but not loaded again.
constexpr StoredClass kClasses[] = {
    {CAlbumInfo::kClassName, Make<CAlbumInfo>}, {CLabelDim::kClassName, Make<CLabelDim>},
    {CProperty::kClassName, Make<CProperty>},   {CRichChild::kClassName, Make<CRichChild>},
    {CText::kClassName, Make<CText>},
};
} // namespace

void CArchive::FailAt(std::size_t offset, std::string_view reason) const
{
    throw CArchiveException(std::string(reason) + " at byte " + std::to_string(offset));
}

void CArchive::WriteCount(std::size_t count)
{
    Put<std::uint16_t>(std::min<std::size_t>(count, kWordEscape));
    if (count >= kWordEscape)
        Put<std::uint32_t>(count);
}

std::size_t CArchive::ReadCount(std::size_t minElementSize)
{
    std::size_t count = Get<std::uint16_t>();
    if (count == kWordEscape)
        count = Get<std::uint32_t>();
    // Checked before the caller makes room for the elements: with 10 bytes left and elements of 2
    // bytes, a count of 5 passes and 6 fails.
    if (count * minElementSize > GetRemaining())
        Fail("a count exceeds what remains");
    return count;
}

void CArchive::Write(ByteView bytes)
{
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

ByteView CArchive::Read(std::size_t count)
{
    // The count is cut to what is left because first() must not be asked for more than the view
    // holds.
    const ByteView bytes = m_input.first(std::min(count, m_input.size()));
    m_input = m_input.subspan(bytes.size());
    return bytes;
}

ByteView CArchive::ReadExactly(std::size_t count)
{
    // Reading runs on to the end of the data, which is the place to name: the field it was in may have begun long
    // before, at the start of a picture's bytes.
    if (count > GetRemaining())
        FailAt(m_nInputSize, "unexpected end of data");
    return Read(count);
}

std::optional<std::string> CArchive::ReadString()
{
    if (m_input.empty())
        return std::nullopt;
    // Without a line end the search gives npos, which Read cuts down to the rest of the data, so a
    // last line without an end is returned too.
    std::string line(AsText(Read(AsText(m_input).find_first_of("\r\n"))));
    // A carriage return takes the next byte with it, whatever that is.
    Read(AsText(m_input).starts_with('\r') ? 2 : 1);
    return line;
}

void CArchive::WriteObject(CSerializable* object)
{
    // Index 0 stands for null. The loading side starts with one empty entry in m_arrLoaded, so
    // real numbers begin at 1 there as well.
    if (!object)
        return WriteIndex(0, false);
    if (const auto stored = m_storedObjects.find(object); stored != m_storedObjects.end())
        return WriteIndex(stored->second, false);

    const std::string_view name = object->GetStoredClassName();
    // For two objects of one class, the class gets 1 and the first object 2; the second object is
    // written as a reference to class 1 and gets 3. The map keeps only a view of the name, whose
    // characters must outlive the archive.
    if (const auto stored = m_storedClasses.find(name); stored != m_storedClasses.end())
        WriteIndex(stored->second, true);
    else
    {
        Put(kNewClassTag);
        Put<std::uint16_t>(kSchema);
        Put<std::uint16_t>(name.size());
        WriteString(name);
        m_storedClasses.emplace(name, NextStoredIndex());
    }
    // Numbered before its fields are stored, so that objects stored from within Serialize get
    // later numbers and a reference back to this one finds it.
    m_storedObjects.emplace(object, NextStoredIndex());
    object->Serialize(*this);
}

CArchive::Reference CArchive::ReadObject()
{
    const auto tag = Get<std::uint16_t>();
    bool isClass = tag & kClassBit;
    std::size_t index = tag & ~kClassBit;
    // This tag has the class bit set too, so isClass is already true here.
    if (tag == kNewClassTag)
        index = ReadNewClass();
    else if (tag == kLongFormTag)
    {
        const auto longTag = Get<std::uint32_t>();
        isClass = longTag & kLongClassBit;
        index = longTag & ~kLongClassBit;
    }

    // An entry with a factory is a class, one without is an object or the null entry. The tag's
    // class bit must agree with that.
    if (index >= m_arrLoaded.size() || isClass != (m_arrLoaded[index].factory != nullptr))
        Fail("a reference to a class or an object that was never given");
    // A copy, because the push_back below and those made by nested objects can move the vector's
    // contents.
    const LoadedEntry entry = m_arrLoaded[index];
    if (!isClass)
        return {entry.object, nullptr};

    if (++m_nObjects > kMaxObjects)
        throw CArchiveLimitException("more than " + std::to_string(kMaxObjects) + " objects");
    std::unique_ptr<CSerializable> created = entry.factory();
    CSerializable* object = created.get();
    // Entered before its fields load, to match the numbering in WriteObject.
    m_arrLoaded.push_back({.object = object});
    m_nObjectSchema = entry.schema;
    object->Serialize(*this);
    // Cleared even if the object never asked, so that its schema is not taken for another's.
    m_nObjectSchema = -1;
    return {object, std::move(created)};
}

int CArchive::GetObjectSchema()
{
    return std::exchange(m_nObjectSchema, -1);
}

void CArchive::ChargeExpansion(std::size_t size)
{
    // Comparing first keeps the unsigned subtraction from wrapping. The allowance starts at the
    // input's size plus 0x10000, so 100 bytes of input allow 65,636.
    if (size > m_nExpansionLeft)
        Fail("more linked text than the data can account for");
    m_nExpansionLeft -= size;
}

void CArchive::ChargeCharacters(std::size_t count)
{
    m_nCharacters += count;
    if (m_nCharacters > kMaxCharacters)
        throw CArchiveLimitException("more than " + std::to_string(kMaxCharacters) + " characters of text");
}

void CArchive::ExchangeField(int& value)
{
    // Negative numbers travel as their 32-bit pattern: -1 is stored as 0xFFFFFFFF and comes back
    // as -1.
    auto bits = static_cast<std::uint32_t>(value);
    ExchangeUnsigned(bits);
    value = static_cast<int>(bits);
}

void CArchive::ExchangeField(std::string& text)
{
    if (m_bLoading)
        text = ReadText();
    else
        WriteText(text);
}

void CArchive::ExchangeField(std::vector<std::uint16_t>& words)
{
    // When loading, the vector gets its size first, and the loop below then fills the words in
    // place.
    if (m_bLoading)
        words.resize(ReadCount(sizeof(std::uint16_t)));
    else
        WriteCount(words.size());
    for (std::uint16_t& word : words)
        ExchangeUnsigned(word);
}

void CArchive::WriteText(std::string_view text)
{
    // A length of 200 takes one byte. A length of 300 takes the escape byte and 16 bits, and from
    // 0xFFFE on both escapes come before 32 bits.
    Put<std::uint8_t>(std::min<std::size_t>(text.size(), kByteEscape));
    if (text.size() >= kWideTextMark)
    {
        Put(kWordEscape);
        Put<std::uint32_t>(text.size());
    }
    else if (text.size() >= kByteEscape)
        Put<std::uint16_t>(text.size());
    WriteString(text);
}

std::string CArchive::ReadText()
{
    if (const auto length = ReadTextLength())
        return std::string(AsText(ReadExactly(*length)));

    // The first call consumed only the mark. The real length follows in the same escaped form and
    // counts 16-bit units, hence the doubling below.
    const auto wideLength = ReadTextLength();
    if (!wideLength)
        Fail("a wide text is marked twice");
    const ByteView units = ReadExactly(*wideLength * 2);
    std::string text;
    for (std::size_t i = 0; i < units.size(); i += 2)
        text += CodePointToAnsi(ReadLittleEndian<std::uint16_t>(units, i));
    return text;
}

// Nothing for the mark of a UTF-16 text, whose length follows.
std::optional<std::size_t> CArchive::ReadTextLength()
{
    if (const auto length = Get<std::uint8_t>(); length != kByteEscape)
        return length;
    const auto length = Get<std::uint16_t>();
    if (length == kWideTextMark)
        return std::nullopt;
    return length == kWordEscape ? Get<std::uint32_t>() : length;
}

void CArchive::WriteIndex(std::uint32_t index, bool isClass)
{
    // Short indexes end at 0x7FFE, as 0x7FFF is the long form's tag. With the class bit that gives
    // at most 0xFFFE, which cannot be mistaken for kNewClassTag.
    if (index < kLongFormTag)
        return Put<std::uint16_t>(isClass ? index | kClassBit : index);
    Put(kLongFormTag);
    Put(isClass ? index | kLongClassBit : index);
}

std::uint32_t CArchive::NextStoredIndex() const
{
    // Must equal the place the entry will get in m_arrLoaded on loading; the 1 stands for the null
    // entry.
    const std::size_t index = m_storedClasses.size() + m_storedObjects.size() + 1;
    if (index > kMaxIndex)
        throw CArchiveException("too many objects");
    return index;
}

std::size_t CArchive::ReadNewClass()
{
    const int schema = Get<std::uint16_t>();
    const std::size_t length = Get<std::uint16_t>();
    if (length > kMaxClassNameLength)
        Fail("a class name is too long");
    const auto found = std::ranges::find(kClasses, AsText(ReadExactly(length)), &StoredClass::name);
    if (found == std::end(kClasses))
        Fail("an unknown class");
    // The class takes a number of its own ahead of its first object, and its schema is kept for
    // later objects that refer back to it.
    m_arrLoaded.push_back({.factory = found->factory, .schema = schema});
    return m_arrLoaded.size() - 1;
}
