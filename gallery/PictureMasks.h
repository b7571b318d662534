#pragma once

#include <string_view>

/// The file types that the image gallery can be limited to. The setting "BrowseFilter" is an index into these.
inline constexpr std::string_view kFileTypeNames[] = {
    "All Image Files",    "JPEG Files (*.jpg;*.jpeg)", "Bitmap Files (*.bmp;*.dib)",
    "GIF Files (*.gif)",  "TIFF Files (*.tif;*.tiff)", "PNG Files (*.png)",
    "Icon Files (*.ico)", "MetaFiles (*.wmf;*.emf)",   "PCX Files (*.pcx)",
};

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

/// The patterns that a file type's text names between its brackets; a text without them stands for every picture.
constexpr std::string_view MaskOfFileType(std::string_view text)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos)
        return kPictureMasks[0];
    const std::size_t close = text.find(')', open);
    return text.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
}
