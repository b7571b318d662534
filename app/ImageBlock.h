#pragma once

#include <memory>

class CArchive;
class CRichChild;
class CxImage;

/// Stores or loads the picture of an Image object: a line with the format number, a line with the size, and the bytes.
///
/// A picture that has not changed is stored as the bytes it was read from, even if they do not decode; only a metafile
/// becomes PNG. Storing gives false when the object has a picture that could not be encoded; the block is then empty.
/// Loading leaves the decoding until the picture is first used and throws CArchiveException for a malformed block.
bool SerializeImageBlock(CArchive& ar, CRichChild& object);

/// One picture record of a document of versions 2 to 6: a picture block as above. Null for an empty block.
std::shared_ptr<CxImage> ReadLegacyPicture(CArchive& ar);
/// One picture record of a document of version 1: the size of an ICO, BMP or JPEG file as an OLE variant, then the
/// file. The picture is there even when the bytes are of none of these formats.
std::shared_ptr<CxImage> ReadFirstVersionPicture(CArchive& ar);
