#include "gallery/ImagesBar.h"

#include "app/OrvelleApp.h"

namespace
{
// The room around the cells: for the header, the scroll bar and the edges.
constexpr CSize kDockedExtra{41, 40};
constexpr CSize kFloatingExtra{26, 62};
constexpr int kFloatingRows = 3;
constexpr int kSmallestWidth = 21;

wxSize GetSizeForRows(int rows, CSize extra)
{
    return {GetApp().m_nThumbWidth + extra.cx, rows * GetApp().m_nThumbHeight + extra.cy};
}
} // namespace

CImagesBar::CImagesBar(wxWindow& frame) : CTiledBar(frame, IDW_IMAGES_BAR, GetDockedSize()) {}

wxSize CImagesBar::GetDockedSize()
{
    return GetSizeForRows(1, kDockedExtra);
}

wxSize CImagesBar::GetFloatingSize()
{
    return GetSizeForRows(kFloatingRows, kFloatingExtra);
}

wxSize CImagesBar::GetSmallestSize()
{
    return {kSmallestWidth, GetDockedSize().y};
}
