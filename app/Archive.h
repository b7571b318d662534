#pragma once

#include "app/Serializable.h"
#include "platform/LittleEndian.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class CAlbumInfo;

/// The bytes being loaded are not a valid archive.
class CArchiveException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The bytes are sound, but they hold more than any label does.
class CArchiveLimitException : public CArchiveException
{
public:
    using CArchiveException::CArchiveException;
};

/// The byte format of documents, "labels.ini" and the clipboard object: little-endian, unpadded, with a tag in front
/// of every object. An archive either stores into memory or loads from it; files are read and written whole
/// (platform/Files.h). Loading trusts nothing and throws CArchiveException at the first fault.
class CArchive
{
public:
    /// The schema number stored with every class, and so the version of the documents written.
    static constexpr int kSchema = 310;

    /// An archive for storing.
    CArchive() = default;
    /// An archive for loading; the bytes must outlive it.
    explicit CArchive(ByteView bytes)
        : m_bLoading(true), m_input(bytes), m_nInputSize(bytes.size()), m_nExpansionLeft(bytes.size() + kFreeExpansion)
    {
    }

    bool IsLoading() const { return m_bLoading; }
    /// Hands over what was stored.
    Bytes TakeBytes() { return std::move(m_output); }
    /// How many bytes are left to load.
    std::size_t GetRemaining() const { return m_input.size(); }
    /// The offset of the next byte to load, counted from the first byte of the stream.
    std::size_t GetPosition() const { return m_nInputSize - m_input.size(); }
    /// Throws CArchiveException for a fault found in the loaded bytes, naming the offset where reading stopped.
    [[noreturn]] void Fail(std::string_view reason) const { FailAt(GetPosition(), reason); }
    /// The same for a fault that lies at `offset` of the stream.
    [[noreturn]] void FailAt(std::size_t offset, std::string_view reason) const;

    /// Stores or loads each of the fields in turn.
    template <typename... Fields>
    void Exchange(Fields&... fields)
    {
        (ExchangeField(fields), ...);
    }

    void WriteCount(std::size_t count);
    /// Refuses a count of elements that the remaining bytes cannot hold.
    std::size_t ReadCount(std::size_t minElementSize = 1);

    void Write(ByteView bytes);
    /// Up to `count` bytes: fewer at the end of the stream.
    ByteView Read(std::size_t count);
    /// Exactly `count` bytes. Fewer than that are a fault at the end of the stream.
    ByteView ReadExactly(std::size_t count);

    /// The characters alone, without a length or a line end.
    void WriteString(std::string_view text) { Write(AsBytes(text)); }
    /// The next line without its end; nothing at the end of the stream.
    std::optional<std::string> ReadString();

    /// What a loaded object reference stands for. Both members are null for "no object".
    struct Reference
    {
        CSerializable* object = nullptr;
        std::unique_ptr<CSerializable> created; ///< owns the object, unless it was loaded earlier in this archive
    };
    void WriteObject(CSerializable* object);
    Reference ReadObject();

    /// While an object loads: the schema stored with its class. Asked a second time, it gives -1.
    int GetObjectSchema();

    template <typename T>
    void WriteObjects(const std::vector<std::unique_ptr<T>>& objects)
    {
        WriteCount(objects.size());
        for (const auto& object : objects)
            WriteObject(object.get());
    }

    /// Appends an object array. Every element must be a `T` of its own: no null, no other class, no object twice.
    template <typename T>
    void ReadObjects(std::vector<std::unique_ptr<T>>& objects)
    {
        for (std::size_t count = ReadCount(sizeof(std::uint16_t)); count > 0; --count)
        {
            Reference element = ReadObject();
            if (!dynamic_cast<T*>(element.created.get()))
                Fail("an array element is not a new object of the array's class");
            objects.emplace_back(static_cast<T*>(element.created.release()));
        }
    }

    /// Accounts for text that a record copies from elsewhere while it loads, so that a small file cannot unfold into a
    /// huge label.
    void ChargeExpansion(std::size_t size);

    /// A label's texts are short, and every character shown costs tens of bytes of format and layout: a few hundred
    /// times this many still fit in memory.
    static constexpr std::size_t kMaxCharacters = 1'000'000;
    /// No label has nearly as many objects, and the records that stand for them in old files.
    static constexpr std::size_t kMaxObjects = 100'000;
    /// Counts the characters of a text about to be given its per-character records, and throws
    /// CArchiveLimitException when the texts loaded so far hold more than kMaxCharacters, before they are made.
    void ChargeCharacters(std::size_t count);

    /// The album from which linked label objects take their text while they load.
    const CAlbumInfo* m_pAlbum = nullptr;
    /// The version of the document being loaded, as its CText record tells it.
    int m_nVersion = kSchema;

private:
    static constexpr std::size_t kFreeExpansion = 0x10000;

    using Factory = std::unique_ptr<CSerializable> (*)();
    /// One place of the sequence that numbers classes and objects together.
    struct LoadedEntry
    {
        Factory factory = nullptr;
        int schema = 0;
        CSerializable* object = nullptr;
    };

    void ExchangeField(std::uint8_t& value) { ExchangeUnsigned(value); }
    void ExchangeField(std::uint16_t& value) { ExchangeUnsigned(value); }
    void ExchangeField(std::uint32_t& value) { ExchangeUnsigned(value); }
    void ExchangeField(int& value);
    void ExchangeField(std::string& text);
    void ExchangeField(std::vector<std::uint16_t>& words);

    template <typename T>
    void ExchangeUnsigned(T& value)
    {
        if (m_bLoading)
            value = Get<T>();
        else
            Put(value);
    }

    template <typename T>
    void Put(T value)
    {
        AppendLittleEndian<T>(m_output, {value});
    }

    template <typename T>
    T Get()
    {
        return ReadLittleEndian<T>(ReadExactly(sizeof(T)), 0);
    }

    void WriteText(std::string_view text);
    std::string ReadText();
    std::optional<std::size_t> ReadTextLength();
    void WriteIndex(std::uint32_t index, bool isClass);
    std::uint32_t NextStoredIndex() const;
    std::size_t ReadNewClass();

    bool m_bLoading = false;

    Bytes m_output;
    std::map<std::string_view, std::uint32_t> m_storedClasses;
    std::map<const CSerializable*, std::uint32_t> m_storedObjects;

    ByteView m_input;
    std::size_t m_nInputSize = 0;
    std::vector<LoadedEntry> m_arrLoaded{1};
    int m_nObjectSchema = -1;
    std::size_t m_nExpansionLeft = 0;
    std::size_t m_nCharacters = 0;
    std::size_t m_nObjects = 0;
};
