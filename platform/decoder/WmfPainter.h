#pragma once

#include "platform/decoder/MetafilePage.h"

#include <libwmf/api.h>
#include <libwmf/ipa.h>

/// Draws what libwmf reads from a Windows metafile. The library's own outputs will not do: one loses fills, the other
/// makes them half transparent, rounds colours to named ones and misplaces bitmaps.
class CWmfPainter
{
public:
    /// `frame` is the part of the library's coordinates that fills the page; the width and height are its proportions.
    CWmfPainter(wmfAPI* api, const wmfD_Rect& frame, double width, double height);

    DecodedPicture Finish() { return m_page.Finish(); }

    void DrawPixel(wmfDrawPixel_t& pixel);
    void DrawLine(wmfDrawLine_t& line);
    void DrawPolyline(wmfPolyLine_t& line);
    void DrawPolygon(wmfPolyLine_t& polygon);
    void DrawPolygons(wmfPolyPoly_t& polygons);
    void DrawRectangle(wmfDrawRectangle_t& rectangle);
    void DrawEllipse(wmfDrawArc_t& ellipse);
    void DrawArc(wmfDrawArc_t& arc);
    void DrawChord(wmfDrawArc_t& arc);
    void DrawPie(wmfDrawArc_t& arc);
    void DrawPattern(wmfROP_Draw_t& area);
    void DrawBitmap(wmfBMP_Draw_t& bitmap);
    void DrawText(wmfDrawText_t& text);
    void PaintRegion(wmfPolyRectangle_t& region);
    void SetClip(wmfPolyRectangle_t& region);

    /// The width of a text at size 1.
    static double MeasureText(const wmfFont& font, const char* text);
    /// How many of the library's horizontal units are as long as a vertical one.
    double GetUnitRatio() const { return m_scaleY / m_scaleX; }

private:
    void AddPoints(const wmfD_Coord* points, int count);
    void AddRectangle(wmfD_Coord from, wmfD_Coord to);
    void AddRegion(const wmfPolyRectangle_t& region);
    void AddArc(wmfD_Coord from, wmfD_Coord to, double startAngle, double endAngle);
    void AddArc(const wmfDrawArc_t& arc);

    void SetColor(wmfRGB color);
    DecodedPicture ReadBitmap(wmfBMP& bitmap) const;
    void FillWithTile(DecodedPicture tile);
    /// Leaves the path in place.
    void Fill(const wmfDC& dc);
    void Stroke(const wmfDC& dc);
    void CloseFillAndStroke(const wmfDC& dc);

    wmfAPI* m_pApi;
    CMetafilePage m_page;
    cairo_t* m_pContext = m_page.GetContext();
    // Pixels for each unit of the library's coordinates.
    double m_scaleX;
    double m_scaleY;
};
