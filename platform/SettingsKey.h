#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The two trees of keys. Both belong to the user.
enum class EHive
{
    LocalMachine, ///< the program's settings
    CurrentUser,  ///< the profile: recent files and the bar layout
};

inline constexpr char kSettingsKeyPath[] = "SOFTWARE\\Kestrow\\Orvelle";
inline constexpr char kProfileKeyPath[] = "Software\\Kestrow\\Orvelle";

/// A set of named String and Number values, kept as one text file below the configuration folder. Nothing is cached:
/// a read sees what another running copy wrote, and a write replaces one line and keeps all others, even those it does
/// not understand. Value names are matched without regard to case; strings are any bytes, of any length.
class CSettingsKey
{
public:
    /// The key at a backslash-separated path, or nothing when it does not exist.
    static std::optional<CSettingsKey> Open(EHive hive, std::string_view path);
    /// The same, but a missing key is created first.
    static std::optional<CSettingsKey> Create(EHive hive, std::string_view path);
    /// Creates or opens a section of the profile, such as "Toolbars".
    static std::optional<CSettingsKey> CreateProfileSection(std::string_view section);

    bool HasValue(std::string_view name) const;
    /// Nothing when the value is absent or of the other type.
    std::optional<std::string> QueryString(std::string_view name) const;
    std::optional<std::int32_t> QueryNumber(std::string_view name) const;

    /// These return false when the file could not be rewritten, which leaves it as it was.
    bool SetString(std::string_view name, std::string_view value) const;
    bool SetNumber(std::string_view name, std::int32_t value) const;
    bool DeleteValue(std::string_view name) const;

private:
    explicit CSettingsKey(std::filesystem::path file) : m_file(std::move(file)) {}

    std::optional<std::string> FindEncoded(std::string_view name) const;
    bool Rewrite(std::string_view name, const std::optional<std::string>& encoded) const;

    std::filesystem::path m_file;
};
