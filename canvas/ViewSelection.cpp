#include "canvas/OrvelleView.h"

#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

CRichChild* COrvelleView::SelectObjectByName(const std::string& name, bool redraw)
{
    return CatchAll(EError::SelectObjectByName, nullptr, [&] {
        m_editor.EndEdit();
        CRichChild* object = SelectGroup(name);
        if (object)
            SetSelectionCommandStates(*object);
        if (redraw)
            RedrawObject(nullptr, false);
        return object;
    });
}

void COrvelleView::SetSelectionCommandStates(const CRichChild& object)
{
    const bool movable = object.HasText() || object.IsImage();
    m_frame.m_bCanCutObject = m_frame.m_bCanCopyObject = movable;
    m_frame.m_bCanCenterHorz = m_frame.m_bCanCenterVert = movable;
}

CRect COrvelleView::GetObjectRect(const CRichChild& object, bool client, bool outer) const
{
    return LabelToClient(object.IsDisc() && !outer ? object.GetHoleRect() : object.GetBoundingRect(), true, client);
}

void COrvelleView::RedrawObject(const CRichChild* object, bool rerender)
{
    CatchAll(EError::RedrawObject, [&] {
        if (rerender)
        {
            RenderSections(RS_CLEAR_SCREEN);
            RenderSections(RS_DRAW_SCREEN);
        }
        if (!object)
        {
            m_timerRedraw.Stop();
            m_rgnFlash = {};
            return Refresh(false);
        }

        const CRect rect = GetObjectRect(*object, true);
        RefreshRect(ToWx(rect), false);
        if (object->IsOnDiscPage() && IsDiscDuplicated() && HasAllSections())
            RefreshRect(ToWx(rect.Moved(GetSecondDiscOffset())), false);
    });
}
