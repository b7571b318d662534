#pragma once

#include "platform/Geometry.h"

#include <wx/bitmap.h>
#include <wx/icon.h>

#include <vector>

/// Pictures of one size, cut from a strip of the program's artwork. res/IconIndices.h names them.
class CImageList
{
public:
    /// Magenta becomes transparent. False, leaving the list empty, when the bitmap holds no image of that size.
    bool Create(int bitmapId, CSize imageSize);

    int GetImageCount() const { return static_cast<int>(m_arrImages.size()); }
    /// Zero while the list is empty.
    CSize GetImageSize() const;
    /// Not Ok for an index outside the list.
    wxBitmap GetBitmap(int index) const;
    wxIcon GetIcon(int index) const;

private:
    std::vector<wxBitmap> m_arrImages;
};
