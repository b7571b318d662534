#pragma once

#include "controls/TransparentButton.h"

#include <wx/bitmap.h>

#include <array>

/// A check box of the image search whose box is one of three pictures: off, on and disabled.
class CCheckImageButton : public CTransparentButton
{
public:
    CCheckImageButton(wxWindow* parent, const wxString& caption, const CRect& rect);

    /// The picture shown now: 0 off, 1 on, 2 disabled.
    int GetImageIndex() const;

private:
    void OnDraw(wxDC& dc) override;

    std::array<wxBitmap, 3> m_images;
};
