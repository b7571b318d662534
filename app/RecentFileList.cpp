/*
 * Keeps a short list of paths in memory and mirrors it in numbered profile entries, File1 being
 * the newest.
 */
#include "app/RecentFileList.h"

#include "platform/SettingsKey.h"

namespace
{
constexpr char kSection[] = "Recent File List";

std::string GetEntryName(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}
} // namespace

void CRecentFileList::Load()
{
    m_arrPaths.clear();
    const auto key = CSettingsKey::CreateProfileSection(kSection);
    // Missing or empty entries are skipped, so the list closes up over gaps. Without a key it
    // stays empty.
    for (std::size_t i = 0; key && i < kMaxEntries; ++i)
        if (const std::string path = key->QueryString(GetEntryName(i)).value_or(""); !path.empty())
            m_arrPaths.emplace_back(path);
}

void CRecentFileList::Add(const std::filesystem::path& path)
{
    std::filesystem::path added = path; // the argument may be one of the entries
    // Removing the path first moves a known document to the top instead of listing it twice.
    std::erase(m_arrPaths, added);
    m_arrPaths.insert(m_arrPaths.begin(), std::move(added));
    m_arrPaths.resize(std::min(m_arrPaths.size(), kMaxEntries));

    const auto key = CSettingsKey::CreateProfileSection(kSection);
    for (std::size_t i = 0; key && i < m_arrPaths.size(); ++i)
        key->SetString(GetEntryName(i), m_arrPaths[i].native());
}
