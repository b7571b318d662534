#pragma once

#include "platform/Bytes.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/ImageFormat.h"

#include <memory>

class CCanvas;
class CDC;
class CRaster;

/// A picture, together with the file bytes it came from for as long as they describe it. It needs no display and never
/// shows a message. Any thread may use a picture, but only one at a time, even to read it; copies are independent.
class CxImage
{
public:
    /// An empty picture.
    explicit CxImage(int format = kImageBmp) : m_nType(format) {}
    // IsValid tells whether these two succeeded.
    CxImage(ByteView bytes, int format);
    CxImage(const std::filesystem::path& path, int format);

    /// Releases the pixels, the encoded bytes and the cached bitmap.
    void Destroy() { *this = CxImage(m_nType); }
    void Copy(const CxImage& source) { *this = source; }

    /// The bytes and the format are kept even when they do not decode.
    bool Decode(ByteView bytes, int format);
    /// Encodes the pixels afresh. False when the format cannot hold them: transparency needs PNG, a GIF has 256
    /// colours, an icon 256 pixels a side, and metafiles are not written.
    bool Encode(Bytes& bytes, int format) const;

    /// One of the program's own pictures (res/ResourceIds.h).
    bool LoadResource(int id);
    /// From a packed DIB: a BMP file without its file header.
    bool CreateFromHANDLE(ByteView dib);
    bool CreateFromHBITMAP(const CCanvas& canvas);
    /// A packed DIB of 24 bits a pixel, white where the picture is transparent.
    Bytes GetDIB() const;
    /// The number of bytes in that DIB.
    std::size_t GetSize() const;

    /// Empty when the picture did not come from a file or has changed since.
    ByteView GetEncodedData() const { return m_encoded; }
    std::size_t GetEncodedSize() const { return m_encoded.size(); }
    /// The bytes are in the picture's own format. An empty picture decodes them when its pixels are first needed.
    void SetEncodedData(Bytes bytes);

    /// Without decoding, for a JPEG or PNG picture whose header can be read, and on the thread of the windows for a
    /// picture that a worker decodes.
    bool IsValid() const;
    /// A worker decodes the pixels, which come in a program of their own, and they have not come yet. Asked on the
    /// thread of the windows, this starts the worker. Everything that needs the pixels but a screen's drawing waits for
    /// them; a screen's drawing leaves the picture out until they are there.
    bool IsDecodePending() const;
    /// Waits until the pixels are decoded, or known not to decode.
    void WaitForDecode() const { GetRaster(); }
    /// Forgets the decoded pixels of a JPEG or PNG picture whose file's bytes still describe it, so that it is decoded
    /// again no larger than it is shown.
    void ReleasePixels();
    int GetType() const { return m_nType; }
    int GetWidth() const;
    int GetHeight() const;
    /// Counted from the top left corner; black outside the picture.
    COLORREF GetPixelColor(int x, int y) const;

    /// By a transparent colour, a mask or an alpha channel.
    bool IsTransparent() const;
    /// From now on this colour is left out.
    void SetTransColor(COLORREF color);
    /// 0 switches the transparent colour on, -1 switches it off.
    void SetTransIndex(int index);
    /// True when some pixels are partly transparent. Pixels that are either there or not count as a mask.
    bool AlphaIsValid() const;
    /// Flattens the alpha channel onto the transparent colour, which is white until one is set.
    void AlphaStrip();

    /// The last decode of this picture was refused because the pictures already hold as many decoded pixels as they
    /// may (kMaxPicturePixelsHeld); it is tried again the next time it is needed once there is room for it.
    bool IsOverBudget() const { return m_bOverBudget; }
    /// The decoded pixels that all pictures hold together.
    static std::int64_t GetPixelsHeld();
    /// How many they may hold, kMaxPicturePixelsHeld unless changed; returns the number before.
    static std::int64_t SetPixelBudget(std::int64_t pixels);

    /// From now on, the pictures that need a program of their own to be decoded are decoded by workers when they are
    /// needed on this thread, the thread of the windows, which then never waits for a decoder unless it must have the
    /// pixels. On any other thread they are decoded where they are needed.
    static void DecodeInBackgroundOnThisThread();
    /// How many workers decode at once. Each waits for its decoder without using the processor.
    static constexpr int kDecodesAtOnce = 4;
    /// How many decodes of the workers have ended so far, for a window that shows pictures still to come.
    static std::uint64_t CountDecodesEnded();
    /// How many have been started and not ended.
    static int CountDecodesRunning();

    /// While one lives, pictures printed on its thread keep the full-size pixels decoded for printing, so that a job of
    /// several pages and copies decodes each picture once. They are let go with it, or earlier when the room for
    /// decoded pixels runs out, and then a picture is decoded for each time it is printed.
    class CPrintScope
    {
    public:
        CPrintScope();
        ~CPrintScope();
        CPrintScope(const CPrintScope&) = delete;
        CPrintScope& operator=(const CPrintScope&) = delete;

    private:
        bool m_bOutermost = false;
    };

    /// A smoothly scaled copy that is transparent where this picture is; not valid for an impossible size.
    CxImage Resample2(int width, int height) const;

    // Drawing leaves out what is transparent. A picture that is not valid draws nothing. On a screen a JPEG or PNG
    // picture from a file is decoded no larger than it is shown; a printed page gets the full size, which is decoded
    // for the moment when the picture holds no full-size pixels, and then released.

    void Draw2(CDC& dc, CPoint at) const;
    /// A printed page gets every pixel of the picture.
    void Draw2(CDC& dc, const CRect& rect) const;
    /// For a canvas: copies a bitmap of the rectangle's size, which is scaled anew only when that size changes.
    void DrawCached(CDC& dc, const CRect& rect) const;

private:
    using SharedRaster = std::shared_ptr<const CRaster>;
    class CBackgroundDecode;

    /// The full-size pixels, which the picture keeps once they are decoded.
    const CRaster* GetRaster() const;
    /// From the header while the pixels of a JPEG or PNG file are still to be decoded.
    CSize GetPictureSize() const;
    /// The pixels without those of the transparent colour.
    const CRaster* GetVisibleRaster() const;
    /// The visible pixels at full size, without keeping them when the picture does not hold them already.
    SharedRaster GetFullVisibleRaster() const;
    /// For a screen, the visible pixels reduced by the largest factor that keeps them at least as large as `needed`:
    /// the same pixels whether they come from the file at a reduced size or from the full-size pixels.
    const CRaster* GetShownRaster(CSize needed) const;
    /// Whether the pixels are still to be decoded from a JPEG or PNG file whose header gives an allowed size.
    bool CanDecodeReduced() const;
    /// The shown pixels at exactly that size, kept in `cache` when they had to be resampled.
    const CRaster* GetScaledRaster(CSize size, SharedRaster& cache) const;
    /// Decodes the bytes, no larger than `needed` when that is given, within what the pictures may still hold.
    SharedRaster DecodeHeld(CSize needed = {}) const;
    /// Whether the pixels come from a decoder program.
    bool IsDecodedInOwnProcess() const;
    /// True when a worker decodes the pixels, which it is given to here on the thread of the windows.
    bool StartBackgroundDecode() const;
    /// Takes what the worker has decoded.
    void TakeBackgroundDecode() const;
    /// Refused for want of room, the picture is not decoded again until the pictures hold few enough pixels.
    bool IsWaitingForRoom() const;
    /// What the transparent colour leaves of the pixels.
    SharedRaster LeaveOutTransparentColor(const CRaster& raster) const;
    /// Forgets everything that was made from the pixels as they were.
    void OnPixelsChanged();

    int m_nType = kImageBmp;
    Bytes m_encoded;
    /// Tells the bytes apart from any others that a picture has had; copies share it.
    std::uint64_t m_nBytesId = 0;
    COLORREF m_transColor = kWhite;
    bool m_bTransColorOn = false;

    mutable bool m_bDecodePending = false;
    mutable bool m_bHeaderRead = false;
    mutable bool m_bOverBudget = false;
    /// Refused for want of room: the least number of pixels that the picture is known to need.
    mutable std::int64_t m_nPixelsWanted = 0;
    /// The header's size while the pixels are still to be decoded; empty for a header that was not read or not good.
    mutable CSize m_headerSize;
    /// For a screen: decoded from the bytes at a reduced size while there are no full-size pixels, else the visible
    /// pixels shrunk by blocks; `m_nShownFactor` is the reduction.
    mutable SharedRaster m_pShown;
    mutable int m_nShownFactor = 0;
    // A raster never changes once it is here, so copies of a picture share them.
    mutable SharedRaster m_pRaster;
    mutable SharedRaster m_pVisible;
    mutable SharedRaster m_pReduced;
    mutable SharedRaster m_pCachedBitmap;
    /// Shared with the copies made while it runs, which all take its pixels.
    mutable std::shared_ptr<CBackgroundDecode> m_pDecode;
};
