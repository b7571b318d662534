#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"
#include "platform/Pixel.h"

// These programs read one picture and end, so what the libraries hand out is not released, and a failure needs no
// more than a result without pixels.

struct DecodedPicture
{
    CSize size;
    std::vector<Pixel> pixels;
};

/// Each program has its own, for the formats that it reads.
DecodedPicture Decode(ByteView file, int format);

/// The most pixels that a picture of a file of that size may have: what such a file can hold, or fewer when the
/// program was asked for fewer. Pictures are refused by this before they are made.
std::int64_t GetAllowedPixels(std::size_t fileSize, int format);

/// By the desktop's picture library, whose loader of the type (its name, such as "bmp") reads the file. Its readers
/// of bitmaps and GIF files stand up to damaged files where the toolkit's do not: the toolkit's skips every other row
/// of most run-length encoded bitmaps and crashes on some short GIF files. `premultiplied` is for a loader that hands
/// over colours already multiplied by their alpha, as libtiff does.
DecodedPicture DecodeWithPixbuf(ByteView file, const char* type, int format, bool premultiplied = false);
DecodedPicture DecodeBitmap(ByteView file);
DecodedPicture DecodeGif(ByteView file);
/// The bytes of a row of a device-independent bitmap, which are a multiple of 4.
std::int64_t GetDibRowSize(std::int64_t width, int bitCount);
/// The largest image of an icon file, and of those the one of the most colours; large ones are PNG files inside.
DecodedPicture DecodeIcon(ByteView file);
DecodedPicture DecodePcx(ByteView file);

DecodedPicture DecodeWmf(ByteView file);
bool IsEmf(ByteView file);
DecodedPicture DecodeEmf(ByteView file);
