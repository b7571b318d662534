#pragma once

#include "controls/OwnerButton.h"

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
