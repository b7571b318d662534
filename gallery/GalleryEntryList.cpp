/*
 * Guards one vector of gallery cells with one mutex, which each method takes before it touches the
 * vector. An index is checked under that same lock, since the list may have been cleared after the
 * caller learned its count. Thumbnails are held by shared pointers, so a copy handed out by Get
 * keeps its raster alive after the list has dropped it.
 */
#include "gallery/GalleryEntryList.h"

#include "platform/Raster.h"

#include <algorithm>
#include <utility>

void CGalleryEntryList::Append(GalleryEntry entry)
{
    const std::lock_guard lock(m_lock);
    m_arrEntries.push_back(std::move(entry));
}

void CGalleryEntryList::Clear()
{
    // Declared outside the locked block, so the entries are destroyed after the mutex is released
    // and other threads need not wait for that.
    std::vector<GalleryEntry> freed;
    {
        const std::lock_guard lock(m_lock);
        freed.swap(m_arrEntries);
    }
}

int CGalleryEntryList::GetCount() const
{
    const std::lock_guard lock(m_lock);
    return static_cast<int>(m_arrEntries.size());
}

int CGalleryEntryList::CountPictures() const
{
    const std::lock_guard lock(m_lock);
    return static_cast<int>(
        std::ranges::count_if(m_arrEntries, [](const GalleryEntry& entry) { return !entry.IsNoBackground(); }));
}

std::optional<GalleryEntry> CGalleryEntryList::Get(int index) const
{
    const std::lock_guard lock(m_lock);
    if (index < 0 || index >= std::ssize(m_arrEntries))
        return std::nullopt;
    return m_arrEntries[index];
}

std::int64_t CGalleryEntryList::CountThumbnailPixels() const
{
    const std::lock_guard lock(m_lock);
    std::int64_t pixels = 0;
    // One factor is widened before the multiplication, so the product is formed in 64 bits.
    for (const GalleryEntry& entry : m_arrEntries)
        if (entry.thumbnail)
            pixels += std::int64_t{entry.thumbnail->GetSize().cx} * entry.thumbnail->GetSize().cy;
    return pixels;
}

bool CGalleryEntryList::SetThumbnail(int index, std::shared_ptr<const CRaster> thumbnail, CSize picture)
{
    const std::lock_guard lock(m_lock);
    if (index < 0 || index >= std::ssize(m_arrEntries) || m_arrEntries[index].thumbnail)
        return false;
    m_arrEntries[index].thumbnail = std::move(thumbnail);
    m_arrEntries[index].picture = picture;
    return true;
}

void CGalleryEntryList::MarkFailed(int index)
{
    const std::lock_guard lock(m_lock);
    if (index >= 0 && index < std::ssize(m_arrEntries))
        m_arrEntries[index].failed = true;
}

void CGalleryEntryList::FreeThumbnails(int first, int end)
{
    // Declared before the lock and so destroyed after it: rasters that have no other owner are
    // freed with the mutex released.
    std::vector<std::shared_ptr<const CRaster>> freed;
    const std::lock_guard lock(m_lock);
    // Both ends are clamped: with 20 entries, a range from -3 to 500 covers 0 to 19.
    end = std::min<int>(end, static_cast<int>(m_arrEntries.size()));
    for (int i = std::max(0, first); i < end; ++i)
        if (m_arrEntries[i].thumbnail)
            freed.push_back(std::exchange(m_arrEntries[i].thumbnail, nullptr));
}
