#pragma once

#include "platform/Bytes.h"
#include "platform/Raster.h"

#include <chrono>
#include <filesystem>
#include <functional>

// The decoders take untrusted bytes on any thread, say nothing to the user and give null for what they cannot read.

std::unique_ptr<CRaster> DecodeJpeg(ByteView bytes);
/// The least size that a picture of the given size is needed at.
using ReducedSize = std::function<CSize(CSize full)>;
/// The largest of the library's reductions, 1/1 to 1/8, that keeps both sides at least as long as asked.
unsigned ChooseJpegScale(CSize full, CSize atLeast);
/// Decoded at a size of at least what `atLeast` asks for the header's size but under twice that, or at full size when
/// that is no larger; `fullSize` gets the header's size. A picture of more pixels than the limit is refused before it
/// is decoded.
std::unique_ptr<CRaster> DecodeJpegReduced(ByteView bytes, const ReducedSize& atLeast, CSize& fullSize,
                                           std::int64_t pixelLimit = kMaxImagePixels);
std::unique_ptr<CRaster> DecodePng(ByteView bytes, std::int64_t pixelLimit = kMaxImagePixels);
/// The same for a PNG file, shrunk by the blocks of CBlockShrinker::ChooseFactor; its full size is never held. A plain
/// one is shrunk while its rows are read; an interlaced one is made from the pixels of its first passes, which lie at
/// multiples of 2, 4 or 8.
std::unique_ptr<CRaster> DecodePngReduced(ByteView bytes, const ReducedSize& atLeast, CSize& fullSize,
                                          std::int64_t pixelLimit = kMaxImagePixels);
/// What the header of a JPEG or PNG file says its size is, when that is allowed for a file of its length; empty when
/// the header cannot be read or claims too much. No pixel is decoded.
CSize ReadJpegSize(ByteView bytes);
CSize ReadPngSize(ByteView bytes);
/// What the header says, allowed or not; empty when it cannot be read.
CSize ReadJpegClaimedSize(ByteView bytes);
CSize ReadPngClaimedSize(ByteView bytes);
/// For the other formats, whose libraries do not stand up to damaged files. They run in programs of their own
/// (platform/decoder), where a crash, an endless loop or a huge allocation costs nothing but the picture.
std::unique_ptr<CRaster> DecodeInOwnProcess(ByteView bytes, int format, std::int64_t pixelLimit = kMaxImagePixels);

/// Told how a run of the decoder program that ended by itself ended, as waitpid gives it: an answer, even that the
/// picture does not decode, is an exit status of 0, anything else a fault of the decoder. Returns the observer before.
using DecoderExitObserver = std::function<void(int status)>;
DecoderExitObserver SetDecoderExitObserver(DecoderExitObserver observer);
/// Asked now and then while a decoder of this thread runs: true ends the decoder, and its picture is not given.
using DecodeAbandonedCheck = std::function<bool()>;
/// Returns the check before; an empty one never gives up.
DecodeAbandonedCheck SetDecodeAbandonedCheck(DecodeAbandonedCheck check);
/// For leaving the program: the decoders that run are ended, and none is started any more.
void EndAllDecoders();
/// For tests, which put decoders of their own there: the folder where the decoder programs are looked for in place of
/// the program's own, which an empty path stands for. Returns the folder before.
std::filesystem::path SetDecoderFolder(std::filesystem::path folder);
/// For tests: how long a decoder may take before it is ended, 20 s unless changed. Returns the limit before.
std::chrono::milliseconds SetDecoderTimeLimit(std::chrono::milliseconds limit);

/// Empty when the format cannot hold the picture: transparency needs PNG, a GIF has 256 colours, an icon 256 pixels a
/// side, and metafiles are not written.
Bytes EncodeRaster(const CRaster& raster, int format);
