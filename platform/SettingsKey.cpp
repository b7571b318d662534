/*
 * Stores settings in one small text file per key, in the configuration folder. An object holds
 * just the file's path: each query reads the file afresh through FindEncoded, and each change goes
 * through Rewrite, which reads, edits and writes the whole file under a lock. Values carry a type
 * tag, and a query for the other type finds nothing.
 */
#include "platform/SettingsKey.h"

#include "platform/FileDescriptor.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Strings.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace fs = std::filesystem;

// A line of a key's file is `Name=s:text` or `Name=n:123`. Control characters, '%' and '=' are written as %XX.

namespace
{
constexpr std::string_view kStringTag = "s:";
constexpr std::string_view kNumberTag = "n:";

// Flattens the key's path into a file name: `Software\My App` of the current user becomes
// `user.software.my-app.conf`. Case and the kind of slash therefore make no difference.
fs::path GetKeyFile(EHive hive, std::string_view path)
{
    std::string name = (hive == EHive::LocalMachine ? "machine." : "user.") + ToLower(path) + ".conf";
    std::ranges::replace_if(
        name, [](char c) { return c == '\\' || c == '/'; }, '.');
    std::ranges::replace(name, ' ', '-');
    return GetConfigFolder() / name;
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const unsigned char c : text)
    {
        // The rest of the array is zero, which ends a plain character's string; an escape such as
        // %3D fills all four bytes with its terminator. Escaping '=' and line breaks lets the
        // first '=' of a line end the name and a value stay on its line.
        char code[4] = {static_cast<char>(c)};
        if (c < ' ' || c == '%' || c == '=')
            std::snprintf(code, sizeof code, "%%%02X", c);
        escaped += code;
    }
    return escaped;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const std::string_view digits = Mid(text, i + 1, 2);
        unsigned code = 0;
        // Both digits must be hexadecimal, otherwise the '%' is kept as it stands: `%3D` gives
        // `=`, but `%4G` and a final `%` are left alone.
        if (text[i] == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), digits.data() + 2, code, 16).ptr == digits.data() + 2)
        {
            plain += static_cast<char>(code);
            i += 2;
        }
        else
            plain += text[i];
    }
    return plain;
}

// Names match without regard to case, and a line with no '=' belongs to no name.
bool IsLineOf(std::string_view line, std::string_view name)
{
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && ToLower(Unescape(line.substr(0, equals))) == ToLower(name);
}
} // namespace

std::optional<CSettingsKey> CSettingsKey::Open(EHive hive, std::string_view path)
{
    fs::path file = GetKeyFile(hive, path);
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    return CSettingsKey(std::move(file));
}

std::optional<CSettingsKey> CSettingsKey::Create(EHive hive, std::string_view path)
{
    const fs::path file = GetKeyFile(hive, path);
    if (IsFileMissing(file))
    {
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        // With O_EXCL a file that another copy has created in the meantime is left untouched.
        // Failure is not examined here, because Open below finds out whether the file exists. Only
        // the owner may read or write it.
        const CFileDescriptor created(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    }
    return Open(hive, path);
}

std::optional<CSettingsKey> CSettingsKey::CreateProfileSection(std::string_view section)
{
    return Create(EHive::CurrentUser, std::string(kProfileKeyPath) + '\\' + std::string(section));
}

bool CSettingsKey::HasValue(std::string_view name) const
{
    return FindEncoded(name).has_value();
}

std::optional<std::string> CSettingsKey::QueryString(std::string_view name) const
{
    const auto encoded = FindEncoded(name);
    if (!encoded || !encoded->starts_with(kStringTag))
        return std::nullopt;
    return Unescape(Mid(*encoded, kStringTag.size()));
}

std::optional<std::int32_t> CSettingsKey::QueryNumber(std::string_view name) const
{
    const auto encoded = FindEncoded(name);
    if (!encoded || !encoded->starts_with(kNumberTag))
        return std::nullopt;
    return ParseInt(Mid(*encoded, kNumberTag.size()));
}

bool CSettingsKey::SetString(std::string_view name, std::string_view value) const
{
    return Rewrite(name, std::string(kStringTag) + Escape(value));
}

bool CSettingsKey::SetNumber(std::string_view name, std::int32_t value) const
{
    return Rewrite(name, std::string(kNumberTag) + std::to_string(value));
}

bool CSettingsKey::DeleteValue(std::string_view name) const
{
    return Rewrite(name, std::nullopt);
}

// Gives the value of the first matching line, still escaped and with its tag.
std::optional<std::string> CSettingsKey::FindEncoded(std::string_view name) const
{
    if (const auto bytes = ReadWholeFile(m_file))
        for (const std::string_view line : Split(AsText(*bytes), '\n'))
            if (IsLineOf(line, name))
                return std::string(line.substr(line.find('=') + 1));
    return std::nullopt;
}

bool CSettingsKey::Rewrite(std::string_view name, const std::optional<std::string>& encoded) const
{
    // Keeps two running copies from dropping each other's change.
    const CFileDescriptor lock(open(m_file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The lock is advisory and covers the folder, so changes to different keys also wait for each
    // other. If the folder cannot be opened, the change goes ahead without it.
    if (lock.IsOpen())
        flock(lock.Get(), LOCK_EX);

    // Must come after the lock, or a change written by another copy while this one waited would be
    // lost.
    const auto bytes = ReadWholeFile(m_file);
    if (!bytes)
        return false;

    std::string text;
    std::string replacement = encoded ? Escape(name) + '=' + *encoded + '\n' : "";
    for (const std::string_view line : Split(AsText(*bytes), '\n'))
    {
        // The first matching line takes the replacement and leaves it empty, so further lines of
        // that name vanish. Setting `a` to 5 in `A=n:1`, `B=n:2` gives `a=n:5`, `B=n:2`. For a
        // deletion the replacement is empty from the start.
        if (IsLineOf(line, name))
            text += std::exchange(replacement, "");
        else if (!line.empty())
            text.append(line).push_back('\n');
    }
    // Still holds the new line if the name was not found, which adds it at the end.
    text += replacement;
    // Text that comes out the same counts as success without touching the file, as when a value is
    // set to what it already was.
    return text == AsText(*bytes) || WriteFileAtomically(m_file, AsBytes(text));
}
