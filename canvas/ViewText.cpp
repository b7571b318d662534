/*
 * Draws a text object into its section's canvas for the screen, or straight to a printer.
 * RenderTextObject makes sure that the object has a layout, which both ways share, and then lets
 * DrawTextOnCanvas or PrintText choose the clip, the origin and the scale for DrawTextLayout.
 */
#include "canvas/OrvelleView.h"

#include "canvas/TextDrawing.h"
#include "canvas/TextLayout.h"
#include "platform/CatchAll.h"
#include "platform/FontMeasurer.h"

void COrvelleView::RenderTextObject(CRichChild& object, CDC* printer, CPoint offset, ERenderMode mode)
{
    const auto render = [&](int& step) {
        const CRichChild* section = object.HasText() ? FindObject(object.m_strSection) : nullptr;
        if (!section || IsOnHiddenInside(object))
            return;

        // The step is set before each stage begins, so that it tells which one was under way if an
        // exception is thrown.
        step = TextStep::Rectangles;
        const CRect sectionRect = GetObjectRect(*section);
        // The canvas starts at the section's corner: an object at 150,80 in a section at 100,50
        // gets its box at 50,30.
        const CRect box = GetObjectRect(object).Moved(-sectionRect.TopLeft());

        step = TextStep::Canvas;
        CCanvas* canvas = GetContentCanvas(object.m_strSection);
        if (sectionRect.IsEmpty() || !canvas)
            return;

        step = TextStep::Layout;
        // A layout is kept until m_arrCellRects is emptied, so a change that affects it must empty
        // them. The measurer is given the screen's vertical dots per inch, since m_fUnitsPerPixelY
        // is kUnitsPerInch divided by them.
        if (object.m_arrCellRects.empty())
            LayoutTextObject(object, *section, *this, CFontMeasurer(kUnitsPerInch / m_fUnitsPerPixelY));

        if (printer)
            return PrintText(object, *section, *printer, offset, step);
        DrawTextOnCanvas(object, box, *canvas, step);
        if (m_bShowGuides && mode != RS_DRAW_PREVIEW)
            DrawXorFrame(*canvas, box);
    };
    CatchAllSteps(EError::RenderTextObject, render, kTextStepSeparator);
}

void COrvelleView::DrawTextOnCanvas(const CRichChild& object, const CRect& box, CDC& canvas, int& step) const
{
    const CDC::CSavedState saved(canvas);
    canvas.IntersectClip(box);
    const double zoom = GetZoomFactor();
    DrawTextLayout(canvas, object, {zoom, zoom, zoom * kUnitsPerInch / m_fUnitsPerPixelY}, step);
}

void COrvelleView::PrintText(const CRichChild& object, const CRichChild& section, CDC& printer, CPoint offset,
                             int& step) const
{
    const CDC::CSavedState saved(printer);
    // The clip must come before the origin is moved: the bounding rectangle is in label units from
    // the page's corner, while the layout is drawn relative to the section.
    printer.IntersectClip(object.GetBoundingRect().Moved(offset));
    printer.MoveOrigin(section.GetBoundingRect().TopLeft() + offset);
    DrawTextLayout(printer, object, {m_fUnitsPerPixelX, m_fUnitsPerPixelY, kUnitsPerInch}, step);
}

void COrvelleView::DrawXorFrame(CDC& dc, const CRect& rect)
{
    CatchAll(EError::DrawXorFrame, [&] {
        if (rect.IsEmpty())
            return;
        const CRect outer = rect.Inflated(1);
        // The strips must not overlap, as a pixel inverted twice gets its old colour back. For
        // 10,10,50,30 the top strip runs from 9 to 51 and the left one only from 10 to 30, leaving
        // the corners to the horizontal strips.
        dc.InvertRect({outer.left, outer.top, outer.right, rect.top});
        dc.InvertRect({outer.left, rect.bottom, outer.right, outer.bottom});
        dc.InvertRect({outer.left, rect.top, rect.left, rect.bottom});
        dc.InvertRect({rect.right, rect.top, outer.right, rect.bottom});
    });
}
