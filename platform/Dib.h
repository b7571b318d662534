#pragma once

#include "platform/Bytes.h"
#include "platform/Raster.h"

// A packed DIB is a bitmap's header, its colour table and its rows: a BMP file without the file header.

/// 24 bits a pixel, white where the raster is transparent.
Bytes MakeDib(const CRaster& raster);
/// The number of bytes that MakeDib gives for a raster of this size.
std::size_t GetDibSize(CSize size);

/// An opaque icon. Empty for a raster of more than 256 pixels a side.
Bytes MakeIconFile(const CRaster& raster);

/// Empty when the DIB is too short for its header and colour table.
Bytes DibToBmpFile(ByteView dib);
