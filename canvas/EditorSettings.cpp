/*
 * Applies the text settings of the object that CurrentLabelObject returns: angle, wrap style,
 * track columns, track layout and linking. The setters do nothing when there is no such object or
 * it holds no text. SetTrackLayout reaches furthest: on a disc page it looks the layout up in a
 * preset table, places the object on the disc and runs the wrap and numbering setters before one
 * common Relayout. Linking an object refreshes its text through RefreshLinkedText, which without
 * an object goes through the whole view.
 */
#include "canvas/RichTextEditor.h"

#include "canvas/OrvelleView.h"
#include "canvas/TextEdits.h"
#include "canvas/TrackRows.h"
#include "platform/CatchAll.h"

namespace
{
// A side list starts 900 below the disc's top and is 1600 shorter than the disc is wide, which
// leaves 700 free beneath it.
constexpr int kSideTop = 900;
constexpr int kSideShorter = 1600;
// The columns reach from 800 above the disc's middle to 850 below it, 1650 in all.
constexpr int kColumnsAbove = 800;
constexpr int kColumnsHeight = 1650;

struct CLayoutPreset
{
    std::string_view layout;
    const char* wrap;
    const char* numbering;
};

// A layout that is not listed here, such as TrackLayout::Table, leaves the object's place and
// numbering on a disc as they are.
constexpr CLayoutPreset kPresets[] = {
    {"Left Side", Wrap::Word, TrackColumns::Numbers},
    {"Right Side", Wrap::Word, TrackColumns::Numbers},
    {"Top", Wrap::Track, TrackColumns::NumbersAndTimes},
    {"Bottom", Wrap::Track, TrackColumns::NumbersAndTimes},
    {TrackLayout::TopAndBottom, Wrap::Track, TrackColumns::NumbersAndTimes},
    {TrackLayout::TwoColumns, Wrap::Word, TrackColumns::Numbers},
};

/// Where a preset puts a track list on a disc.
CLabelDim::Place GetPresetPlace(std::string_view layout, const CRichChild& disc)
{
    const int l = disc.Left();
    const int t = disc.Top();
    const int w = disc.Width();
    // The depth left for text between the edge and the middle, with the height serving as the
    // diameter of the middle part: width 1000, height 300 and margin 20 give 500 - 150 - 20 = 330.
    const int ring = w / 2 - disc.Height() / 2 - disc.TextMargin();
    if (layout == "Left Side")
        return {l, t + kSideTop, w / 2, w - kSideShorter};
    if (layout == "Right Side")
        return {l + w / 2, t + kSideTop, w / 2, w - kSideShorter};
    if (layout == "Top")
        return {l, t, w, ring};
    if (layout == "Bottom")
        return {l, t + w - ring, w, ring};
    if (layout == TrackLayout::TopAndBottom)
        return {l, t, w, w};
    return {l, t + w / 2 - kColumnsAbove, w, kColumnsHeight};
}

bool IsColumnShown(std::string_view numbering, int column)
{
    // Column 2 passes whatever the numbering, which is why SetTrackNumbers can send the caret
    // there when its own column disappears.
    return column == 1 ? ShowsTrackNumbers(numbering) : column != 3 || ShowsTrackTimes(numbering);
}
} // namespace

void CRichTextEditor::SetAngle(std::string_view angle)
{
    CatchAll(EError::SetAngle, [&] {
        if (CRichChild* object = CurrentLabelObject(); object && object->HasText())
            object->Angle(angle);
    });
}

void CRichTextEditor::SetWrapStyle(std::string_view style)
{
    CatchAll(EError::SetWrapStyle, [&] {
        if (CRichChild* object = CurrentLabelObject(); object && object->HasText())
            object->WrapStyle(style);
    });
}

void CRichTextEditor::SetTrackNumbers(std::string_view numbering)
{
    CatchAll(EError::SetTrackNumbers, [&] {
        CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return;
        object->TrackNumbers(numbering);
        if (object->m_strType != Kind::Track)
            return;
        if (IsColumnShown(numbering, m_nStartColumn) && IsColumnShown(numbering, m_nEndColumn))
            return;
        // The caret's new place is read from the rows, so they have to exist by now.
        if (object->m_arrTrackRows.empty())
            BuildTrackRows(*object);
        m_nStartColumn = m_nEndColumn = 2;
        const std::vector<CTrackRow>& rows = object->m_arrTrackRows;
        if (m_nStartRow >= 0 && m_nStartRow < std::ssize(rows))
        {
            const int caret = rows[m_nStartRow].title.first;
            SetSelection(caret, caret);
            m_nAnchor = caret;
        }
    });
}

void CRichTextEditor::SetTrackLayout(std::string_view layout, bool updateScreen)
{
    CatchAll(EError::SetTrackLayout, [&] {
        CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return;
        object->TextLayout(layout);
        // CRoleRules heeds Wrap::Track in track lists only and does not count a table as one, so
        // word wrap takes its place.
        if (layout == TrackLayout::Table && object->WrapStyle() == Wrap::Track)
            object->WrapStyle(Wrap::Word);
        UpdatePropertiesBar();
        if (!object->IsOnDiscPage())
        {
            Relayout(false, updateScreen);
            if (updateScreen)
                m_view.SetFocus();
            return;
        }

        const auto preset = std::ranges::find(kPresets, layout, &CLayoutPreset::layout);
        const CRichChild* disc = m_view.FindObject(m_view.m_strCurrentSide);
        if (preset != std::end(kPresets) && disc && disc->IsDisc())
        {
            const CLabelDim::Place place = GetPresetPlace(layout, *disc);
            object->Left(place.x);
            object->Top(place.y);
            object->Width(place.width);
            object->Height(place.height);
            AlignCenter(true);
            object->Angle(TextAngle::Deg0);
            SetWrapStyle(preset->wrap);
            SetTrackNumbers(preset->numbering);
        }
        Relayout(false, false);
        if (updateScreen)
        {
            // The bar was last filled before the preset changed the angle, wrap and columns, so it
            // is brought up to date again.
            UpdatePropertiesBar();
            m_view.RedrawObject(nullptr, true);
            m_view.SetFocus();
        }
    });
}

void CRichTextEditor::SetTextLinking(bool link, bool giveFocus)
{
    CatchAll(EError::SetTextLinking, [&] {
        CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText())
            return;
        if (link && !object->LinkText())
        {
            object->LinkText(1);
            // The name is copied and the object fetched anew after the selection, so that nothing
            // below rests on the old pointer.
            const std::string name = object->m_strName;
            m_view.SelectObjectByName(name);
            if (CRichChild* linked = CurrentLabelObject())
            {
                RefreshLinkedText(linked);
                BeginEdit();
                if (giveFocus)
                    m_view.RedrawObject(linked, true);
            }
        }
        else if (!link && object->LinkText())
        {
            object->LinkText(0);
            m_view.m_arrSelection.resize(1);
        }
        if (giveFocus)
            m_view.SetFocus();
    });
}

void CRichTextEditor::RefreshLinkedText(CRichChild* object, bool tracksAndTimesOnly)
{
    const auto refresh = [&](CRichChild& linked) {
        // Only Text objects are filtered, by a name that begins with "Time"; objects of other
        // kinds are refreshed in either case.
        if (tracksAndTimesOnly && linked.m_strType == Kind::Text && !linked.m_strName.starts_with("Time"))
            return;
        // Positions in the old text mean nothing in the new one, so a refreshed current object
        // loses its selection.
        if (m_view.RefreshLinkedObject(linked) && &linked == CurrentLabelObject())
            m_selection = {};
    };
    CatchAllSteps(EError::RefreshLinkedText, [&](int& step) {
        if (object)
            return refresh(*object);
        for (const auto& each : m_view.m_arrObjects)
        {
            ++step;
            refresh(*each);
        }
    });
}
