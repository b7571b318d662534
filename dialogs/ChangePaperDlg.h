#pragma once

#include "controls/SkinDialog.h"

#include <array>
#include <memory>
#include <vector>

class CCanvas;
class CLabelDim;
class CMainFrame;
class COrvelleView;
class CPictureButton;
class CSkinStatic;
class wxListBox;

/// Chooses the paper of the discs and of the case from the catalogue, shows a picture of each sheet, and lets the
/// user edit, create and delete papers. DoModal gives kApply when the chosen papers are to be applied to the label,
/// kCancelled otherwise (also after a switch between jewel and DVD case papers, which has loaded a new label).
class CChangePaperDlg : public CSkinDialog
{
public:
    static constexpr int kApply = 1;
    static constexpr int kCancelled = -1;

    explicit CChangePaperDlg(CMainFrame& frame);

    int DoModal() override;

    /// Refills both lists from the catalogue and selects the chosen papers.
    void FillPaperLists();
    /// Draws sheet 1 or 2 of a template onto a picture.
    void DrawPaperPreview(CCanvas& surface, const CLabelDim& paper, int sheet);
    void ClearPreview(CCanvas& surface);

private:
    /// One of the two lists with its buttons. Its items hold catalogue indices, by position.
    struct PaperList
    {
        wxListBox* list = nullptr;
        CTextureButton* deleteButton = nullptr;
        std::vector<int> indices;
        /// The catalogue index of the selected paper.
        int chosen = -1;
        bool isCase = false;
    };

    void OnInitDialog();
    void AddPaperList(PaperList& list, const char* caption, int left, int captionWidth);
    void FillPaperList(PaperList& list);
    void OnSelectionChanged(PaperList& list);
    void ShowDiscPreview();
    void ShowCasePreviews();
    /// Runs the paper editor for the list's paper, then shows the lists again.
    void EditPaper(PaperList& list, bool create, bool firstPage);
    void OnPreviewClicked(int preview);
    void DeletePaper(PaperList& list);
    /// The list's paper, or the first paper of its kind when none is selected.
    int GetChosen(const PaperList& list) const;
    void OnOK() override;
    void OnCancel() override;
    /// Loads the default label of the other case type after asking; false when the user kept the present one.
    bool SwitchCaseType(int discIndex, int caseIndex);

    CMainFrame& m_frame;
    COrvelleView& m_view;
    PaperList m_disc;
    PaperList m_case;
    std::array<CPictureButton*, 3> m_previews{};
    std::array<std::unique_ptr<CCanvas>, 3> m_surfaces;
    CSkinStatic* m_pDiscCaption = nullptr;
    CSkinStatic* m_pFirstCaseCaption = nullptr;
    CSkinStatic* m_pSecondCaseCaption = nullptr;
    /// A deleted paper was the label's own: the label takes its replacement even when the dialog is cancelled.
    bool m_bLabelPaperReplaced = false;

    static constexpr int kPreviewMargin = 10;
};
