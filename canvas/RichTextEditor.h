#pragma once

#include "app/LabelDim.h"
#include "app/RichChild.h"

#include <wx/timer.h>

class COrvelleView;
enum ERenderMode : int;

/// Edits the view's current object in place. It has no window: what it draws goes into the section canvases.
class CRichTextEditor : public wxEvtHandler
{
public:
    explicit CRichTextEditor(COrvelleView& view);

    /// Forgets the editing state and frees the label's objects, before another label is loaded.
    void Reset();
    /// Stops the editor for good, before the view frees the canvases that it draws into.
    void Close();

    /// The selected characters of the current Text or Track object, from `first` up to but not including `last`;
    /// (0, 0) for any other object.
    CCharRange GetSelection() const;
    void SetSelection(int start, int end);
    /// The view calls this before it selects another object.
    void EndEdit();

    // In all of these a null object means the current one.
    void MoveObject(CRichChild* object, const CLabelDim::Place& place);
    void SetTextMargin(CRichChild* object, int margin, bool updateScreen);
    /// Shows a disc's margin ring for a moment, unless the guides show it anyway.
    void FlashTextMargin(const CRichChild& disc);

    /// Gives a linked object (null: every linked object) the text of its album field. It does not redraw.
    void RefreshLinkedText(CRichChild* object = nullptr, bool tracksAndTimesOnly = false);
    /// Lays the current object, or its whole link group, out again.
    void Relayout(bool wholeGroup, bool updateScreen);

    // The places where typing, the caret and the Properties toolbar join in. None of them exists yet.
    void PreTranslateKey(const wxKeyEvent&) {}
    void InsertText(std::string_view) {}
    void OnRender(ERenderMode) {}
    void UpdatePropertiesBar() {}
    void ApplyColor(COLORREF, bool) {} // LEAD-STUB
    bool IsCoveredByBackground(const CRichChild&) const { return false; } // LEAD-STUB

private:
    void OnTimer(wxTimerEvent& event);

    COrvelleView& m_view;
    CCharRange m_selection;
    wxTimer m_timerRerender;
};
