#include "app/LabelDim.h"

#include "app/Archive.h"
#include "app/LabelTerms.h"

void CLabelDim::Serialize(CArchive& ar)
{
    ar.Exchange(m_nKind, m_strName, m_nFrontPage, m_nBackPage);
    // Older catalogues can hold numbers that were never set, so a wild length is limited, not refused.
    for (int* length : {&m_sizePage1.cx, &m_sizePage1.cy, &m_sizePage2.cx, &m_sizePage2.cy, &m_first.x, &m_second.x,
                        &m_first.y, &m_second.y, &m_first.width, &m_second.width, &m_first.height, &m_second.height})
    {
        ar.Exchange(*length);
        *length = ClampLength(*length);
    }
    ar.Exchange(m_nFolded, m_nTabWidth);
    m_nTabWidth = ClampLength(m_nTabWidth);
    for (CRect& rect : m_arrRects)
        ar.Exchange(rect.left, rect.top, rect.right, rect.bottom);
}
