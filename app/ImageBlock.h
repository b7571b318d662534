#pragma once

class CArchive;
class CRichChild;

/// Stores or loads the picture of an Image object: a line with the format number, a line with the size, and the bytes.
///
/// A picture that has not changed is stored as the bytes it was read from, even if they do not decode; only a metafile
/// becomes PNG. Storing gives false when the object has a picture that could not be encoded; the block is then empty.
/// Loading leaves the decoding until the picture is first used and throws CArchiveException for a malformed block.
bool SerializeImageBlock(CArchive& ar, CRichChild& object);
