/*
 * Cuts a strip of artwork into bitmaps of equal width, left to right, and hands them out by index.
 * Until Create succeeds, the getters return an empty size, bitmap or icon.
 */
#include "platform/ImageList.h"

#include "platform/Resources.h"
#include "platform/WxConversions.h"

bool CImageList::Create(int bitmapId, CSize imageSize)
{
    m_arrImages.clear();
    wxImage strip = LoadImageResource(bitmapId);
    if (!strip.IsOk() || imageSize.cx <= 0 || imageSize.cy <= 0 || imageSize.cy > strip.GetHeight())
        return false;

    // A strip with an alpha channel is already transparent wherever it is magenta.
    if (!strip.HasAlpha())
    {
        // InitAlpha turns the mask into an alpha channel, so the mask colour must be set first.
        strip.SetMaskColour(RedOf(kMaskColor), GreenOf(kMaskColor), BlueOf(kMaskColor));
        strip.InitAlpha();
    }
    // The division drops an incomplete image at the right: a width of 100 holds six images of 16.
    for (int index = 0; index < strip.GetWidth() / imageSize.cx; ++index)
        m_arrImages.emplace_back(strip.GetSubImage(ToWx(CRect::At({index * imageSize.cx, 0}, imageSize))));
    return !m_arrImages.empty();
}

CSize CImageList::GetImageSize() const
{
    return m_arrImages.empty() ? CSize{} : FromWx(m_arrImages.front().GetSize());
}

wxBitmap CImageList::GetBitmap(int index) const
{
    return index >= 0 && index < GetImageCount() ? m_arrImages[index] : wxBitmap();
}

wxIcon CImageList::GetIcon(int index) const
{
    wxIcon icon;
    if (const wxBitmap bitmap = GetBitmap(index); bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}
