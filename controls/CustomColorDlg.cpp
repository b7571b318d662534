/*
 * Runs a colour dialog that stays in step with the label: wheel, bar, number fields and custom
 * slots all lead to ApplyToSelection, which recolours the view's selection at once. The colour is
 * held twice, as RGB and as HSV, and whoever changes one set updates the other before calling
 * Refresh, which moves the indicators, rebuilds the bar and rewrites the fields. A drag forms one
 * undo step from press to release, while other changes open and close their own. Showing the
 * hidden dialog stores a reference colour that Cancel goes back to.
 */
#include "controls/CustomColorDlg.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "controls/SkinGroupBox.h"
#include "controls/SkinStatics.h"
#include "controls/TextureButton.h"
#include "controls/UpDownButton.h"
#include "frame/ColorBar.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/Resources.h"
#include "platform/ScopedValue.h"
#include "platform/Strings.h"
#include "platform/WxConversions.h"
#include "res/ResourceIds.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
constexpr COLORREF kShadow = 0x808080;
constexpr COLORREF kHighlight = 0xFFFFFF;
constexpr COLORREF kDarkShadow = 0x404040;
constexpr COLORREF kLight = 0xDFDFDF;

// Has to equal the radius used by PolarToPoint and WheelPointToHsv, or the indicator and the
// clicks would no longer agree with the picture.
constexpr int kWheelRadius = 100;
constexpr CPoint kWheelOffset{10, 18};
constexpr int kBarGap = 8;
constexpr int kBarWidth = 20;
constexpr int kSlotCount = 8;

// Indexed by EField, so the order has to follow that enumeration.
constexpr std::array<EError, CCustomColorDlg::FieldCount> kFieldErrors{
    EError::ColorDlgRed, EError::ColorDlgGreen,      EError::ColorDlgBlue,
    EError::ColorDlgHue, EError::ColorDlgSaturation, EError::ColorDlgBrightness};

int FieldMaximum(CCustomColorDlg::EField field)
{
    return field == CCustomColorDlg::Hue ? 359 : 255;
}

} // namespace

// Two nested edges of one pixel, dark against light, make the swatch look sunken; the colour fills
// what is left inside them.
void DrawColorSwatch(CDC& dc, const CRect& rect, COLORREF color)
{
    dc.Draw3dRect(rect, kShadow, kHighlight);
    dc.Draw3dRect(rect.Inflated(-1), kDarkShadow, kLight);
    dc.FillRect(rect.Inflated(-2), color);
}

// The rectangle is that of the swatch itself. The window is larger by kSelectionMargin on every
// side, which leaves room for the selection frame.
CColorSwatchButton::CColorSwatchButton(wxWindow* parent, const CRect& rect, std::function<void()> onClick)
    : wxControl(parent, wxID_ANY, ToWx(rect.Inflated(kSelectionMargin)).GetPosition(),
                ToWx(rect.Inflated(kSelectionMargin)).GetSize(), wxBORDER_NONE)
{
    // The paint handler covers the whole window, so the toolkit need not erase it first, which
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        CatchAll(EError::ColorSwatchPaint, [&] {
            wxPaintDC paint(this);
            TileUnder(*this, paint);
            CDC dc(paint);
            const CRect client = FromWx(GetClientRect());
            if (m_bSelected)
                dc.DrawFrame(client.Inflated(1 - kSelectionMargin), CPen{kBlack});
            DrawColorSwatch(dc, client.Inflated(-kSelectionMargin), m_color);
        });
    });
    // Takes the callback over once; the two bindings below each get a copy of this handler.
    const auto click = [onClick = std::move(onClick)](wxMouseEvent&) {
        CatchAll(EError::ColorSwatchClick, [&] { onClick(); });
    };
    Bind(wxEVT_LEFT_DOWN, click);
    // The second of two quick presses arrives as a double click and not as a press, so without
    // this it would be lost.
    Bind(wxEVT_LEFT_DCLICK, click);
}

void CColorSwatchButton::SetColor(COLORREF color)
{
    m_color = color;
    Refresh(false);
}

void CColorSwatchButton::SetSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    Refresh(false);
}

CCustomColorDlg::CCustomColorDlg(CMainFrame& frame)
    : CSkinDialog(&frame, " Custom Color", DialogUnits(289, 210)), m_frame(frame)
{
    // A failure here leaves m_bReady false, and then Refresh and ConfirmField do nothing.
    CatchAll(EError::ColorDlgInit, [this] { OnInitDialog(); });
}

// Asked for anew on each use, so the dialog works on whichever view is active at that moment.
COrvelleView& CCustomColorDlg::View() const
{
    return m_frame.GetActiveView();
}

void CCustomColorDlg::OnInitDialog()
{
    // Made first, so that the controls they frame lie above them.
    const CRect selectBox = DialogUnits(5, 3, 166, 140);
    for (const auto& [caption, rect] :
         {std::pair{"Select Color", selectBox}, std::pair{"RGB Values", DialogUnits(177, 3, 105, 69)},
          std::pair{"HSB Values", DialogUnits(177, 74, 105, 69)},
          std::pair{"Current Color", DialogUnits(5, 145, 166, 28)},
          std::pair{"Custom Colors", DialogUnits(5, 176, 166, 28)}})
        (new CSkinGroupBox(this, caption, rect))->SetOutline(true);

    CreateNumberRow(Red, "Red:", DialogUnits(226, 17, 16, 8), 13);
    CreateNumberRow(Green, "Green:", DialogUnits(219, 35, 23, 8), 32);
    CreateNumberRow(Blue, "Blue:", DialogUnits(225, 54, 15, 8), 51);
    CreateNumberRow(Hue, "Hue:", DialogUnits(226, 87, 16, 8), 84);
    CreateNumberRow(Saturation, "Saturation:", DialogUnits(206, 106, 37, 8), 103);
    CreateNumberRow(Brightness, "Brightness:", DialogUnits(206, 125, 37, 8), 122);

    AddButton("Add to Custom Colors", DialogUnits(177, 155, 106, 14),
              [this] { CatchAll(EError::AddCustomColor, [this] { OnAddCustomColor(); }); });
    AddOKButton(DialogUnits(177, 191, 50, 14));
    AddCancelButton(DialogUnits(233, 191, 50, 14));

    // Slot numbers count from 1 outside the arrays; 0 means that no slot is selected.
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_pSlots[slot] = new CColorSwatchButton(this, DialogUnits(11 + 20 * slot, 186, 14, 13),
                                                [this, slot] { OnSlotClicked(slot + 1); });
    // Needs the slots to exist, since it gives them their colours.
    LoadCustomColors();

    m_rcCurrentColor = DialogUnits(11, 155, 154, 13);
    const wxImage wheel = LoadImageResource(IDB_COLOR_WHEEL);
    m_bmpWheel = wheel.IsOk() ? wxBitmap(wheel) : wxBitmap();
    // Without the picture a fixed size still leaves a usable layout for the bar and the mouse.
    const CSize wheelSize = wheel.IsOk() ? CSize{wheel.GetWidth(), wheel.GetHeight()} : CSize{202, 201};
    m_rcWheel = CRect::At(selectBox.TopLeft() + kWheelOffset, wheelSize);
    m_ptWheelCenter = m_rcWheel.TopLeft() + CPoint{kWheelRadius, kWheelRadius};
    // The bar is as tall as the wheel and stands to the right of it.
    m_rcBar = {m_rcWheel.right + kBarGap, m_rcWheel.top, m_rcWheel.right + kBarGap + kBarWidth, m_rcWheel.bottom};

    // Row k of the bar shows palette entry k; the palette holds the shades of the present hue.
    m_barImage = CPaletteDib(m_rcBar.Size());
    // Rows past the last palette entry repeat that entry, so a bar taller than the palette stays
    // within it.
    for (int y = 0; y < m_rcBar.Height(); ++y)
        for (int x = 0; x < m_rcBar.Width(); ++x)
            m_barImage.SetIndex({x, y}, static_cast<std::uint8_t>(std::min(y, CPaletteDib::kPaletteEntries - 1)));

    // The wheel, the bar and the current colour lie inside group boxes, which are windows of their own: they get
    // windows above those.
    const CRect area{m_rcWheel.left - 1, m_rcWheel.top - 5, m_rcBar.right + 4, m_rcWheel.bottom + 6};
    // The margins leave room for the brightness indicator, which reaches 4 pixels above and below
    // the bar and 3 to its right.
    m_pColorArea = new wxWindow(this, wxID_ANY, ToWx(area).GetPosition(), ToWx(area).GetSize(), wxBORDER_NONE);
    m_pCurrentColor = new wxWindow(this, wxID_ANY, ToWx(m_rcCurrentColor).GetPosition(),
                                   ToWx(m_rcCurrentColor).GetSize(), wxBORDER_NONE);
    for (wxWindow* window : {m_pColorArea, m_pCurrentColor})
    {
        window->SetBackgroundStyle(wxBG_STYLE_PAINT);
        window->Bind(wxEVT_PAINT, [this, window](wxPaintEvent&) { OnPaintArea(*window); });
    }
    // Mouse positions count from the corner of m_pColorArea, while the wheel, the bar and their
    // indicators are kept in dialog coordinates.
    const auto toDialog = [this](wxMouseEvent& event) {
        return FromWx(event.GetPosition() + m_pColorArea->GetPosition());
    };
    m_pColorArea->Bind(wxEVT_LEFT_DOWN, [=, this](wxMouseEvent& event) { OnLButtonDown(toDialog(event)); });
    m_pColorArea->Bind(wxEVT_LEFT_DCLICK, [=, this](wxMouseEvent& event) { OnLButtonDown(toDialog(event)); });
    m_pColorArea->Bind(wxEVT_MOTION, [=, this](wxMouseEvent& event) { OnMouseMove(toDialog(event)); });
    m_pColorArea->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { OnLButtonUp(); });
    // The system can take the capture away in the middle of a drag; the undo step has to be closed
    // then too.
    m_pColorArea->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
    // Set last, because field events can arrive while the controls are still being made.
    m_bReady = true;
}

void CCustomColorDlg::CreateNumberRow(EField field, const char* caption, const CRect& captionRect, int top)
{
    new CSkinStatic(this, caption, captionRect);
    auto* edit = new wxTextCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    Place(*edit, DialogUnits(244, top, 32, 14));
    m_pFields[field] = edit;

    edit->Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
        const int key = event.GetUnicodeKey();
        // Control keys, digits and the minus sign go on to the field; any other character is
        // dropped by not skipping the event. A negative number can be typed, but ConfirmField
        // raises it to 0.
        if (key == WXK_NONE || key < ' ' || key == WXK_DELETE || (key >= '0' && key <= '9') || key == '-')
            event.Skip();
    });
    // The arrow keys step the value and are not passed on, so the caret stays where it is.
    edit->Bind(wxEVT_KEY_DOWN, [this, field](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_UP || event.GetKeyCode() == WXK_DOWN)
            StepField(field, event.GetKeyCode() == WXK_UP ? 1 : -1);
        else
            event.Skip();
    });
    edit->Bind(wxEVT_TEXT_ENTER, [this, field](wxCommandEvent&) { ConfirmField(field); });
    // Merely passing through a field is harmless: SetFieldValue makes no undo step for a value
    // that has not changed.
    BindFocusLeave(*edit, [this, field] { ConfirmField(field); });

    CUpDownButton::AttachTo(*edit, [this, field](int step) { StepField(field, step); });
}

// Changes the stored numbers and nothing else. Refresh has to follow for the dialog to show them,
// and the label is not touched.
void CCustomColorDlg::SetColor(COLORREF color)
{
    CatchAll(EError::ColorDlgSetColor, [&] {
        m_nRed = RedOf(color);
        m_nGreen = GreenOf(color);
        m_nBlue = BlueOf(color);
        const CHsv hsv = RgbToHsv(color);
        m_nHue = hsv.hue;
        m_nSaturation = hsv.saturation;
        m_nBrightness = hsv.brightness;
    });
}

void CCustomColorDlg::Refresh()
{
    CatchAll(EError::ColorDlgRefresh, [&] {
        if (!m_bReady)
            return;
        // The indicators and the bar's bitmap are worked out before the repaint is requested,
        // since painting uses them as they stand.
        UpdateIndicators();
        BuildBrightnessPalette();
        UpdateFields();
        m_pColorArea->Refresh(false);
        m_pCurrentColor->Refresh(false);
    });
}

void CCustomColorDlg::ShowWindow()
{
    const CPoint saved = View().m_ptColorDialog;
    // A negative coordinate means that no place was saved; the dialog is then centred, but not
    // while it is already open.
    if (saved.x >= 0 && saved.y >= 0)
    {
        // A screen that was there when the place was saved may be gone: keep the window on one that is.
        const int display = wxDisplay::GetFromPoint(ToWx(saved));
        const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
        const wxSize size = GetSize();
        // For a dialog larger than the screen the upper limit would fall below the lower one. The
        // inner maximum prevents that and keeps the top left corner in view.
        SetPosition({std::clamp(saved.x, area.x, std::max(area.x, area.GetRight() - size.x)),
                     std::clamp(saved.y, area.y, std::max(area.y, area.GetBottom() - size.y))});
    }
    else if (!IsShown())
        CentreOnParent();
    // A call while the dialog is open keeps the earlier reference, so Cancel still goes back to
    // the colour from when it was opened.
    if (!IsShown())
        StoreReferenceColor();
    Show();
    Raise();
}

// Turns the stored colour into places on the wheel and the bar. Full brightness lies at the top
// edge of the bar and 0 at its bottom edge.
void CCustomColorDlg::UpdateIndicators()
{
    const CPoint point = PolarToPoint(m_nHue, m_nSaturation, m_ptWheelCenter.x, m_ptWheelCenter.y);
    m_rcWheelIndicator = {point.x - 5, point.y - 5, point.x + 5, point.y + 5};
    const int level = BrightnessToBarLevel(m_nBrightness, m_rcBar.top, m_rcBar.bottom);
    m_rcBrightnessIndicator = {m_rcBar.left - 2, level - 4, m_rcBar.right + 3, level + 4};
}

void CCustomColorDlg::BuildBrightnessPalette()
{
    const int height = m_rcBar.Height();
    // Entry 0 is the brightest and belongs to the top row. In a bar 201 high it has brightness 200
    // * 255 / 201 = 253, and entry 200 has 0. Entries beyond the height are black, which also
    // avoids dividing by a height of 0.
    for (int k = 0; k < CPaletteDib::kPaletteEntries; ++k)
        m_barImage.SetPaletteEntry(static_cast<std::uint8_t>(k),
                                   k < height ? HsvToRgb(m_nHue, m_nSaturation, (height - 1 - k) * 255 / height)
                                              : kBlack);
    // An empty image gives an invalid bitmap, which OnPaintArea leaves out.
    m_bmpBar = m_barImage.GetSize().cx > 0 && m_barImage.GetSize().cy > 0 ? ToBitmap(m_barImage) : wxBitmap();
}

void CCustomColorDlg::UpdateFields()
{
    CatchAll(EError::ColorDlgFields, [&] {
        // Listed in the order of EField, as m_pFields is.
        const std::array<int, FieldCount> values{m_nRed, m_nGreen, m_nBlue, m_nHue, m_nSaturation, m_nBrightness};
        for (int field = 0; field < FieldCount; ++field)
        {
            const wxString text = wxString::Format("%d", values[field]);
            // A field that already shows the number is left alone, so its caret and selection
            // survive. ChangeValue sends no text event, unlike SetValue.
            if (m_pFields[field] && m_pFields[field]->GetValue() != text)
                m_pFields[field]->ChangeValue(text);
        }
    });
}

void CCustomColorDlg::OnPaintArea(wxWindow& window)
{
    // Made outside CatchAll because a paint handler has to create its paint DC whatever happens
    // afterwards.
    wxPaintDC paint(&window);
    CatchAll(EError::ColorDlgPaint, [&] {
        TileUnder(window, paint);
        const wxPoint origin = window.GetPosition();
        if (&window == m_pCurrentColor)
        {
            CDC dc(paint);
            DrawColorSwatch(dc, FromWx(window.GetClientRect()), GetColor());
            return;
        }
        if (m_bmpWheel.IsOk())
            paint.DrawBitmap(m_bmpWheel, m_rcWheel.left - origin.x, m_rcWheel.top - origin.y, true);
        if (m_bmpBar.IsOk())
            paint.DrawBitmap(m_bmpBar, m_rcBar.left - origin.x, m_rcBar.top - origin.y);
        CDC dc(paint);
        // The indicators are kept in dialog coordinates; moving the origin spares converting each
        // rectangle to this window's own.
        dc.MoveOrigin({-origin.x, -origin.y});
        PaintIndicators(dc);
    });
}

void CCustomColorDlg::PaintIndicators(CDC& dc)
{
    // Both indicators are set together in UpdateIndicators, so an empty one on the wheel means
    // that neither has been placed yet.
    if (!m_rcWheelIndicator.IsEmpty())
    {
        // Seen on any colour of the wheel: dark outside, light inside.
        dc.DrawFrame(m_rcWheelIndicator.Inflated(1), CPen{kBlack});
        dc.DrawFrame(m_rcWheelIndicator, CPen{kWhite});
        dc.DrawFrame(m_rcBrightnessIndicator, CPen{kWhite});
        dc.DrawFrame(m_rcBrightnessIndicator.Inflated(-1), CPen{kWhite});
    }
}

void CCustomColorDlg::OnLButtonDown(CPoint point)
{
    CatchAll(EError::ColorDlgButtonDown, [&] {
        // The wheel is tested as a circle, so a press in the corners of its picture starts
        // nothing. The indicator counts as part of the bar, although it sticks out on both sides.
        if (PointDistance(point.x, point.y, m_ptWheelCenter.x, m_ptWheelCenter.y) <= kWheelRadius)
            m_drag = EDrag::Wheel;
        else if (m_rcBrightnessIndicator.Contains(point) || m_rcBar.Contains(point))
            m_drag = EDrag::Bar;
        else
            return;

        // The step opened here stays open until EndDrag, so one undo takes back the whole drag.
        // TrackPoint therefore applies its colours without steps of their own.
        View().BeginUndoStep();
        View().RecordUndoChange("prevOrder");
        View().RecordUndoChange("prevColor");
        // A double click can arrive while the mouse is still held, and capturing twice is an error
        // in wxWidgets.
        if (!m_pColorArea->HasCapture())
            m_pColorArea->CaptureMouse();
        // The press itself already sets the colour, without waiting for a movement.
        TrackPoint(point);
    });
}

void CCustomColorDlg::OnMouseMove(CPoint point)
{
    CatchAll(EError::ColorDlgMouseMove, [&] {
        // Movement without a pressed button, or after the capture is gone, must not change the
        // colour.
        if (m_drag != EDrag::None && m_pColorArea->HasCapture())
            TrackPoint(point);
    });
}

void CCustomColorDlg::OnLButtonUp()
{
    CatchAll(EError::ColorDlgButtonUp, [&] {
        // Releasing a capture that is not held is an error in wxWidgets, and it may have been lost
        // before the button came up.
        if (m_pColorArea->HasCapture())
            m_pColorArea->ReleaseMouse();
        EndDrag();
    });
}

void CCustomColorDlg::EndDrag()
{
    // Both the button and the loss of capture lead here; the second call finds no drag and leaves
    // the undo step alone.
    if (m_drag == EDrag::None)
        return;
    m_drag = EDrag::None;
    // Even a drag that ends on the colour it began with may have given a text of several colours one; closing the
    // step drops it when the label is as it was.
    View().RecordUndoChange("nextColor");
    View().RecordUndoChange("nextOrder");
    View().EndUndoStep();
    m_frame.m_wndColorBar->ShowSelectionColor(nullptr);
}

void CCustomColorDlg::TrackPoint(CPoint point)
{
    CatchAll(EError::ColorDlgTrack, [&] {
        if (m_drag == EDrag::Wheel)
        {
            // The pointer may leave the wheel during a drag: the hue still follows its direction,
            // while the saturation stays at 255. Brightness passes through unchanged.
            const CHsv hsv = WheelPointToHsv(point, m_ptWheelCenter, m_nBrightness);
            m_nHue = hsv.hue;
            m_nSaturation = hsv.saturation;
        }
        else
            m_nBrightness = BarLevelToBrightness(point.y, m_rcBar.top, m_rcBar.bottom);
        // Hue and saturation are kept and not worked out again from the RGB values. Black has
        // neither, so pulling the bar down to 0 and up again would otherwise lose the hue.
        const COLORREF color = HsvToRgb(GetHsv());
        m_nRed = RedOf(color);
        m_nGreen = GreenOf(color);
        m_nBlue = BlueOf(color);
        Refresh();
        ApplyToSelection(color, false);
    });
}

// The typed number is brought into range before the step and again after it. A red of 300 stepped
// up thus stays 255, and hue 359 stops there instead of going round to 0.
void CCustomColorDlg::StepField(EField field, int step)
{
    const int value = std::clamp(ParseInt(WxToAnsi(m_pFields[field]->GetValue())), 0, FieldMaximum(field)) + step;
    m_pFields[field]->ChangeValue(wxString::Format("%d", std::clamp(value, 0, FieldMaximum(field))));
    // Reads the text back from the field, so the new number has to be written first.
    ConfirmField(field);
}

// Typed text takes effect here, on Enter, on leaving the field or after a step. Numbers out of
// range are moved to the nearest limit, so a hue of 400 becomes 359.
void CCustomColorDlg::ConfirmField(EField field)
{
    CatchAll(kFieldErrors[field], [&] {
        if (!m_bReady)
            return;
        const int value = std::clamp(ParseInt(WxToAnsi(m_pFields[field]->GetValue())), 0, FieldMaximum(field));
        SetFieldValue(field, value);
    });
}

void CCustomColorDlg::SetFieldValue(EField field, int value)
{
    std::array<int*, FieldCount> stored{&m_nRed, &m_nGreen, &m_nBlue, &m_nHue, &m_nSaturation, &m_nBrightness};
    // Nothing is applied for an equal value, so no undo step arises. The text is still rewritten,
    // which turns 007 back into 7.
    if (*stored[field] == value)
    {
        UpdateFields();
        return;
    }
    *stored[field] = value;
    if (field <= Blue)
    {
        // A grey typed as RGB resets the hue: 128, 128, 128 gives hue 0, saturation 0 and
        // brightness 128.
        const CHsv hsv = RgbToHsv(m_nRed, m_nGreen, m_nBlue);
        m_nHue = hsv.hue;
        m_nSaturation = hsv.saturation;
        m_nBrightness = hsv.brightness;
    }
    else
    {
        // The three HSV numbers stay as typed. Going through RGB and back could shift them by the
        // truncation.
        const COLORREF color = HsvToRgb(GetHsv());
        m_nRed = RedOf(color);
        m_nGreen = GreenOf(color);
        m_nBlue = BlueOf(color);
    }
    Refresh();
    ApplyToSelection(GetColor(), true);
}

// Recolours the selection in the active view. With ownStep the change is wrapped in its own undo
// step, the old state being recorded before it and the new one after it; without it the caller
// must already have a step open, as a drag does.
void CCustomColorDlg::ApplyToSelection(COLORREF color, bool ownStep)
{
    COrvelleView& view = View();
    if (ownStep)
    {
        view.BeginUndoStep();
        view.RecordUndoChange("prevOrder");
        view.RecordUndoChange("prevColor");
    }
    {
        // The inner block limits how long the flag stays false: its former value returns as soon
        // as the colour is applied.
        const CScopedValue busy(view.m_bWaitCursorRender, false);
        view.m_editor.ApplyColor(color, true);
    }
    m_frame.m_wndColorBar->ClearSelectionIndicator();
    if (ownStep)
    {
        // Recorded after ApplyColor, since it has to capture the new colours.
        view.RecordUndoChange("nextColor");
        view.RecordUndoChange("nextOrder");
        view.EndUndoStep();
    }
}

void CCustomColorDlg::OnSlotClicked(int slot)
{
    // Relies on the slots' error codes being consecutive: slot 3 gives CustomColorSlot1 plus 2.
    CatchAll(static_cast<EError>(static_cast<int>(EError::CustomColorSlot1) + slot - 1), [&] {
        // The slot's colour goes straight to the selection; this method does not set the dialog's
        // own numbers.
        ApplyToSelection(m_customColors[slot - 1], true);
        m_frame.m_wndColorBar->ShowSelectionColor(nullptr);
        SelectSlot(slot);
    });
}

void CCustomColorDlg::OnAddCustomColor()
{
    // Without a chosen slot the first one is used. The choice does not move on, so adding again
    // overwrites the same slot.
    if (m_nSelectedSlot == 0)
        SelectSlot(1);
    m_customColors[m_nSelectedSlot - 1] = GetColor();
    m_pSlots[m_nSelectedSlot - 1]->SetColor(GetColor());
    SaveCustomColors();
}

// Takes the number counted from 1 and marks that one slot, clearing the mark on the others.
void CCustomColorDlg::SelectSlot(int slot)
{
    m_nSelectedSlot = slot;
    for (int i = 0; i < kSlotCount; ++i)
        m_pSlots[i]->SetSelected(i + 1 == slot);
}

void CCustomColorDlg::LoadCustomColors()
{
    CatchAll(EError::LoadCustomColors, [&] {
        const std::string stored = View().ReadSetting(Setting::CustomColors);
        m_customColors = ParseCustomColors(stored);
        for (int slot = 0; slot < kSlotCount; ++slot)
            m_pSlots[slot]->SetColor(m_customColors[slot]);
        // When nothing is stored the parser returns eight whites, and these are written so that
        // the setting exists from then on.
        if (stored.empty())
            SaveCustomColors();
    });
}

void CCustomColorDlg::SaveCustomColors()
{
    CatchAll(EError::SaveCustomColors, [&] {
        View().SaveSetting(SettingType::String, Setting::CustomColors, FormatCustomColors(m_customColors));
    });
}

void CCustomColorDlg::SavePosition()
{
    CatchAll(EError::ColorDlgSavePosition, [&] {
        const wxPoint position = GetPosition();
        // A window partly beyond the left or top edge is stored at 0, because ShowWindow takes a
        // negative coordinate for no saved place.
        View().m_ptColorDialog = {std::max(0, position.x), std::max(0, position.y)};
        View().SaveSetting(SettingType::String, Setting::ColorDialog, FormatDialogPosition(View().m_ptColorDialog));
    });
}

void CCustomColorDlg::OnOK()
{
    CatchAll(EError::ColorDlgOK, [&] {
        // A number typed but not yet confirmed counts.
        for (int field = 0; field < FieldCount; ++field)
            if (FindFocus() == m_pFields[field])
                ConfirmField(static_cast<EField>(field));
        SavePosition();
        View().SetFocus();
        Hide();
    });
}

// Keeps what Cancel needs: the dialog's one colour and, for a current object with text, its whole
// list of colours, which a single colour could not give back.
void CCustomColorDlg::StoreReferenceColor()
{
    m_crReference = GetColor();
    // Cleared first, so that colours of an earlier object cannot remain when the present one has
    // no text.
    m_referenceText.reset();
    // Name and text length are kept with the colours, so RestoreReferenceText can check that they
    // still belong to the same text.
    if (const CRichChild* current = View().GetCurrentObject(); current && current->HasText())
        m_referenceText = CReferenceText{current->m_strName, current->m_strChars.size(), current->m_arrColors};
}

// Gives the text its own colours back and returns true, or returns false without changing
// anything, in which case OnCancel applies the single reference colour.
bool CCustomColorDlg::RestoreReferenceText()
{
    COrvelleView& view = View();
    CRichChild* current = view.GetCurrentObject();
    // Typing since the colours were kept moved them: the one reference colour is then all that can be given back.
    if (!m_referenceText || !current || current->m_strName != m_referenceText->name ||
        current->m_strChars.size() != m_referenceText->length ||
        current->m_arrColors.size() != m_referenceText->colors.size())
        return false;
    // Cancelling is a change to the label like any other and can itself be undone.
    view.BeginUndoStep();
    view.RecordUndoChange("prevOrder");
    view.RecordUndoChange("prevColor");
    current->m_arrColors = m_referenceText->colors;
    view.RecordUndoChange("nextColor");
    view.RecordUndoChange("nextOrder");
    view.EndUndoStep();
    // The colours were written straight into the object without going through ApplyColor, so the
    // redraw has to be asked for here.
    view.RedrawObject(current, true);
    m_frame.m_wndColorBar->ClearSelectionIndicator();
    return true;
}

void CCustomColorDlg::OnCancel()
{
    CatchAll(EError::ColorDlgCancel, [&] {
        SavePosition();
        // If the dialog's colour is the one it opened with, the label is left alone and no undo
        // step is made.
        if (GetColor() != m_crReference)
        {
            // The dialog goes back to the reference first, so its fields and indicators are right
            // when it is next shown.
            SetColor(m_crReference);
            Refresh();
            if (!RestoreReferenceText())
                ApplyToSelection(m_crReference, true);
        }
        m_frame.m_wndColorBar->ShowSelectionColor(nullptr);
        View().SetFocus();
        Hide();
    });
}
