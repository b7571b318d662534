#include "platform/ImageCodecs.h"

#include "platform/BlockShrinker.h"

#include <png.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace
{
// The library leaves by longjmp, so whatever needs a destructor is a member and not a local.
class CPngReader
{
public:
    CPngReader(ByteView bytes, std::int64_t pixelLimit)
        : m_input(bytes), m_nFileSize(bytes.size()),
          m_nPixelLimit(std::min(pixelLimit, GetPixelLimit(bytes.size(), kImagePng)))
    {
    }
    ~CPngReader() { png_destroy_read_struct(&m_pPng, &m_pInfo, nullptr); }

    /// The header's size, when it is allowed; empty otherwise.
    CSize ReadSize()
    {
        const CSize full = ReadClaimedSize();
        return IsImageSizeAllowed(full, m_nPixelLimit) ? full : CSize{};
    }

    /// The header's size, allowed or not; empty when the header cannot be read.
    CSize ReadClaimedSize()
    {
        if (!m_pInfo || setjmp(png_jmpbuf(m_pPng)))
            return {};
        return ReadHeader();
    }

    /// With a size for the header's, the picture is shrunk by blocks to no less than that: a plain picture as its rows
    /// are read, an interlaced one from its first passes. Neither is held at its full size.
    std::unique_ptr<CRaster> Read(const ReducedSize& atLeast = {}, CSize* fullSize = nullptr)
    {
        if (!m_pInfo)
            return nullptr;
        if (setjmp(png_jmpbuf(m_pPng)))
            return nullptr;
        const CSize full = ReadHeader();
        if (fullSize)
            *fullSize = full;
        // The limit is for the pixels held; a picture shrunk as it is read holds few, but its header is judged all
        // the same.
        if (!IsImageSizeAllowed(full, GetPixelLimit(m_nFileSize, kImagePng)))
            return nullptr;
        const int factor = atLeast ? CBlockShrinker::ChooseFactor(full, atLeast(full)) : 1;
        const bool interlaced = png_get_interlace_type(m_pPng, m_pInfo) == PNG_INTERLACE_ADAM7;
        SetUpTransforms(!(interlaced && factor > 1));
        if (factor > 1)
            return interlaced ? ReadFromPasses(full, factor) : ReadShrunk(full, factor);
        m_pRaster = CRaster::Create(full, m_nPixelLimit);
        if (!m_pRaster)
            return nullptr;
        ReadRows();
        ConvertPixels(m_pRaster->GetPixels());
        m_pRaster->DetectTransparency();
        return factor == 1 ? std::move(m_pRaster) : CBlockShrinker::Shrink(*m_pRaster, factor);
    }

private:
    /// Leaves by longjmp to the caller's setjmp when the header cannot be read.
    CSize ReadHeader()
    {
        png_set_read_fn(m_pPng, this, Supply);
        // Only the chunks that make up the pixels: compressed texts and profiles can unfold to gigabytes.
        png_set_keep_unknown_chunks(m_pPng, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(m_pPng, m_pInfo);
        return {static_cast<int>(png_get_image_width(m_pPng, m_pInfo)),
                static_cast<int>(png_get_image_height(m_pPng, m_pInfo))};
    }

    static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Ignore(png_structp, png_const_charp) {}

    static void Supply(png_structp png, png_bytep buffer, std::size_t count)
    {
        ByteView& input = static_cast<CPngReader*>(png_get_io_ptr(png))->m_input;
        if (count > input.size())
            png_error(png, "unexpected end of data");
        std::copy_n(input.data(), count, buffer);
        input = input.subspan(count);
    }

    // As red, green, blue and alpha bytes, whatever the file holds. Without the library's interlace handling, the
    // rows of an interlaced picture come as each pass holds them, only the pixels of that pass.
    void SetUpTransforms(bool deinterlace)
    {
        png_set_expand(m_pPng);
        png_set_scale_16(m_pPng);
        png_set_gray_to_rgb(m_pPng);
        png_set_add_alpha(m_pPng, kOpaque, PNG_FILLER_AFTER);
        if (deinterlace)
            m_nPasses = png_set_interlace_handling(m_pPng);
        png_read_update_info(m_pPng, m_pInfo);
    }

    void ReadRows()
    {
        for (int pass = 0; pass < m_nPasses; ++pass)
            for (int y = 0; y < m_pRaster->GetSize().cy; ++y)
                png_read_row(m_pPng, reinterpret_cast<png_bytep>(m_pRaster->GetRow(y).data()), nullptr);
    }

    std::unique_ptr<CRaster> ReadShrunk(CSize full, int factor)
    {
        m_pRaster = CRaster::Create(CBlockShrinker::GetShrunkSize(full, factor));
        if (!m_pRaster)
            return nullptr;
        m_row.resize(full.cx);
        m_shrinker.emplace(*m_pRaster, full, factor);
        for (int y = 0; y < full.cy; ++y)
        {
            png_read_row(m_pPng, reinterpret_cast<png_bytep>(m_row.data()), nullptr);
            ConvertPixels(m_row);
            m_shrinker->AddRow(m_row);
        }
        m_pRaster->DetectTransparency();
        return std::move(m_pRaster);
    }

    /// The first pass of an interlaced picture holds its pixels at multiples of 8, three passes those at multiples of
    /// 4, five those at multiples of 2. The grid read holds at most four of them for each pixel of the picture shrunk
    /// by the factor, or one in 64 of the full size, and is shrunk by blocks in turn.
    std::unique_ptr<CRaster> ReadFromPasses(CSize full, int factor)
    {
        // Where the pixels of each pass lie: the first column and row, and the steps between them.
        struct Pass
        {
            int x, y, dx, dy;
        };
        static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}};

        const int spacing = std::clamp(factor / 2, 2, 8);
        const int passes = spacing == 8 ? 1 : spacing == 4 ? 3 : 5;
        m_pRaster = CRaster::Create(CBlockShrinker::GetShrunkSize(full, spacing));
        if (!m_pRaster)
            return nullptr;
        // The library copies a row of the full width, whatever part of it the pass fills.
        m_row.resize(full.cx);
        for (const Pass& pass : std::span(kAdam7).first(passes))
        {
            // The library leaves out a pass that holds no pixel.
            const int columns = (full.cx + pass.dx - 1 - pass.x) / pass.dx;
            const int rows = (full.cy + pass.dy - 1 - pass.y) / pass.dy;
            if (columns == 0 || rows == 0)
                continue;
            const std::span<Pixel> read = std::span(m_row).first(columns);
            for (int row = 0; row < rows; ++row)
            {
                png_read_row(m_pPng, reinterpret_cast<png_bytep>(m_row.data()), nullptr);
                ConvertPixels(read);
                const std::span<Pixel> target = m_pRaster->GetRow((pass.y + row * pass.dy) / spacing);
                for (int column = 0; column < columns; ++column)
                    target[(pass.x + column * pass.dx) / spacing] = read[column];
            }
        }
        m_pRaster->DetectTransparency();
        return factor == spacing ? std::move(m_pRaster) : CBlockShrinker::Shrink(*m_pRaster, factor / spacing);
    }

    static void ConvertPixels(std::span<Pixel> pixels)
    {
        for (Pixel& pixel : pixels)
        {
            const auto* channel = reinterpret_cast<const std::uint8_t*>(&pixel);
            const unsigned alpha = channel[3];
            // Most pixels are opaque, and need no more than their bytes put in order.
            pixel = alpha == kOpaque
                        ? Pixel{kOpaque} << 24 | Pixel{channel[0]} << 16 | Pixel{channel[1]} << 8 | channel[2]
                        : MakePixel(MakeColor(channel[0], channel[1], channel[2]), alpha);
        }
    }

    ByteView m_input;
    std::size_t m_nFileSize;
    std::int64_t m_nPixelLimit;
    int m_nPasses = 1;
    png_structp m_pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop m_pInfo = png_create_info_struct(m_pPng);
    std::unique_ptr<CRaster> m_pRaster;
    std::vector<Pixel> m_row;
    std::optional<CBlockShrinker> m_shrinker;
};
} // namespace

std::unique_ptr<CRaster> DecodePng(ByteView bytes, std::int64_t pixelLimit)
{
    return CPngReader(bytes, pixelLimit).Read();
}

CSize ReadPngSize(ByteView bytes)
{
    return CPngReader(bytes, kMaxImagePixels).ReadSize();
}

CSize ReadPngClaimedSize(ByteView bytes)
{
    return CPngReader(bytes, kMaxImagePixels).ReadClaimedSize();
}

std::unique_ptr<CRaster> DecodePngReduced(ByteView bytes, const ReducedSize& atLeast, CSize& fullSize,
                                          std::int64_t pixelLimit)
{
    return CPngReader(bytes, pixelLimit).Read(atLeast, &fullSize);
}
