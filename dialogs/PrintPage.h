#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class COrvelleView;
class CPrintTabCtrl;
class CTextureButton;
class wxChoice;

/// What the option pages of the print dialog share: the label paper, the border and bleed lists and the picture of
/// the sheet as it will print.
class CPrintPage : public wxPanel
{
public:
    /// "front", "back" or "disc".
    CPrintPage(CPrintTabCtrl& tabs, std::string kind);

    const std::string& GetKind() const { return m_strKind; }
    /// The index into the view's templates of the paper chosen in the list.
    int GetChosenTemplate() const;
    void SelectTemplate(int index);

    /// The page keeps the picture and the label units per pixel at which it was drawn.
    void SetPreviewBitmap(const wxBitmap& bitmap, double unitsPerPixel);
    void ClearPreviewBitmap();
    bool HasPreviewBitmap() const { return m_preview.IsOk(); }
    const wxBitmap& GetPreviewBitmap() const { return m_preview; }
    double GetPreviewScale() const { return m_fPreviewScale; }
    /// The picture's place on the page.
    wxRect GetPreviewRect() const;
    /// The room that a picture may take on the page, in pixels.
    int GetPreviewBox() const;

    wxChoice* GetPaperList() const { return m_pPaper; }
    wxChoice* GetBorderList() const { return m_pBorder; }
    wxChoice* GetBleedList() const { return m_pBleed; }
    CTextureButton* GetEditButton() const { return m_pEdit; }

protected:
    COrvelleView& View() const;
    /// Lists the templates of one kind, sorted by name.
    void FillPaperList(int kind, int current);
    void FillBleedList(int bleed);
    /// The bleed chosen in the list, in label units.
    int GetChosenBleed() const;
    /// A click on the picture, in its own pixels.
    virtual void OnPreviewClicked(wxPoint) {}
    void PlacePreview();

    CPrintTabCtrl& m_tabs;
    const std::string m_strKind;
    wxChoice* m_pPaper = nullptr;
    wxChoice* m_pBorder = nullptr;
    wxChoice* m_pBleed = nullptr;
    CTextureButton* m_pEdit = nullptr;
    wxWindow* m_pPicture = nullptr;

private:
    void OnPaintPicture();
    void OnEditPaper();

    std::vector<int> m_arrPaperIndices;
    wxBitmap m_preview;
    double m_fPreviewScale = 1;
};
