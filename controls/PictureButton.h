#pragma once

#include "controls/OwnerButton.h"

class CCanvas;

/// A button whose whole face is a picture that its owner draws and keeps. A click sends wxEVT_BUTTON.
class CPictureButton : public COwnerButton
{
public:
    CPictureButton(wxWindow* parent, const CRect& rect);

    /// Shown until another is given; null shows nothing. Repaints at once.
    void SetPicture(const CCanvas* picture);

private:
    void OnDraw(wxDC& dc) override;

    const CCanvas* m_pPicture = nullptr;
};
