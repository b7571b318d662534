#pragma once

#include "controls/SkinDialog.h"

#include <wx/bitmap.h>

class COrvelleView;
class CSkinLabel;

/// Shows the sheets of the label as they will print, one at a time, drawn by the same code as the printed pages.
class CPrintPreviewDlg : public CSkinDialog
{
public:
    explicit CPrintPreviewDlg(COrvelleView& view);

    int GetSheetCount() const { return m_nSheetCount; }
    int GetSheet() const { return m_nSheet; }
    void ShowSheet(int sheet);
    const wxBitmap& GetPicture() const { return m_picture; }
    /// Label units per pixel of the picture.
    double GetScale() const { return m_fScale; }

private:
    void RenderSheet();

    COrvelleView& m_view;
    int m_nSheetCount = 3;
    int m_nSheet = 1;
    wxWindow* m_pPicture = nullptr;
    CSkinLabel* m_pPageLabel = nullptr;
    CTextureButton* m_pPrevious = nullptr;
    CTextureButton* m_pNext = nullptr;
    wxBitmap m_picture;
    double m_fScale = 1;
};
