#pragma once

#include "dialogs/PrintPage.h"

/// The option page of the discs: the disc paper, the disc outlines, the bleed and which place Disc 1 takes.
class CPrintDiscPage : public CPrintPage
{
public:
    explicit CPrintDiscPage(CPrintTabCtrl& tabs);

    wxChoice* GetPositionList() const { return m_pPosition; }

private:
    void FillPositionList();
    void ShowPositionList(bool show);
    void OnPaperChange();
    void OnBorderChange();
    void OnBleedChange();
    void OnPositionChange();
    void OnPreviewClicked(wxPoint point) override;

    wxChoice* m_pPosition = nullptr;
    wxWindow* m_pPositionLabel = nullptr;
};
