/*
 * Draws the fills and pictures of label objects on the screen or a printer, and copes with
 * pictures that are still being decoded. On screen such a picture is shown as a dotted frame and a
 * timer is started; its tick draws the sections again once further decodes have ended. Printing
 * waits for the decode instead. Fills get their area from GetFillRect, which adds the bleed.
 */
#include "canvas/OrvelleView.h"

#include "app/OrvelleApp.h"
#include "platform/CatchAll.h"
#include "platform/Image.h"

#include <utility>

namespace
{
/// Where a picture is still to come.
constexpr CPen kPendingPicturePen{0x808080, EPenStyle::Dot};
} // namespace

void COrvelleView::DrawCoverObject(const CRichChild& object, CDC* printer, CPoint offset, ERenderMode mode)
{
    CatchAll(EError::DrawCoverObject, [&] {
        if (!object.HasFill() && !object.IsImage())
            return;
        const CRichChild* section = FindObject(object.m_strSection);
        CDC* dc = printer ? printer : GetContentCanvas(object.m_strSection);
        if (!section || !dc || IsOnHiddenInside(object))
            return;

        // A printer gets label units moved by the offset. On screen each section has its own
        // canvas, so the rectangle is taken relative to the section: an object at pixel 130 in a
        // section at 100 is drawn at 30.
        const CRect rect = printer ? object.GetBoundingRect().Moved(offset)
                                   : GetObjectRect(object).Moved(-GetObjectRect(*section).TopLeft());
        if (rect.IsEmpty())
            return;

        if (object.HasFill())
        {
            // An empty color slot leaves the area unpainted.
            if (const CColorSlot color = object.GetFillColor())
                dc->FillRect(GetFillRect(object, rect, printer != nullptr), *color);
        }
        else if (CxImage* picture = object.m_pPicture.get())
        {
            // A sheet on paper or in the print dialog is drawn once, so it has to have its pictures.
            if (printer)
                picture->WaitForDecode();
            else if (picture->IsDecodePending())
            {
                dc->DrawFrame(rect, kPendingPicturePen);
                return WaitForPictures();
            }
            const bool valid = picture->IsValid();
            if (valid && (printer || mode == RS_DRAW_PREVIEW))
                picture->Draw2(*dc, rect);
            else if (valid)
                picture->DrawCached(*dc, rect);
            if (picture->IsOverBudget())
                TellOfPicturesLeftOut();
        }
    });
}

void COrvelleView::WaitForPictures()
{
    // A running timer is left alone, so all the pending pictures of one drawing share it.
    if (!m_timerPictures.IsRunning())
        m_timerPictures.Start(kPicturesMilliseconds);
}

void COrvelleView::OnPicturesTick()
{
    const std::uint64_t ended = CxImage::CountDecodesEnded();
    if (ended == m_nDecodesSeen)
        return;
    // Stored as read before the drawing, so a decode that ends during it still shows as a
    // difference at the next tick.
    m_nDecodesSeen = ended;
    // Drawn again, a section whose pictures are still to come starts the timer again.
    m_timerPictures.Stop();
    RenderSections(RS_CLEAR_SCREEN);
    RenderSections(RS_DRAW_SCREEN);
    Refresh(false);
}

void COrvelleView::StartPictureDecodes() const
{
    for (const auto& object : m_arrObjects)
        if (object->m_pPicture)
            object->m_pPicture->IsDecodePending();
}

void COrvelleView::TellOfPicturesLeftOut()
{
    // The flag is set before the message is queued, so several pictures over the budget in one
    // drawing give one message.
    if (std::exchange(m_bToldOfPicturesLeftOut, true))
        return;
    // Not while painting or printing: the message box would paint the view again.
    CallAfter([] {
        GetApp().ShowMessage("Some pictures of this label are too large to be shown or printed together. They stay in "
                             "the label and are saved with it.",
                             kMessageWarning);
    });
}

// Takes away what other panels fill and adds the bleed on the edges that will be cut.
CRect COrvelleView::GetFillRect(const CRichChild& object, CRect rect, bool printing) const
{
    // Bleeds and tab widths are in label units, which printing uses directly and the screen needs
    // in pixels.
    const auto scaled = [&](int length) { return printing ? length : LabelSizeToPixels({length, 0}, true, false).x; };
    const int front = scaled(m_printOptions.frontBleed);
    const int back = scaled(m_printOptions.backBleed);
    // Top and bottom always get the bleed; the caller gives the sides, since an edge that meets
    // another panel must not run into it.
    const auto bleed = [&rect](int by, int left, int right) {
        return CRect{left, rect.top - by, right, rect.bottom + by};
    };

    const std::string& name = object.m_strName;
    // With a rectangle from 0 to 2400 and a bleed of 30, a folded front fills 1200 to 2430, its
    // right half, and an unfolded one -30 to 2430.
    if (name == Side::Front)
        return bleed(front, object.m_nFolded ? rect.left + rect.Width() / 2 : rect.left - front, rect.right + front);
    if (name == ObjectName::FrontInside)
        return bleed(front, rect.left - front, rect.right);
    // The strips at both sides are left to the tabs, which bleed outwards themselves.
    if (name == Side::Back)
        return bleed(back, rect.left + scaled(object.m_nTabWidth), rect.right - scaled(object.m_nTabWidth));
    if (name == ObjectName::LeftTab)
        return bleed(back, rect.left - back, rect.right);
    if (name == ObjectName::RightTab)
        return bleed(back, rect.left, rect.right + back);
    // A disc grows on all sides; any other object keeps its rectangle.
    return object.IsOnDiscPage() ? rect.Inflated(scaled(m_printOptions.discBleed)) : rect;
}

void COrvelleView::PaintCenteredPicture(CDC& dc, const CRect& rect)
{
    CatchAll(EError::PaintCenteredPicture, [&] {
        // Only the size of the rectangle counts, so the result is relative to the origin of dc: a
        // picture 20 wide in a width of 100 starts at 50 - 10 + 1 = 41.
        m_gripPicture->Draw2(dc, CPoint{rect.Width() / 2 - m_gripPicture->GetWidth() / 2 + 1,
                                        rect.Height() / 2 - m_gripPicture->GetHeight() / 2});
    });
}
