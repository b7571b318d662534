#include "canvas/RichTextEditor.h"

#include "canvas/OrvelleView.h"
#include "canvas/TimerIds.h"
#include "platform/CatchAll.h"
#include "platform/ScopedValue.h"

CRichTextEditor::CRichTextEditor(COrvelleView& view) : m_view(view), m_timerRerender(this, IDT_RERENDER)
{
    Bind(wxEVT_TIMER, &CRichTextEditor::OnTimer, this);
}

void CRichTextEditor::Reset()
{
    m_timerRerender.Stop();
    m_selection = {};
    m_view.ClearLabel();
}

void CRichTextEditor::Close()
{
    m_timerRerender.Stop();
    Unbind(wxEVT_TIMER, &CRichTextEditor::OnTimer, this);
}

CCharRange CRichTextEditor::GetSelection() const
{
    const CRichChild* object = m_view.GetCurrentObject();
    return object && object->HasText() ? m_selection : CCharRange{};
}

void CRichTextEditor::SetSelection(int start, int end)
{
    m_selection = {std::min(start, end), std::max(start, end)};
}

void CRichTextEditor::EndEdit()
{
    m_selection = {};
}

void CRichTextEditor::MoveObject(CRichChild* object, const CLabelDim::Place& place)
{
    if (CRichChild* target = object ? object : m_view.GetCurrentObject())
        m_view.MoveObject(*target, place);
}

void CRichTextEditor::SetTextMargin(CRichChild* object, int margin, bool updateScreen)
{
    CatchAll(EError::SetTextMargin, [&] {
        CRichChild* target = object ? object : m_view.GetCurrentObject();
        const CRichChild* disc = target ? m_view.SetDiscTextMargin(*target, margin) : nullptr;
        if (!disc || !updateScreen)
            return;
        m_view.RedrawObject(nullptr, true);
        m_view.SetFocus();
        FlashTextMargin(*disc);
    });
}

void CRichTextEditor::FlashTextMargin(const CRichChild& disc)
{
    CCanvas* canvas = m_view.GetSectionCanvas(disc.m_strSection);
    if (m_view.m_bShowGuides || disc.TextMargin() < 1 || !canvas)
        return;
    m_view.DrawDiscRing(disc, *canvas, true, m_view.HasBackground(disc));
    m_view.RedrawObject(nullptr, false);
    m_timerRerender.StartOnce(kFlashMilliseconds);
}

void CRichTextEditor::RefreshLinkedText(CRichChild* object, bool tracksAndTimesOnly)
{
    const auto refresh = [&](CRichChild& linked) {
        if (tracksAndTimesOnly && linked.m_strType == Kind::Text && !linked.m_strName.starts_with("Time"))
            return;
        if (m_view.RefreshLinkedObject(linked) && &linked == m_view.GetCurrentObject())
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

void CRichTextEditor::Relayout(bool wholeGroup, bool updateScreen)
{
    CatchAll(EError::Relayout, [&] {
        CRichChild* current = m_view.GetCurrentObject();
        if (!current || !current->HasText())
            return;
        InvalidateTextLayout(*current);
        if (wholeGroup)
            for (const std::size_t index : m_view.m_arrSelection)
                InvalidateTextLayout(m_view.m_arrObjects[index]);

        const CScopedValue noWaitCursor(m_view.m_bWaitCursorRender, false);
        if (updateScreen)
            m_view.RedrawObject(nullptr, true);
    });
}

void CRichTextEditor::OnTimer(wxTimerEvent&)
{
    CatchAll(EError::EditorTimer, [&] { m_view.RedrawObject(nullptr, true); });
}
