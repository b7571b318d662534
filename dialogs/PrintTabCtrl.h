#pragma once

#include <wx/panel.h>

#include <string>
#include <vector>

class CColorTabCtrl;
class COrvelleView;
class CPrintBackPage;
class CPrintDiscPage;
class CPrintDlg;
class CPrintFrontPage;
class CPrintPage;

/// The tabs of the print dialog, one per printed part, over the option page of the chosen one. Both disc tabs of
/// CD/DVD printer paper share the disc page.
class CPrintTabCtrl : public wxPanel
{
public:
    explicit CPrintTabCtrl(CPrintDlg& dialog);

    /// Makes the tabs and the pages and shows the page of the current side.
    void CreatePages();
    /// Makes the tabs anew after the disc paper changed, and selects the disc tab.
    void RebuildTabs();
    void SelectTab(int index);
    /// The selected tab's text.
    std::string GetSelectedTab() const;
    const std::vector<std::string>& GetTabTexts() const { return m_arrTabTexts; }
    CColorTabCtrl& GetTabStrip() const { return *m_pTabs; }

    /// Draws the picture of the sheet for one page, "front", "back" or "disc", and hands it to that page.
    void DrawSheetPreview(const std::string& kind);

    /// The template chosen on the disc page, or on the case pages.
    int GetChosenTemplate(bool disc) const;

    CPrintDlg& GetDialog() const { return m_dialog; }
    COrvelleView& GetView() const;
    CPrintFrontPage& GetFrontPage() const { return *m_pFrontPage; }
    CPrintBackPage& GetBackPage() const { return *m_pBackPage; }
    CPrintDiscPage& GetDiscPage() const { return *m_pDiscPage; }

private:
    void AddTabs();
    void OnSelChange();
    CPrintPage& GetPage(const std::string& kind) const;

    CPrintDlg& m_dialog;
    std::vector<std::string> m_arrTabTexts;
    CColorTabCtrl* m_pTabs = nullptr;
    int m_nSelected = 0;
    CPrintFrontPage* m_pFrontPage = nullptr;
    CPrintBackPage* m_pBackPage = nullptr;
    CPrintDiscPage* m_pDiscPage = nullptr;
};
