#include "platform/decoder/Decoders.h"

#include <cairo.h>
#include <glib.h>
#include <libwmf/api.h>
#include <libwmf/ipa.h>
#include <libwmf/svg.h>

#include <sstream>

// libwmf draws the shapes and the bitmaps. The text is ours: the library's own needs PostScript fonts that a machine
// need not have, and it copies the characters into the document as they are.

namespace
{
constexpr int kSemiBold = 600;

std::string ToUtf8(const char* ansi)
{
    std::string text;
    for (const char byte : std::string_view(ansi ? ansi : ""))
    {
        // One at a time, so that a byte without a meaning costs only itself.
        const char* character = g_convert(&byte, 1, "UTF-8", "WINDOWS-1252", nullptr, nullptr, nullptr);
        text += character && !g_ascii_iscntrl(byte) ? character : " ";
    }
    return text;
}

std::string ToXml(const char* ansi)
{
    return g_markup_escape_text(ToUtf8(ansi).c_str(), -1);
}

/// The width of a text at size 1.
float MeasureText(wmfAPI*, wmfFont* font, char* text)
{
    // Large enough for the rounding to whole pixels not to matter.
    constexpr double kSize = 1000;
    static cairo_t* const context = cairo_create(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    cairo_select_font_face(context, ToUtf8(font->lfFaceName).c_str(),
                           font->lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font->lfWeight >= kSemiBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, kSize);
    cairo_text_extents_t extents;
    cairo_text_extents(context, ToUtf8(text).c_str(), &extents);
    return static_cast<float>(extents.x_advance / kSize);
}

void DrawText(wmfAPI* api, wmfDrawText_t* text)
{
    const wmf_svg_t& device = *WMF_SVG_GetData(api);
    const wmfFont& font = *text->dc->font;
    const wmfRGB color = text->dc->textcolor;
    const wmfD_Rect& bounds = device.bbox;

    std::ostringstream svg;
    svg << "<text xml:space='preserve' transform='scale(" << device.width / (bounds.BR.x - bounds.TL.x) << ' '
        << device.height / (bounds.BR.y - bounds.TL.y) << ") translate(" << text->pt.x - bounds.TL.x << ' '
        << text->pt.y - bounds.TL.y << ") rotate(" << -font.lfEscapement / 10.0 << ") scale(" << text->font_ratio
        << " 1)' font-size='" << text->font_height << "' font-family='&quot;" << ToXml(font.lfFaceName)
        << "&quot;' font-weight='" << (font.lfWeight >= kSemiBold ? "bold" : "normal") << "' font-style='"
        << (font.lfItalic ? "italic" : "normal") << "' text-decoration='" << (font.lfUnderline ? "underline " : "")
        << (font.lfStrikeOut ? "line-through" : "") << "' fill='rgb(" << +color.r << ',' << +color.g << ',' << +color.b
        << ")'>" << ToXml(text->str) << "</text>\n";
    device.out->sputs(svg.str().data(), device.out->context);
}

wmfAPI* CreatePlayer()
{
    static wmfFontData fonts{[](wmfAPI*, wmfFont*) {}, MeasureText, nullptr};
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None)
        return nullptr;
    api->font_data = &fonts;
    static_cast<wmfFunctionReference*>(api->function_reference)->draw_text = DrawText;
    return api;
}

void PrepareDevice(wmfAPI* api, const wmfD_Rect& bounds, float width, float height)
{
    wmf_svg_t& device = *WMF_SVG_GetData(api);
    device.out = wmf_stream_create(api, nullptr);
    device.bbox = bounds;
    const CSize size = FitMetafile(width, height);
    device.width = size.cx;
    device.height = size.cy;
    device.flags |= WMF_SVG_INLINE_IMAGES;
}
} // namespace

std::string WmfToSvg(ByteView file)
{
    Bytes contents(file.begin(), file.end());
    wmfAPI* api = CreatePlayer();
    wmfD_Rect bounds{};
    float width = 0, height = 0;
    if (!api || wmf_mem_open(api, contents.data(), std::ssize(contents)) != wmf_E_None ||
        wmf_scan(api, 0, &bounds) != wmf_E_None || wmf_size(api, &width, &height) != wmf_E_None)
        return {};

    PrepareDevice(api, bounds, width, height);
    if (wmf_play(api, 0, &bounds) != wmf_E_None)
        return {};
    char* svg = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api, WMF_SVG_GetData(api)->out, &svg, &length);
    return {svg, length};
}
