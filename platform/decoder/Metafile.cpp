#include "platform/decoder/Decoders.h"

#include <emf2svg.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace
{
// A drawing has no pixels of its own, and it is stored as those made here: enough for 300 dpi across a disc or a cover.
constexpr double kLongSide = 1600;

bool IsEmf(ByteView file)
{
    constexpr std::size_t kSignatureOffset = 40;
    return file.size() > kSignatureOffset && AsText(file).substr(kSignatureOffset).starts_with(" EMF");
}

std::string EmfToSvg(ByteView file)
{
    std::string contents(AsText(file));
    generatorOptions options{};
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t length = 0;
    return emf2svg(contents.data(), contents.size(), &svg, &length, &options) && svg ? std::string(svg, length) : "";
}

DecodedPicture RenderSvg(const std::string& svg)
{
    // A document without an address of its own may refer to no other file, whatever a metafile's texts slip into it.
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), svg.size(), nullptr);
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, nullptr);
    double width = 0, height = 0;
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
        return {};

    const CSize size = FitMetafile(width, height);
    std::vector<Pixel> pixels(size.cx * size.cy);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            size.cx, size.cy, size.cx * sizeof(Pixel));
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, size.cx / width, size.cy / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle, context, &viewport, nullptr))
        return {};
    cairo_surface_finish(surface);
    return {size, std::move(pixels)};
}
} // namespace

CSize FitMetafile(double width, double height)
{
    if (!(width > 0 && height > 0 && std::isfinite(width + height)))
        return {};
    const double scale = kLongSide / std::max(width, height);
    const auto scaled = [scale](double side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {scaled(width), scaled(height)};
}

DecodedPicture DecodeMetafile(ByteView file)
{
    return RenderSvg(IsEmf(file) ? EmfToSvg(file) : WmfToSvg(file));
}
