#include "platform/decoder/MetafilePage.h"

#include <emf2svg.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <regex>
#include <string>

namespace
{
// The text layout counts a font's size in 1024ths in 32 bits; beyond that the SVG renderer ends the program.
constexpr double kLargestFontSize = 1'000'000;

/// The same document with no font larger than the text layout can hold.
std::string LimitFontSizes(std::string_view svg)
{
    static const std::regex fontSize(R"re(font-size="([^"]*)")re");
    std::string limited;
    auto copied = svg.cbegin();
    for (std::cregex_iterator match(svg.begin(), svg.end(), fontSize), end; match != end; ++match)
    {
        limited.append(copied, (*match)[0].first);
        const double size = std::strtod((*match)[1].str().c_str(), nullptr);
        if (std::isfinite(size) && size <= kLargestFontSize)
            limited += (*match)[0].str();
        else
            limited += "font-size=\"" + std::to_string(std::isfinite(size) ? kLargestFontSize : 0) + "\"";
        copied = (*match)[0].second;
    }
    return limited.append(copied, svg.cend());
}

RsvgHandle* ConvertToSvg(ByteView file)
{
    std::string contents(AsText(file));
    generatorOptions options{};
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t length = 0;
    if (!emf2svg(contents.data(), contents.size(), &svg, &length, &options) || !svg)
        return nullptr;

    const std::string document = LimitFontSizes({svg, length});
    // A document without an address of its own may refer to no other file, whatever a metafile's texts slip into it.
    GInputStream* stream = g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr);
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
