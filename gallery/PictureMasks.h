#pragma once

#include <string_view>

/// The file types that the image gallery can be limited to. The setting "BrowseFilter" is an index into this.
inline constexpr std::string_view kPictureMasks[] = {
    "*.jpg;*.jpeg;*.bmp;*.dib;*.gif;*.tif;*.tiff;*.png;*.ico;*.wmf;*.emf;*.pcx",
    "*.jpg;*.jpeg",
    "*.bmp;*.dib",
    "*.gif",
    "*.tif;*.tiff",
    "*.png",
    "*.ico",
    "*.wmf;*.emf",
    "*.pcx",
};
