#pragma once

#include "controls/OwnerButton.h"

class CPaletteDib;

/// The colours of a palette bitmap, as a bitmap that can be drawn.
wxBitmap ToBitmap(const CPaletteDib& dib);

/// The button of the dialogs: its face is a grey texture, made to its size, that lights up under the mouse.
class CTextureButton : public COwnerButton
{
public:
    using COwnerButton::COwnerButton;

private:
    void PaintFace(wxDC& dc) override;

    wxBitmap m_face;
    wxBitmap m_hotFace;
};
