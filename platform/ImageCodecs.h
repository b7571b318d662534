#pragma once

#include "platform/Bytes.h"
#include "platform/Raster.h"

// The decoders take untrusted bytes on any thread, say nothing to the user and give null for what they cannot read.

std::unique_ptr<CRaster> DecodeJpeg(ByteView bytes);
std::unique_ptr<CRaster> DecodePng(ByteView bytes);
/// For the other formats, whose libraries do not stand up to damaged files. They run in a program of their own
/// (platform/decoder), where a crash, an endless loop or a huge allocation costs nothing but the picture.
std::unique_ptr<CRaster> DecodeInOwnProcess(ByteView bytes, int format);

/// Empty when the format cannot hold the picture: transparency needs PNG, a GIF has 256 colours, an icon 256 pixels a
/// side, and metafiles are not written.
Bytes EncodeRaster(const CRaster& raster, int format);
