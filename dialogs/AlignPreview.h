#pragma once

#include "app/AlignPreviewPlan.h"

#include <wx/control.h>

class CDC;

/// The paper editor's large picture of the sheet being edited, with the dimension lines of its values. It is placed
/// and planned after each change of the template; painting only draws the plan.
class CAlignPreview : public wxControl
{
public:
    explicit CAlignPreview(wxWindow* parent);

    /// Null draws nothing.
    void SetTemplate(const CLabelDim* paper) { m_pTemplate = paper; }
    /// Moves and sizes the picture for the room of its parent below `top`, plans the drawing and repaints. Returns
    /// the plan, whose fields the parent places around the picture.
    const CAlignPreviewPlan& Layout(bool page1, int top);
    const CAlignPreviewPlan& GetPlan() const { return m_plan; }

    /// The picture in its own pixels, onto any surface.
    static void Draw(CDC& dc, const CAlignPreviewPlan& plan, CSize size);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    const CLabelDim* m_pTemplate = nullptr;
    CAlignPreviewPlan m_plan;
};
