#include "platform/decoder/MetafilePage.h"

#include <emf2svg.h>
#include <librsvg/rsvg.h>

#include <string>

namespace
{
RsvgHandle* ConvertToSvg(ByteView file)
{
    std::string contents(AsText(file));
    generatorOptions options{};
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t length = 0;
    if (!emf2svg(contents.data(), contents.size(), &svg, &length, &options) || !svg)
        return nullptr;

    // A document without an address of its own may refer to no other file, whatever a metafile's texts slip into it.
    GInputStream* stream = g_memory_input_stream_new_from_data(svg, length, nullptr);
    return rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, nullptr);
}
} // namespace

bool IsEmf(ByteView file)
{
    constexpr std::size_t kSignatureOffset = 40;
    return file.size() > kSignatureOffset && AsText(file).substr(kSignatureOffset).starts_with(" EMF");
}

DecodedPicture DecodeEmf(ByteView file)
{
    RsvgHandle* svg = ConvertToSvg(file);
    RsvgRectangle bounds{};
    if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg, &bounds.width, &bounds.height))
        return {};

    CMetafilePage page(bounds.width, bounds.height);
    cairo_scale(page.GetContext(), page.GetSize().cx / bounds.width, page.GetSize().cy / bounds.height);
    return rsvg_handle_render_document(svg, page.GetContext(), &bounds, nullptr) ? page.Finish() : DecodedPicture();
}
