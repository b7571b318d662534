#include "controls/TextureButton.h"

#include "controls/ButtonTexture.h"
#include "platform/WxConversions.h"

#include <wx/dc.h>

wxBitmap ToBitmap(const CPaletteDib& dib)
{
    wxImage image(dib.GetSize().cx, dib.GetSize().cy);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const COLORREF color = dib.GetColor({x, y});
            image.SetRGB(x, y, RedOf(color), GreenOf(color), BlueOf(color));
        }
    return image;
}

void CTextureButton::PaintFace(wxDC& dc)
{
    if (GetBounds().IsEmpty())
        return;
    if (!m_face.IsOk() || m_face.GetSize() != GetClientSize())
    {
        // It runs on from button to button, so that no two have the same grain.
        static NoiseGenerator generator;
        const CButtonTexture texture = BuildTexture(GetBounds().Size(), generator);
        m_face = ToBitmap(texture.face);
        m_hotFace = ToBitmap(texture.hotFace);
    }

    // The sunken border covers the edge that a pressed face leaves bare.
    const int shift = IsHot() && IsPressed() ? 1 : 0;
    dc.DrawBitmap(IsHot() ? m_hotFace : m_face, shift, shift);
}
