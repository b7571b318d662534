#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"
#include "platform/Pixel.h"

#include <string>

// This program reads one picture and ends, so nothing is released and a failure needs no more than an empty result.

struct DecodedPicture
{
    CSize size;
    std::vector<Pixel> pixels;
};

DecodedPicture DecodeWithToolkit(ByteView file, int format);
/// WMF or EMF, transparent where nothing is drawn.
DecodedPicture DecodeMetafile(ByteView file);

/// The size in pixels for a drawing of these proportions; empty for impossible ones.
CSize FitMetafile(double width, double height);
std::string WmfToSvg(ByteView file);
