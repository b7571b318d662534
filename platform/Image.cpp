#include "platform/Image.h"

#include "platform/Canvas.h"
#include "platform/Dib.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "res/Artwork.h"

#include <wx/image.h>

#include <utility>

namespace
{
std::unique_ptr<CRaster> DecodeRaster(ByteView bytes, int format)
{
    if (bytes.empty() || format < 0 || format >= kImageFormatCount)
        return nullptr;
    if (format == kImageJpeg)
        return DecodeJpeg(bytes);
    if (format == kImagePng)
        return DecodePng(bytes);
    return DecodeInOwnProcess(bytes, format);
}

std::unique_ptr<CRaster> Flatten(const CRaster& raster, COLORREF background)
{
    return raster.Transformed([background](Pixel pixel) { return Flattened(pixel, background); });
}
} // namespace

CxImage::CxImage(ByteView bytes, int format)
{
    Decode(bytes, format);
}

CxImage::CxImage(const std::filesystem::path& path, int format) : m_nType(format)
{
    if (format == kImageUnknown)
        return;
    m_encoded = ReadWholeFile(path).value_or(Bytes());
    m_pRaster = DecodeRaster(m_encoded, format);
}

bool CxImage::Decode(ByteView bytes, int format)
{
    CxImage decoded(format);
    decoded.SetEncodedData({bytes.begin(), bytes.end()});
    *this = std::move(decoded);
    return IsValid();
}

bool CxImage::Encode(Bytes& bytes, int format) const
{
    const CRaster* raster = GetVisibleRaster();
    bytes = raster ? EncodeRaster(*raster, format) : Bytes();
    return !bytes.empty();
}

bool CxImage::LoadResource(int id)
{
    return Decode(GetArtwork(id), kImagePng);
}

bool CxImage::CreateFromHANDLE(ByteView dib)
{
    Destroy();
    m_pRaster = DecodeRaster(DibToBmpFile(dib), kImageBmp);
    return IsValid();
}

bool CxImage::CreateFromHBITMAP(const CCanvas& canvas)
{
    Destroy();
    auto raster = CRaster::Create(canvas.GetSize());
    const wxImage image = canvas.ToImage();
    if (!raster || !image.IsOk())
        return false;
    const unsigned char* rgb = image.GetData();
    for (Pixel& pixel : raster->GetPixels())
    {
        pixel = MakePixel(MakeColor(rgb[0], rgb[1], rgb[2]));
        rgb += 3;
    }
    m_pRaster = std::move(raster);
    return true;
}

Bytes CxImage::GetDIB() const
{
    const CRaster* raster = GetVisibleRaster();
    return raster ? MakeDib(*raster) : Bytes();
}

std::size_t CxImage::GetSize() const
{
    return IsValid() ? GetDibSize(m_pRaster->GetSize()) : 0;
}

void CxImage::SetEncodedData(Bytes bytes)
{
    m_encoded = std::move(bytes);
    m_bDecodePending = !m_pRaster;
}

int CxImage::GetWidth() const
{
    return IsValid() ? m_pRaster->GetSize().cx : 0;
}

int CxImage::GetHeight() const
{
    return IsValid() ? m_pRaster->GetSize().cy : 0;
}

COLORREF CxImage::GetPixelColor(int x, int y) const
{
    return CRect{0, 0, GetWidth(), GetHeight()}.Contains({x, y}) ? ColorOf(m_pRaster->GetRow(y)[x]) : kBlack;
}

bool CxImage::IsTransparent() const
{
    return IsValid() && (m_bTransColorOn || m_pRaster->GetTransparency() != ETransparency::None);
}

void CxImage::SetTransColor(COLORREF color)
{
    m_transColor = color;
    SetTransIndex(0);
}

void CxImage::SetTransIndex(int index)
{
    const bool wasOn = std::exchange(m_bTransColorOn, index >= 0);
    if ((wasOn || m_bTransColorOn) && IsValid())
        OnPixelsChanged();
}

bool CxImage::AlphaIsValid() const
{
    return IsValid() && m_pRaster->GetTransparency() == ETransparency::Alpha;
}

void CxImage::AlphaStrip()
{
    if (auto flat = AlphaIsValid() ? Flatten(*m_pRaster, m_transColor) : nullptr)
    {
        m_pRaster = std::move(flat);
        OnPixelsChanged();
    }
}

CxImage CxImage::Resample2(int width, int height) const
{
    CxImage result(m_nType);
    if (const CRaster* raster = GetVisibleRaster())
        result.m_pRaster = raster->Resampled({width, height});
    return result;
}

const CRaster* CxImage::GetRaster() const
{
    if (std::exchange(m_bDecodePending, false))
        m_pRaster = DecodeRaster(m_encoded, m_nType);
    return m_pRaster.get();
}

const CRaster* CxImage::GetVisibleRaster() const
{
    if (!IsValid() || !m_bTransColorOn)
        return m_pRaster.get();
    if (!m_pVisible)
        m_pVisible = m_pRaster->Transformed(
            [leftOut = MakePixel(m_transColor)](Pixel pixel) { return pixel == leftOut ? 0 : pixel; });
    return m_pVisible.get();
}

void CxImage::OnPixelsChanged()
{
    m_encoded = Bytes();
    m_pVisible = m_pReduced = m_pCachedBitmap = nullptr;
}
