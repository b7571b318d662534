#pragma once

#include "platform/ImageFormat.h"

// A decoder is started with a format number and the most pixels that the picture may have as its arguments, and the
// picture file as its standard input. It writes a CSize to the descriptor below, and when that is not empty every
// Pixel after it. A picture larger than allowed is an empty size.

/// The rasters; it links nothing but the desktop's picture library, so that a gallery does not wait for it to start.
inline constexpr char kDecoderProgram[] = "orvelle-decoder";
/// The metafiles, which need a drawing library, an SVG renderer and fonts.
inline constexpr char kMetafileDecoderProgram[] = "orvelle-metafile-decoder";

constexpr const char* GetDecoderProgram(int format)
{
    return format == kImageWmf ? kMetafileDecoderProgram : kDecoderProgram;
}

/// Not the standard output, to which some of the libraries print.
inline constexpr int kDecoderOutput = 3;
