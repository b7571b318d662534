#pragma once

#include "platform/ImageFormat.h"

#include <wx/image.h>

#include <memory>

/// The toolkit's reader and writer of a format; null when it has none. A handler of one's own needs neither an
/// application object nor the toolkit's list of handlers, which is not safe to share between threads.
inline std::unique_ptr<wxImageHandler> MakeImageHandler(int format)
{
    switch (format)
    {
    case kImageBmp:
        return std::make_unique<wxBMPHandler>();
    case kImageJpeg:
        return std::make_unique<wxJPEGHandler>();
    case kImagePng:
        return std::make_unique<wxPNGHandler>();
    case kImageIco:
        return std::make_unique<wxICOHandler>();
    case kImagePcx:
        return std::make_unique<wxPCXHandler>();
    case kImageGif:
        return std::make_unique<wxGIFHandler>();
    case kImageTiff:
        return std::make_unique<wxTIFFHandler>();
    default:
        return nullptr;
    }
}
