/*
 * Draws a check box from a picture and a caption. The constructor loads three pictures,
 * GetImageIndex picks one from the enabled and checked state, and OnDraw paints it over the
 * background.
 */
#include "controls/CheckImageButton.h"

#include "controls/SkinStatics.h"
#include "platform/CatchAll.h"
#include "platform/DC.h"
#include "platform/Resources.h"
#include "res/ResourceIds.h"

#include <wx/dc.h>

namespace
{
/// Where the caption begins, right of the pictures.
constexpr int kCaptionBesidePicture = 18;
constexpr int kImageHeight = 12;
} // namespace

CCheckImageButton::CCheckImageButton(wxWindow* parent, const wxString& caption, const CRect& rect)
    : CTransparentButton(parent, caption, rect, EKind::CheckBox, 0, kCaptionBesidePicture)
{
    CatchAll(EError::CheckImageCreate, [&] {
        // The order has to match the numbers that GetImageIndex returns.
        constexpr int ids[] = {IDB_CHECK_UNCHECKED, IDB_CHECK_CHECKED, IDB_CHECK_DISABLED};
        for (size_t i = 0; i < m_images.size(); ++i)
        {
            wxImage image = LoadImageResource(ids[i]);
            // A picture that fails to load leaves its bitmap invalid; OnDraw then skips it and
            // still paints the caption.
            if (!image.IsOk())
                continue;
            image.SetMaskColour(RedOf(kMaskColor), GreenOf(kMaskColor), BlueOf(kMaskColor));
            m_images[i] = wxBitmap(image);
        }
    });
}

int CCheckImageButton::GetImageIndex() const
{
    // Being disabled outweighs the check, so a checked box looks the same as an unchecked one
    // here.
    if (!IsEnabled())
        return 2;
    return GetCheck() ? 1 : 0;
}

void CCheckImageButton::OnDraw(wxDC& dc)
{
    CatchAll(EError::CheckImagePaint, [&] {
        TileUnder(*this, dc);
        if (const wxBitmap& image = m_images[GetImageIndex()]; image.IsOk())
            dc.DrawBitmap(image, 0, (GetClientSize().y - kImageHeight) / 2, true);
        PaintCaption(dc);
    });
}
