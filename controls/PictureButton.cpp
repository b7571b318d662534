#include "controls/PictureButton.h"

#include "platform/Canvas.h"

CPictureButton::CPictureButton(wxWindow* parent, const CRect& rect) : COwnerButton(parent, {}, rect) {}

void CPictureButton::SetPicture(const CCanvas* picture)
{
    m_pPicture = picture;
    Refresh(false);
    Update();
}

void CPictureButton::OnDraw(wxDC& dc)
{
    CDC face(dc);
    if (m_pPicture)
        face.BitBlt(GetBounds(), *m_pPicture);
    else
        COwnerButton::PaintFace(dc);
}
