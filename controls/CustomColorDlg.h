#pragma once

#include "controls/ColorMath.h"
#include "controls/PaletteDib.h"
#include "controls/SkinDialog.h"

#include <array>
#include <optional>
#include <string>
#include <vector>
#include <wx/bitmap.h>

class CColorSwatchButton;
class CDC;
class CMainFrame;
class COrvelleView;
class wxTextCtrl;

/// The " Custom Color" window of the Color toolbar: a hue and saturation wheel, a brightness bar, the colour as RGB
/// and HSB numbers, and eight custom colours. It stays open beside the label, and every change made in it goes to the
/// selected object at once, as one undo step per drag or per confirmed number.
class CCustomColorDlg : public CSkinDialog
{
public:
    /// The number fields, in the order of their rows.
    enum EField
    {
        Red,
        Green,
        Blue,
        Hue,
        Saturation,
        Brightness,
        FieldCount
    };

    explicit CCustomColorDlg(CMainFrame& frame);

    /// Takes the selection's colour. It draws nothing.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return MakeColor(m_nRed, m_nGreen, m_nBlue); }
    CHsv GetHsv() const { return {m_nHue, m_nSaturation, m_nBrightness}; }
    /// Shows the present colour in the wheel, the bar and the fields.
    void Refresh();
    /// The colour that Cancel puts back becomes the present one; a text's own colours are kept with it.
    void StoreReferenceColor();
    /// Shows the window where the user left it, on a screen that is there.
    void ShowWindow();

    const CCustomColors& GetCustomColors() const { return m_customColors; }
    /// 0 for none, else 1 to 8.
    int GetSelectedSlot() const { return m_nSelectedSlot; }
    CRect GetWheelRect() const { return m_rcWheel; }
    CRect GetBarRect() const { return m_rcBar; }
    CPoint GetWheelCenter() const { return m_ptWheelCenter; }
    wxTextCtrl& GetField(EField field) const { return *m_pFields[field]; }

    /// Makes a number that was typed into a field count, as Enter or leaving the field does.
    void ConfirmField(EField field);
    /// A click on a custom colour: it goes to the selection and its slot becomes the selected one.
    void OnSlotClicked(int slot);

private:
    void OnInitDialog();
    void CreateNumberRow(EField field, const char* caption, const CRect& captionRect, int top);
    void LoadCustomColors();
    void SaveCustomColors();
    void SelectSlot(int slot);
    void OnAddCustomColor();
    void OnOK() override;
    void OnCancel() override;
    void SavePosition();

    void OnPaintArea(wxWindow& window);
    void PaintIndicators(CDC& dc);
    // At points of the dialog's client area
    void OnLButtonDown(CPoint point);
    void OnMouseMove(CPoint point);
    void OnLButtonUp();
    void EndDrag();
    void TrackPoint(CPoint point);

    void UpdateIndicators();
    void BuildBrightnessPalette();
    void UpdateFields();
    void StepField(EField field, int step);
    void SetFieldValue(EField field, int value);
    /// Puts the present colour on the selection, inside an undo step of its own unless one is open.
    void ApplyToSelection(COLORREF color, bool ownStep);
    /// Gives the current text the colours it had when the reference colour was taken, in one undo step; false when
    /// they no longer fit it.
    bool RestoreReferenceText();

    COrvelleView& View() const;

    CMainFrame& m_frame;
    COLORREF m_crReference = kWhite;
    /// The colours of the text that was current when the reference colour was taken, so that Cancel gives a text of
    /// several colours all of them back.
    struct CReferenceText
    {
        std::string name;
        std::size_t length = 0;
        std::vector<std::optional<COLORREF>> colors;
    };
    std::optional<CReferenceText> m_referenceText;
    wxBitmap m_bmpWheel;
    CRect m_rcWheel;
    CPoint m_ptWheelCenter;
    CRect m_rcBar;
    CPaletteDib m_barImage{{}};
    wxBitmap m_bmpBar;
    CRect m_rcWheelIndicator;
    CRect m_rcBrightnessIndicator;
    CRect m_rcCurrentColor;
    wxWindow* m_pColorArea = nullptr;
    wxWindow* m_pCurrentColor = nullptr;

    enum class EDrag
    {
        None,
        Wheel,
        Bar,
    };
    EDrag m_drag = EDrag::None;

    int m_nHue = 0;
    int m_nSaturation = 0;
    int m_nBrightness = 0;
    int m_nRed = 255;
    int m_nGreen = 255;
    int m_nBlue = 255;
    bool m_bReady = false;

    std::array<wxTextCtrl*, FieldCount> m_pFields{};
    std::array<CColorSwatchButton*, 8> m_pSlots{};
    CCustomColors m_customColors{};
    int m_nSelectedSlot = 0;
};

/// One of the custom colours: a sunken box filled with its colour, framed while it is the selected one. The window
/// is larger than the box by the frame's room.
class CColorSwatchButton : public wxControl
{
public:
    static constexpr int kSelectionMargin = 3;

    CColorSwatchButton(wxWindow* parent, const CRect& rect, std::function<void()> onClick);

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    bool AcceptsFocus() const override { return false; }

private:
    COLORREF m_color = kWhite;
    bool m_bSelected = false;
};

/// A sunken box filled with a colour, as the swatches and the current colour are drawn.
void DrawColorSwatch(CDC& dc, const CRect& rect, COLORREF color);
