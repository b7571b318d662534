#pragma once

// The decoder is started with a format number as its argument and the picture file as its standard input. When it can
// read the picture it writes a CSize and then every Pixel to the descriptor below; otherwise it just ends.

inline constexpr char kDecoderProgram[] = "orvelle-decoder";
/// Not the standard output, to which some of the libraries print.
inline constexpr int kDecoderOutput = 3;
