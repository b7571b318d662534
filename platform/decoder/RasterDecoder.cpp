/*
 * Picks a decoder by the format number; TIFF goes through DecodeWithPixbuf as premultiplied, and a
 * format not listed gives an empty picture.
 */
#include "platform/ImageFormat.h"
#include "platform/decoder/Decoders.h"

DecodedPicture Decode(ByteView file, int format)
{
    switch (format)
    {
    case kImageBmp:
        return DecodeBitmap(file);
    case kImageGif:
        return DecodeGif(file);
    case kImageTiff:
        return DecodeWithPixbuf(file, "tiff", format, true);
    case kImageIco:
        return DecodeIcon(file);
    case kImagePcx:
        return DecodePcx(file);
    default:
        return {};
    }
}
