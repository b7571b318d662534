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
DecodedPicture DecodeBmp(ByteView file);
DecodedPicture DecodeWmf(ByteView file);

bool IsEmf(ByteView file);
DecodedPicture DecodeEmf(ByteView file);
