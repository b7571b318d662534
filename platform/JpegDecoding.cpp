#include "platform/ImageCodecs.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

unsigned ChooseJpegScale(CSize full, CSize atLeast)
{
    unsigned scale = 1;
    for (const unsigned denominator : {2U, 4U, 8U})
    {
        const auto reduced = [denominator](int side) {
            return (static_cast<unsigned>(side) + denominator - 1) / denominator;
        };
        if (atLeast.cx <= 0 || atLeast.cy <= 0 || reduced(full.cx) < static_cast<unsigned>(atLeast.cx) ||
            reduced(full.cy) < static_cast<unsigned>(atLeast.cy))
            break;
        scale = denominator;
    }
    return scale;
}

namespace
{
// Each scan of a progressive picture is a pass over all its pixels and needs only a few bytes. Real files have ten.
constexpr int kMaxScans = 100;

// The library leaves by longjmp, so whatever needs a destructor is a member and not a local.
class CJpegReader
{
public:
    CJpegReader()
    {
        m_info.err = jpeg_std_error(&m_errors);
        m_info.client_data = this;
        m_errors.error_exit = Fail;
        m_errors.output_message = [](j_common_ptr) {};
        m_progress.progress_monitor = [](j_common_ptr info) {
            if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
                Fail(info);
        };
    }
    ~CJpegReader() { jpeg_destroy_decompress(&m_info); }

    /// The header's size, when it is allowed; empty otherwise.
    CSize ReadSize(ByteView bytes)
    {
        const CSize full = ReadClaimedSize(bytes);
        return IsImageSizeAllowed(full, GetPixelLimit(bytes.size(), kImageJpeg)) ? full : CSize{};
    }

    /// The header's size, allowed or not; empty when the header cannot be read.
    CSize ReadClaimedSize(ByteView bytes)
    {
        if (setjmp(m_failure))
            return {};
        return ReadHeader(bytes);
    }

    /// With a size for the header's, the library leaves out as much detail as it can while the picture stays at
    /// least that large.
    std::unique_ptr<CRaster> Read(ByteView bytes, const ReducedSize& atLeast = {}, CSize* fullSize = nullptr,
                                  std::int64_t pixelLimit = kMaxImagePixels)
    {
        if (setjmp(m_failure))
            return nullptr;
        const CSize full = ReadHeader(bytes);
        if (fullSize)
            *fullSize = full;
        // The header's claim is judged before any pixel is decoded, whatever the scale.
        if (!IsImageSizeAllowed(full, std::min(pixelLimit, GetPixelLimit(bytes.size(), kImageJpeg))))
            return nullptr;
        m_info.scale_num = 1;
        m_info.scale_denom = atLeast ? ChooseJpegScale(full, atLeast(full)) : 1;
        jpeg_calc_output_dimensions(&m_info);
        m_pRaster = CRaster::Create({static_cast<int>(m_info.output_width), static_cast<int>(m_info.output_height)});
        if (m_pRaster)
            ReadRows();
        return std::move(m_pRaster);
    }

private:
    /// Leaves by longjmp to the caller's setjmp when the header cannot be read.
    CSize ReadHeader(ByteView bytes)
    {
        jpeg_create_decompress(&m_info);
        m_info.progress = &m_progress;
        jpeg_mem_src(&m_info, bytes.data(), bytes.size());
        jpeg_read_header(&m_info, TRUE);
        return {static_cast<int>(m_info.image_width), static_cast<int>(m_info.image_height)};
    }

    static void Fail(j_common_ptr info) { std::longjmp(static_cast<CJpegReader*>(info->client_data)->m_failure, 1); }

    void ReadRows()
    {
        const bool inks = m_info.out_color_space == JCS_CMYK;
        if (!inks)
            m_info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&m_info);
        for (int y = 0; y < m_pRaster->GetSize().cy; ++y)
        {
            auto* row = reinterpret_cast<JSAMPROW>(m_pRaster->GetRow(y).data());
            jpeg_read_scanlines(&m_info, &row, 1);
        }
        if (inks)
            ConvertInks();
    }

    // Cyan, magenta, yellow and black are stored inverted: 255 is no ink.
    void ConvertInks()
    {
        for (Pixel& pixel : m_pRaster->GetPixels())
        {
            const auto* ink = reinterpret_cast<const std::uint8_t*>(&pixel);
            pixel = Flattened(MakePixel(MakeColor(ink[0], ink[1], ink[2]), ink[3]), kBlack);
        }
    }

    jpeg_decompress_struct m_info{};
    jpeg_error_mgr m_errors{};
    jpeg_progress_mgr m_progress{};
    std::jmp_buf m_failure;
    std::unique_ptr<CRaster> m_pRaster;
};
} // namespace

std::unique_ptr<CRaster> DecodeJpeg(ByteView bytes)
{
    return CJpegReader().Read(bytes);
}

std::unique_ptr<CRaster> DecodeJpegReduced(ByteView bytes, const ReducedSize& atLeast, CSize& fullSize,
                                           std::int64_t pixelLimit)
{
    return CJpegReader().Read(bytes, atLeast, &fullSize, pixelLimit);
}

CSize ReadJpegSize(ByteView bytes)
{
    return CJpegReader().ReadSize(bytes);
}

CSize ReadJpegClaimedSize(ByteView bytes)
{
    return CJpegReader().ReadClaimedSize(bytes);
}
