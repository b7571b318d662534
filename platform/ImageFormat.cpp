/*
 * Looks up a file's extension in a table built on first use; several spellings share one format,
 * and a spelling not in it gives kImageUnknown.
 */
#include "platform/ImageFormat.h"

#include "platform/CatchAll.h"
#include "platform/Strings.h"

#include <map>

int ImageTypeFromExtension(const std::filesystem::path& path)
{
    return CatchAll(EError::ImageTypeFromExtension, kImageUnknown, [&] {
        static const std::map<std::string, EImageFormat> kFormats = {
            {"bmp", kImageBmp}, {"dib", kImageBmp}, {"jpg", kImageJpeg}, {"jpeg", kImageJpeg},
            {"png", kImagePng}, {"ico", kImageIco}, {"pcx", kImagePcx},  {"wmf", kImageWmf},
            {"emf", kImageWmf}, {"gif", kImageGif}, {"tif", kImageTiff}, {"tiff", kImageTiff},
        };
        // Only the last piece counts, so "label.old.JPG" is looked up as "jpg".
        const auto found = kFormats.find(ToLower(Trim(Split(path.native(), '.').back())));
        return found == kFormats.end() ? kImageUnknown : found->second;
    });
}
