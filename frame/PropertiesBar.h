#pragma once

#include "frame/TiledBar.h"
#include "platform/Geometry.h"
#include "res/CommandIds.h"
#include "res/ErrorNumbers.h"

#include <functional>

#include <string>
#include <vector>

class CButtonMenu;
class CFontNameCombo;
class CFontSizeCombo;
class CMainFrame;
class COwnerButton;
class CRichChild;

/// The Properties toolbar: the controls for the settings of the selected object, which depend on its kind. Every
/// change made from it goes to the editor, as one undo step.
class CPropertiesBar : public CTiledBar
{
public:
    /// One place of the bar's row, from the left: a control's place (its command id and width), a plain separator
    /// (id 0), one of the six format buttons (with an image) or the placeholder that ends every row.
    struct CEntry
    {
        int id = 0;
        int width = 0;
        int image = -1;

        friend bool operator==(const CEntry&, const CEntry&) = default;
    };
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kTextButtonWidth = 26;
    static constexpr int kPlainButtonWidth = 8;

    explicit CPropertiesBar(CMainFrame& frame);
    ~CPropertiesBar() override;

    void CreateControls();
    /// Shows the controls for an object (null: the current one) and lays the bar out.
    void ShowControlsFor(const CRichChild* object);
    /// Shows the format at the caret: an empty face or size shows none.
    void ShowFormat(const std::string& face, const std::string& size, bool bold, bool italic, bool underline);
    /// Places a button at (x, 1), as wide as its caption needs. The width, and whether anything moved.
    int FitButton(COwnerButton& control, int x, bool& moved);

    const std::vector<CEntry>& GetLayout() const { return m_arrEntries; }
    /// Where an entry begins.
    int GetEntryLeft(std::size_t index) const;
    /// How often the row was built anew.
    int GetRebuildCount() const { return m_nRebuilds; }
    /// Runs what a click on a format button does.
    void ClickFormatButton(int id);

    CFontNameCombo* m_pFontName = nullptr;
    CFontSizeCombo* m_pFontSize = nullptr;
    CButtonMenu* m_pTrackLayout = nullptr;
    CButtonMenu* m_pAngle = nullptr;
    CButtonMenu* m_pTrackNumbers = nullptr;
    CButtonMenu* m_pWrap = nullptr;
    CButtonMenu* m_pLinking = nullptr;
    CButtonMenu* m_pAspect = nullptr;
    CButtonMenu* m_pDiscPosition = nullptr;
    CButtonMenu* m_pMargin = nullptr;
    COwnerButton* m_pBringToFront = nullptr;
    COwnerButton* m_pSetBackground = nullptr;
    COwnerButton* m_pChangePaper = nullptr;

private:
    void SetShown(wxWindow& control, bool show, bool& changed);
    void ShowPageControls(bool& changed);
    void ShowImageControls(const CRichChild& image, bool& changed);
    void ShowSectionControls(const CRichChild& section, bool& changed);
    void ShowTextControls(const CRichChild& text, bool& changed);
    void FillMarginItems();
    void FillDiscPositionItems(bool doubleDisc);
    void SetLayout(std::vector<CEntry> entries);
    void SetFormatImages(const CRichChild& text);
    /// The images of the format buttons for the text; whether any changed. Nothing is painted.
    bool UpdateFormatImages(const CRichChild& text);

    void OnMenuCommand(wxCommandEvent& event);
    void RunCommand(int id);
    void InUndoStep(EError error, const std::function<void()>& change);
    void ShowDoubleDiscTip();

    void OnPaint(wxPaintEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    int FindFormatButton(wxPoint point) const;

    CMainFrame& m_frame;
    std::vector<CEntry> m_arrEntries;
    int m_nRebuilds = 0;
    int m_nHotEntry = -1;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;

    // A bar narrower than its row (PropertiesBar.cpp)
    /// The font name box gives up width, and the controls after it move along, so that a text's row fits a bar that
    /// a narrow window has made shorter than the row.
    void FitTextRow();
};

/// The main window's Properties toolbar; null while there is none.
CPropertiesBar* GetPropertiesBar();
