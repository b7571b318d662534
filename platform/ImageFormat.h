#pragma once

#include <filesystem>

/// The picture formats, by the numbers that documents store.
enum EImageFormat : int
{
    kImageUnknown = -1,
    kImageBmp = 0,
    kImageJpeg = 1,
    kImagePng = 2,
    kImageIco = 3,
    kImagePcx = 4,
    kImageWmf = 5, ///< also EMF; read only
    kImageGif = 6,
    kImageTiff = 7,
};

inline constexpr int kImageFormatCount = 8;

/// The format that a file's extension stands for, whatever its case, or kImageUnknown.
int ImageTypeFromExtension(const std::filesystem::path& path);
