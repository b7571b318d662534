#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"
#include "platform/Pixel.h"

// This program reads one picture and ends, so what the libraries hand out is not released, and a failure needs no more
// than a result without pixels.

struct DecodedPicture
{
    CSize size;
    std::vector<Pixel> pixels;
};

DecodedPicture DecodeWithToolkit(ByteView file, int format);
/// By the desktop's picture library, whose loader of the type (its name, such as "bmp") reads the file. Its readers
/// of bitmaps and GIF files stand up to damaged files where the toolkit's do not: the toolkit's skips every other row
/// of most run-length encoded bitmaps and crashes on some short GIF files.
DecodedPicture DecodeWithPixbuf(ByteView file, const char* type, int format);
DecodedPicture DecodeWmf(ByteView file);

bool IsEmf(ByteView file);
DecodedPicture DecodeEmf(ByteView file);
