/*
 * Two editable owner-drawn combo boxes, one for font faces and one for font sizes, that turn a
 * pick, a typed value or a wheel step into a call of the `apply` function given to the
 * constructor. Both funnel these inputs into one method, `ApplyFace` or `ApplySize`, and call
 * `done` after Enter or when the list closes. In the other direction, `ShowFace` puts a face in
 * its box without applying it. The face box keeps the recent faces as its topmost rows, in step
 * with `m_arrRecent`, and its wheel, lookup and drawing code all count on that.
 */
#include "controls/FontCombos.h"

#include "canvas/TimerIds.h"
#include "controls/OwnerButton.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"
#include "platform/WxConversions.h"

#include <wx/dc.h>
#include <wx/fontenum.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
constexpr int kTextIndent = 5;
// Serves both as the popup's least width and as the width reported for a row, so the two agree.
constexpr int kDroppedWidth = 210;
constexpr double kItemFontPoints = 16;
constexpr char kAutoFit[] = "AutoFit";

// The caller sets the font first, because both the measuring and the drawing of the text use the
// one in `dc`. The text is centred vertically: in a row 20 high, a text 16 high starts 2 below the
// top.
void DrawListItem(wxDC& dc, const wxRect& rect, const wxString& text, int flags)
{
    const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
    dc.SetBrush(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    dc.SetTextForeground(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, rect.x + kTextIndent, rect.y + (rect.height - extent.y) / 2);
}

/// The wheel reaches whatever lies under the pointer: turned on the way past the bar, it must not edit the label. So
/// a box takes it only while it has the keyboard (its edit counts as the box) or its list is open; `onWheel` then
/// gets it, and otherwise nothing does.
void TakeWheelOnlyWhenMeant(wxOwnerDrawnComboBox& box, const std::function<void(wxMouseEvent&)>& onWheel)
{
    // When the condition fails the event is not skipped, so the toolkit's own wheel handling does
    // not see it either and the selection stays put.
    box.Bind(wxEVT_MOUSEWHEEL, [&box, onWheel](wxMouseEvent& event) {
        if (box.IsPopupShown() || wxWindow::FindFocus() == &box)
            onWheel(event);
    });
}

/// Enter and Tab come from the box's edit, whose events do not pass through the box itself.
void BindEditKeys(wxOwnerDrawnComboBox& box, const std::function<void(wxKeyEvent&)>& onKey)
{
    if (wxTextCtrl* edit = box.GetTextCtrl())
        edit->Bind(wxEVT_KEY_DOWN, onKey);
    box.Bind(wxEVT_KEY_DOWN, onKey);
}
} // namespace

CFontNameCombo::CFontNameCombo(wxWindow* parent, const wxRect& rect, std::function<void(const std::string&)> apply,
                               std::function<void()> done)
    : wxOwnerDrawnComboBox(parent, wxID_ANY, {}, rect.GetPosition(), rect.GetSize(), 0, nullptr,
                           wxCB_DROPDOWN | wxTE_PROCESS_ENTER),
      m_apply(std::move(apply)), m_done(std::move(done))
{
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ApplyFace(); });
    Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) {
        CatchAll(EError::FontNameCloseUp, [&] {
            // Text may have been typed without picking a row. If it names a listed face, that row
            // is selected before `m_done` runs, but the face is not applied here. The trip through
            // ANSI and back gives the text the same form as the rows have.
            if (GetSelection() == wxNOT_FOUND)
                if (const int found = FindListedFace(AnsiToWx(TrimRight(WxToAnsi(GetValue())))); found != wxNOT_FOUND)
                    SetSelection(found);
            m_done();
        });
    });
    TakeWheelOnlyWhenMeant(*this, [this](wxMouseEvent& event) { OnMouseWheel(event); });
    BindEditKeys(*this, [this](wxKeyEvent& event) {
        if (IsEnterKey(event))
        {
            CatchAll(EError::FontNameKey, [&] {
                ApplyFace();
                m_done();
            });
            // Leaving without `Skip` ends the Enter key here, so the toolkit does not act on it as
            // well.
            return;
        }
        event.Skip();
    });
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        ApplyFace();
        m_done();
    });
}

void CFontNameCombo::FillFontList()
{
    CatchAll(EError::FillFontList, [&] {
        std::vector<std::string> faces;
        for (const wxString& face : wxFontEnumerator::GetFacenames())
            // Faces that the label's Windows-1252 text cannot name are of no use to it.
            if (const std::string ansi = WxToAnsi(face); !ansi.empty() && AnsiToWx(ansi) == face)
                faces.push_back(ansi);
        FillFontList(std::move(faces));
    });
}

// Builds the rows as the recent faces in the order of `m_arrRecent`, then all faces sorted. A
// recent face that is installed is therefore listed twice.
void CFontNameCombo::FillFontList(std::vector<std::string> faces)
{
    // `std::unique` drops only neighbouring duplicates, so the sort must come first: B, A, B
    // becomes A, B, B and then A, B.
    std::ranges::sort(faces);
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    Clear();
    m_itemFonts.clear();
    for (const std::string& face : m_arrRecent)
        Append(AnsiToWx(face));
    for (const std::string& face : faces)
        Append(AnsiToWx(face));
    SetPopupMinWidth(kDroppedWidth);
}

// Runs to the end on purpose and returns the last match. For a face that is listed twice this is
// its row in the sorted part, from which the wheel can go on; a face found only among the recent
// ones gives that row.
int CFontNameCombo::FindListedFace(const wxString& face) const
{
    int found = wxNOT_FOUND;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (GetString(i) == face)
            found = static_cast<int>(i);
    return found;
}

// Moves the face to the front of the recent ones, applies it and selects its row. The text is read
// before any row changes, and each change to `m_arrRecent` is matched by one to the rows, so row i
// stays the face `m_arrRecent[i]`.
void CFontNameCombo::ApplyFace()
{
    CatchAll(EError::ApplyFace, [&] {
        // What the edit shows is the chosen item, or what was typed over it.
        const int selected = GetSelection();
        std::string face(TrimRight(WxToAnsi(GetValue())));
        if (face.empty() && selected != wxNOT_FOUND)
            face = TrimRight(WxToAnsi(GetString(selected)));
        if (face.empty())
            return;

        const auto recent = std::ranges::find(m_arrRecent, face);
        if (recent == m_arrRecent.end())
        {
            if (m_arrRecent.size() >= kMaxRecentFaces)
            {
                m_arrRecent.pop_back();
                // With the recent list full, its last face sits in row `kMaxRecentFaces - 1`;
                // deleting a later row would take a face out of the sorted part.
                Delete(kMaxRecentFaces - 1);
            }
        }
        else
        {
            // The row goes first, since its number is worked out from the iterator that `erase`
            // makes invalid.
            Delete(static_cast<unsigned>(recent - m_arrRecent.begin()));
            m_arrRecent.erase(recent);
        }
        m_arrRecent.insert(m_arrRecent.begin(), face);
        Insert(AnsiToWx(face), 0);

        m_apply(face);
        // The inserts and deletes above may have shifted the rows, so the row is looked up afresh.
        SetSelection(FindListedFace(AnsiToWx(face)));
    });
}

void CFontNameCombo::ShowFace(const std::string& face)
{
    const int found = face.empty() ? wxNOT_FOUND : FindListedFace(AnsiToWx(face));
    // The box is painted again only when it shows another face.
    if (found != wxNOT_FOUND)
    {
        // The text is compared too, because the right row can be selected while something else has
        // been typed over it.
        if (GetSelection() != found || GetValue() != GetString(static_cast<unsigned>(found)))
            SetSelection(found);
    }
    else if (GetValue() != AnsiToWx(face))
        SetValue(AnsiToWx(face));
}

// Fonts are made when a row is first measured or drawn and then kept by face name. The reference
// is good only until `FillFontList` empties the cache.
const wxFont& CFontNameCombo::GetItemFont(const wxString& face) const
{
    auto found = m_itemFonts.find(face);
    if (found == m_itemFonts.end())
        found = m_itemFonts.emplace(face, wxFont(wxFontInfo(kItemFontPoints).FaceName(face))).first;
    return found->second;
}

wxCoord CFontNameCombo::OnMeasureItem(size_t item) const
{
    return CatchAll(EError::FontNameMeasure, 20, [&] {
        const wxString text = GetString(static_cast<unsigned>(item));
        int width = 0;
        int height = 0;
        GetTextExtent(text, &width, &height, nullptr, nullptr, &GetItemFont(text));
        return height;
    });
}

// The same width for every row, so no face's font has to be made just to find the widest one.
wxCoord CFontNameCombo::OnMeasureItemWidth(size_t) const
{
    return kDroppedWidth;
}

void CFontNameCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    CatchAll(EError::FontNameDraw, [&] {
        if (item == wxNOT_FOUND)
            return;
        const wxString text = GetString(static_cast<unsigned>(item));
        // The edit part shows the face in the box's own font.
        if (flags & wxODCB_PAINTING_CONTROL)
        {
            dc.SetFont(GetFont());
            DrawListItem(dc, rect, text, flags);
            return;
        }
        dc.SetFont(GetItemFont(text));
        DrawListItem(dc, rect, text, flags);
        // Draws a double line under the last recent face, after the row's background, which would
        // cover it. With three recent faces that is row 2. With none the comparison is with -1,
        // which no row matches; the cast before the subtraction keeps it from wrapping round.
        if (item == static_cast<int>(m_arrRecent.size()) - 1)
        {
            dc.SetPen(*wxBLACK_PEN);
            // `DrawLine` leaves out its end point, hence the `+ 1` to reach the right edge.
            for (const int y : {rect.GetBottom() - 1, rect.GetBottom() - 3})
                dc.DrawLine(rect.x, y, rect.GetRight() + 1, y);
        }
    });
}

void CFontNameCombo::OnMouseWheel(wxMouseEvent& event)
{
    CatchAll(EError::FontNameWheel, [&] {
        if (IsPopupShown())
        {
            event.Skip();
            return;
        }
        const int selected = GetSelection();
        const bool up = event.GetWheelRotation() >= 0;
        // The wheel walks the sorted list; it never climbs into the recent faces above it.
        if (selected != wxNOT_FOUND && up && selected - 1 < static_cast<int>(m_arrRecent.size()))
            return;
        // With no row selected, the first turn in either direction lands on the first face of the
        // sorted part.
        const int next = selected == wxNOT_FOUND ? static_cast<int>(m_arrRecent.size()) : selected + (up ? -1 : 1);
        if (next >= 0 && next < static_cast<int>(GetCount()) && next != selected)
        {
            SetSelection(next);
            // `SetSelection` sends no `wxEVT_COMBOBOX`, so the face must be applied explicitly.
            ApplyFace();
        }
    });
}

const std::vector<std::string>& CFontSizeCombo::GetSizes()
{
    static const std::vector<std::string> sizes{kAutoFit, "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16",
                                                "18",     "20", "22", "24", "26", "28", "30", "36", "48", "72"};
    return sizes;
}

CFontSizeCombo::CFontSizeCombo(wxWindow* parent, const wxRect& rect, std::function<void(const std::string&)> apply,
                               std::function<void()> showFitted, std::function<void()> done)
    : wxOwnerDrawnComboBox(parent, wxID_ANY, {}, rect.GetPosition(), rect.GetSize(), 0, nullptr,
                           wxCB_DROPDOWN | wxTE_PROCESS_ENTER),
      m_apply(std::move(apply)), m_showFitted(std::move(showFitted)), m_done(std::move(done)),
      m_timerFitted(this, IDT_FONT_SIZE_FITTED)
{
    for (const std::string& size : GetSizes())
        Append(size);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ApplySize(); });
    // Only `m_done` is needed here, as a picked row is applied through `wxEVT_COMBOBOX`.
    Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) { CatchAll(EError::FontSizeCloseUp, [&] { m_done(); }); });
    // The toolkit's own handling steps through the sizes.
    TakeWheelOnlyWhenMeant(*this, [](wxMouseEvent& event) { event.Skip(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { CatchAll(EError::FontSizeTimer, [&] { m_showFitted(); }); });
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        ApplySize();
        m_done();
    });
    BindEditKeys(*this, [this](wxKeyEvent& event) {
        CatchAll(EError::FontSizeKey, [&] {
            if (IsEnterKey(event))
            {
                ApplySize();
                m_done();
            }
            else if (IsKeyAllowed(event.GetKeyCode()))
                event.Skip();
        });
    });
    // A second filter, on characters instead of keys. On a US keyboard Shift+5 passes
    // `IsKeyAllowed` as the key 5 but arrives here as a percent sign and is dropped. Control
    // characters and keys without a character pass, so that editing and moving the caret still
    // work.
    if (wxTextCtrl* edit = GetTextCtrl())
        edit->Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
            const int key = event.GetUnicodeKey();
            if (key == WXK_NONE || key < ' ' || (key >= '0' && key <= '9') || key == '.')
                event.Skip();
        });
}

// Looks at the key code alone, not at modifiers, so a letter is refused with Ctrl held as well.
// Enter is missing because the key handler deals with it before asking.
bool CFontSizeCombo::IsKeyAllowed(int key)
{
    if ((key >= '0' && key <= '9') || (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9))
        return true;
    switch (key)
    {
    case '.':
    case WXK_NUMPAD_DECIMAL:
    case WXK_DECIMAL:
    case WXK_BACK:
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_RIGHT:
    case WXK_HOME:
    case WXK_END:
    case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_END:
    case WXK_TAB:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_ESCAPE:
        return true;
    default:
        return false;
    }
}

// Passes the text on as it stands, without parsing it, so `m_apply` can receive something like
// 1.2.3. An empty edit falls back to the selected row, and with none selected nothing happens.
void CFontSizeCombo::ApplySize()
{
    CatchAll(EError::ApplySize, [&] {
        const int selected = GetSelection();
        std::string size = WxToAnsi(GetValue());
        if (size.empty() && selected != wxNOT_FOUND)
            size = WxToAnsi(GetString(selected));
        if (size.empty())
            return;
        m_apply(size);
        // AutoFit is a word, not a size. The one-shot timer lets `m_showFitted` run from the event
        // loop, once this method and the handler that called it have returned.
        if (size == kAutoFit)
            m_timerFitted.StartOnce(1);
    });
}

wxCoord CFontSizeCombo::OnMeasureItem(size_t) const
{
    // Every row uses the box's own font, so one sample text gives the height for all of them.
    return CatchAll(EError::FontSizeMeasure, 16, [&] { return GetTextExtent("Test").y + 1; });
}

void CFontSizeCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    CatchAll(EError::FontSizeDraw, [&] {
        if (item == wxNOT_FOUND)
            return;
        dc.SetFont(GetFont());
        DrawListItem(dc, rect, GetString(static_cast<unsigned>(item)), flags);
    });
}
