#include "platform/ImageCodecs.h"

#include <png.h>

namespace
{
// The library leaves by longjmp, so whatever needs a destructor is a member and not a local.
class CPngReader
{
public:
    CPngReader(ByteView bytes, std::int64_t pixelLimit)
        : m_input(bytes), m_nPixelLimit(std::min(pixelLimit, GetPixelLimit(bytes.size(), kImagePng)))
    {
    }
    ~CPngReader() { png_destroy_read_struct(&m_pPng, &m_pInfo, nullptr); }

    std::unique_ptr<CRaster> Read()
    {
        if (!m_pInfo)
            return nullptr;
        if (setjmp(png_jmpbuf(m_pPng)))
            return nullptr;
        png_set_read_fn(m_pPng, this, Supply);
        // Only the chunks that make up the pixels: compressed texts and profiles can unfold to gigabytes.
        png_set_keep_unknown_chunks(m_pPng, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(m_pPng, m_pInfo);
        m_pRaster = CRaster::Create({static_cast<int>(png_get_image_width(m_pPng, m_pInfo)),
                                     static_cast<int>(png_get_image_height(m_pPng, m_pInfo))},
                                    m_nPixelLimit);
        if (!m_pRaster)
            return nullptr;
        ReadRows();
        ConvertPixels();
        return std::move(m_pRaster);
    }

private:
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

    // As red, green, blue and alpha bytes, whatever the file holds.
    void ReadRows()
    {
        png_set_expand(m_pPng);
        png_set_scale_16(m_pPng);
        png_set_gray_to_rgb(m_pPng);
        png_set_add_alpha(m_pPng, kOpaque, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(m_pPng);
        png_read_update_info(m_pPng, m_pInfo);
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < m_pRaster->GetSize().cy; ++y)
                png_read_row(m_pPng, reinterpret_cast<png_bytep>(m_pRaster->GetRow(y).data()), nullptr);
    }

    void ConvertPixels()
    {
        for (Pixel& pixel : m_pRaster->GetPixels())
        {
            const auto* channel = reinterpret_cast<const std::uint8_t*>(&pixel);
            pixel = MakePixel(MakeColor(channel[0], channel[1], channel[2]), channel[3]);
        }
        m_pRaster->DetectTransparency();
    }

    ByteView m_input;
    std::int64_t m_nPixelLimit;
    png_structp m_pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop m_pInfo = png_create_info_struct(m_pPng);
    std::unique_ptr<CRaster> m_pRaster;
};
} // namespace

std::unique_ptr<CRaster> DecodePng(ByteView bytes, std::int64_t pixelLimit)
{
    return CPngReader(bytes, pixelLimit).Read();
}
