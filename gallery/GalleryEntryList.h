#pragma once

#include "gallery/GalleryGrid.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CRaster;

/// One cell of the gallery: a picture found by the search, or the closing cell that removes a background.
struct GalleryEntry
{
    static constexpr char kNoBackgroundName[] = "[No Background]";
    static constexpr char kNoBackgroundPath[] = "-2";

    std::string name;
    std::string path;
    std::uint32_t size = 0;
    /// The picture shrunk to the thumbnail's size; null until the thumbnail worker has made it, and again once it is
    /// far out of view.
    std::shared_ptr<const CRaster> thumbnail;
    /// The picture's own size; zero until it has been decoded.
    CSize picture;
    /// The file did not decode: its cell shows only the name and waits no more.
    bool failed = false;

    bool IsNoBackground() const { return path == kNoBackgroundPath; }
    bool HasThumbnail() const { return thumbnail != nullptr; }
    /// Nothing more will come for this entry until its thumbnail is freed.
    bool IsSettled() const { return HasThumbnail() || failed; }
};

/// The gallery's entries, shared by the interface thread, the scan and the thumbnail worker. Every access takes the
/// list's one lock and copies out what it reads, so that no thread keeps a reference into the list.
class CGalleryEntryList
{
public:
    void Append(GalleryEntry entry);
    /// Frees every entry.
    void Clear();
    int GetCount() const;
    /// The number of entries that are pictures, without the closing cell.
    int CountPictures() const;
    /// A copy of the entry, or nothing for an index out of range.
    std::optional<GalleryEntry> Get(int index) const;
    /// The decoded pixels that the thumbnails of all entries hold together.
    std::int64_t CountThumbnailPixels() const;

    /// Stores what the worker made of an entry. False when the entry is gone or already has it.
    bool SetThumbnail(int index, std::shared_ptr<const CRaster> thumbnail, CSize picture);
    void MarkFailed(int index);
    /// Drops the thumbnails of entries from `first` up to but not including `end`, so that they are made anew when
    /// they come into view. A failed entry stays failed.
    void FreeThumbnails(int first, int end);

private:
    mutable std::mutex m_lock;
    std::vector<GalleryEntry> m_arrEntries;
};
