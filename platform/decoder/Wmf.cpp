/*
 * Plays a metafile from memory through libwmf and returns what CWmfPainter has drawn. DecodeWmf
 * has the table of drawing calls filled, scans the file for its bounds and then plays it; the
 * calls find the painter through the Playback that user_data points to. The painter is made at the
 * first drawing call, when the window is known, so a file that draws nothing gives an empty
 * picture.
 */
#include "platform/decoder/WmfPainter.h"

#include <cmath>
#include <optional>

namespace
{
/// What the library's calls share.
struct Playback
{
    /// Around everything that is drawn.
    wmfD_Rect bounds{};
    // Empty until the first drawing call; MeasureText has to do without it until then.
    std::optional<CWmfPainter> painter;
};

// The library's own, which stays when a file names no window.
constexpr int kDefaultWindowSide = 1024;

// The picture is the window that the file has set up by the time it starts to draw.
void CreatePainter(wmfAPI* api, Playback& playback, const wmfDC& dc)
{
    const bool hasWindow = dc.Window.width != kDefaultWindowSide || dc.Window.height != kDefaultWindowSide;
    // A side can be negative where an axis is flipped. A window of 2000 by -1000 at 0.5 for each
    // unit gives a frame of 1000 by 500.
    const wmfD_Coord windowSize{static_cast<float>(std::abs(dc.Window.width * dc.pixel_width)),
                                static_cast<float>(std::abs(dc.Window.height * dc.pixel_height))};
    const wmfD_Rect frame = hasWindow ? wmfD_Rect{{0, 0}, windowSize} : playback.bounds;

    // The proportions come from the placeable header if it has an area, otherwise from the frame
    // counted in the file's units: 1000 wide at 0.5 for each unit makes 2000.
    const wmfPlaceableMetaHeader& header = api->PlaceableMetaHeader;
    if (hasWindow && api->File->placeable && header.Right != header.Left && header.Bottom != header.Top)
        playback.painter.emplace(api, frame, std::abs(header.Right - header.Left),
                                 std::abs(header.Bottom - header.Top));
    else
        playback.painter.emplace(api, frame, std::abs((frame.BR.x - frame.TL.x) / dc.pixel_width),
                                 std::abs((frame.BR.y - frame.TL.y) / dc.pixel_height));
}

template <auto Member, typename Request>
void Paint(wmfAPI* api, Request* request)
{
    Playback& playback = *static_cast<Playback*>(api->user_data);
    if (!playback.painter)
        CreatePainter(api, playback, *request->dc);
    (*playback.painter.*Member)(*request);
}

float MeasureText(wmfAPI* api, wmfFont* font, char* text)
{
    const auto& painter = static_cast<Playback*>(api->user_data)->painter;
    // Where a vertical unit is as long as two horizontal ones, a width of 3 becomes 6.
    return static_cast<float>(CWmfPainter::MeasureText(*font, text) * (painter ? painter->GetUnitRatio() : 1));
}

void ConnectPainter(wmfAPI* api)
{
    wmfFunctionReference& calls = *static_cast<wmfFunctionReference*>(api->function_reference);
    calls.draw_pixel = Paint<&CWmfPainter::DrawPixel>;
    calls.draw_line = Paint<&CWmfPainter::DrawLine>;
    calls.poly_line = Paint<&CWmfPainter::DrawPolyline>;
    calls.draw_polygon = Paint<&CWmfPainter::DrawPolygon>;
    calls.draw_polypolygon = Paint<&CWmfPainter::DrawPolygons>;
    calls.draw_rectangle = Paint<&CWmfPainter::DrawRectangle>;
    calls.draw_ellipse = Paint<&CWmfPainter::DrawEllipse>;
    calls.draw_arc = Paint<&CWmfPainter::DrawArc>;
    calls.draw_chord = Paint<&CWmfPainter::DrawChord>;
    calls.draw_pie = Paint<&CWmfPainter::DrawPie>;
    calls.rop_draw = Paint<&CWmfPainter::DrawPattern>;
    calls.bmp_draw = Paint<&CWmfPainter::DrawBitmap>;
    calls.draw_text = Paint<&CWmfPainter::DrawText>;
    calls.region_paint = Paint<&CWmfPainter::PaintRegion>;
    calls.region_clip = Paint<&CWmfPainter::SetClip>;
    calls.bmp_read = wmf_ipa_bmp_read;
    calls.bmp_free = wmf_ipa_bmp_free;
}
} // namespace

DecodedPicture DecodeWmf(ByteView file)
{
    wmfAPI_Options options{};
    // Called from within wmf_lite_create, before user_data is set, so ConnectPainter may do no
    // more than fill the table.
    options.function = ConnectPainter;
    wmfAPI* api = nullptr;
    if (wmf_lite_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None)
        return {};

    Playback playback;
    // The first callback maps no font, as the painter selects a face by its name whenever it draws
    // or measures.
    wmfFontData fonts{[](wmfAPI*, wmfFont*) {}, MeasureText, nullptr};
    api->user_data = &playback;
    api->font_data = &fonts;
    // libwmf takes a pointer to writable bytes, so it gets a copy, which must live until the play
    // has ended.
    Bytes contents(file.begin(), file.end());
    // The scan has to come first: CreatePainter falls back on the bounds that it finds.
    const bool played = wmf_mem_open(api, contents.data(), std::ssize(contents)) == wmf_E_None &&
                        wmf_scan(api, 0, &playback.bounds) == wmf_E_None &&
                        wmf_play(api, 0, &playback.bounds) == wmf_E_None;
    return played && playback.painter ? playback.painter->Finish() : DecodedPicture();
}
