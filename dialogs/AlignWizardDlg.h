#pragma once

#include "app/LabelDim.h"
#include "app/PaperEditing.h"
#include "controls/SkinDialog.h"
#include "res/ErrorNumbers.h"

#include <array>
#include <memory>
#include <string>

class CAlignPreview;
class COrvelleView;
class CSkinLabel;
class CUpDownButton;
class CWizardImageButton;
class wxChoice;
class wxTextCtrl;

/// " Label Alignment Wizard": edits a working copy of one paper template of the catalogue, on a large picture of
/// its sheet with the values beside their dimension lines. Save writes the copy back, or adds it as a new template
/// with `create`, stores the catalogue and re-applies it when the label uses it. DoModal gives kResultOK after Save.
class CAlignWizardDlg : public CSkinDialog
{
public:
    /// `firstPage` chooses the template's first sheet to start on, where it has two.
    CAlignWizardDlg(int templateIndex, bool create, bool firstPage, wxWindow* parent = nullptr);
    ~CAlignWizardDlg() override;

    /// The name of a new template of the kind: "Custom" when the catalogue cannot be read.
    static std::string MakeNewTemplateName(int kind);
    /// Writes the working copy's values into the value edits, in the view's units.
    void FillValueEdits();
    /// Shows, fills and places the top row for the working copy and the current sheet, then the picture and the
    /// value fields around it.
    void UpdatePaperControls();
    bool ClampValue(EPaperValue value);
    /// Takes the edited text of one edit into the working copy; an edit that still shows what it was given changes
    /// nothing.
    void CommitEdit(wxWindow* edit);

    const CLabelDim& GetWorkingCopy() const { return *m_pPaper; }
    bool IsFirstPage() const;

private:
    struct ValueField
    {
        ValueField(EPaperValue value, const char* caption, EError leaveError, EError stepError)
            : value(value), caption(caption), leaveError(leaveError), stepError(stepError)
        {
        }

        EPaperValue value;
        const char* caption;
        EError leaveError;
        EError stepError;
        wxTextCtrl* edit = nullptr;
        CUpDownButton* upDown = nullptr;
        CSkinLabel* label = nullptr;
        std::string shown;
    };

    void OnInitDialog();
    void CreateTopRow();
    void CreateValueFields();
    wxChoice* AddChoice(std::initializer_list<const char*> items, const CRect& rect);
    CSkinLabel* AddCaption(const char* text, const CRect& rect);
    void PlaceValueFields();
    void PlaceWindow() override;
    void OnPaint(wxPaintEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnUnitsChanged();
    void OnPaperChanged();
    void OnOrientationChanged();
    void OnPagesChanged();
    void OnFoldedChanged();
    void OnStep(ValueField& field, int step);
    void OnOK() override;
    void AfterValueChange();
    bool IsMetric() const;
    ValueField* FindField(const wxWindow* edit);
    /// The separator's height: below the top row, or below the page button while it shows.
    int GetSeparatorY() const;

    COrvelleView& m_view;
    const int m_nTemplate;
    const bool m_bCreate;
    const bool m_bPageFlag;
    std::unique_ptr<CLabelDim> m_pPaper;
    CSize m_sizeWindow;
    CPoint m_ptWindow;

    wxTextCtrl* m_pName = nullptr;
    wxChoice* m_pUnits = nullptr;
    wxChoice* m_pPaperSize = nullptr;
    wxChoice* m_pPages = nullptr;
    wxChoice* m_pOrientation = nullptr;
    wxChoice* m_pFolded = nullptr;
    CSkinLabel* m_pPagesLabel = nullptr;
    CSkinLabel* m_pOrientationLabel = nullptr;
    CSkinLabel* m_pFoldedLabel = nullptr;
    CTextureButton* m_pSave = nullptr;
    CTextureButton* m_pCancel = nullptr;
    CWizardImageButton* m_pPageButton = nullptr;
    CAlignPreview* m_pPreview = nullptr;
    std::array<ValueField, 6> m_fields;
    int m_nRowHeight = 21;
    int m_nEditHeight = 20;
};
