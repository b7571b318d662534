/*
 * Takes one format number for both kinds of metafile; the bytes choose the decoder.
 */
#include "platform/ImageFormat.h"
#include "platform/decoder/Decoders.h"

DecodedPicture Decode(ByteView file, int format)
{
    if (format != kImageWmf)
        return {};
    return IsEmf(file) ? DecodeEmf(file) : DecodeWmf(file);
}
