/*
 * Offers the kinds of package in a list and packs the chosen row and the state of the check box
 * into one number. The list's handlers keep m_nChosenItem in step with the selection, and OnOK
 * builds the result from that member. The static functions take such a result apart again, so a
 * caller needs no access to the controls.
 */
#include "dialogs/NewDocumentDlg.h"

#include "controls/IconListBox.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/ScopedValue.h"
#include "platform/Screen.h"
#include "res/IconIndices.h"

#include <wx/checkbox.h>

#include <array>

namespace
{
struct CItem
{
    // The row of an entry is also the index of its image, and GetLabelKind looks the kind up by
    // it, so the three must keep one order.
    const char* text;
    CLabelKind kind;
};

/// In the order of ENewDocumentIcon.
constexpr std::array<CItem, kNewDocumentIconCount> kItems{{
    {"  CD Jewel Case  (Single Disc)", {.doubleDisc = false, .dvd = false}},
    {"  CD Jewel Case  (Double Disc)", {.doubleDisc = true, .dvd = false}},
    {"  DVD Case  (Single Disc)", {.doubleDisc = false, .dvd = true}},
    {"  DVD Case  (Double Disc)", {.doubleDisc = true, .dvd = true}},
}};

// Row 2 with the template gives (2 + 1) * 10 + 1 = 31. Back again, 31 / 10 - 1 = 2 is the row and
// 31 % 10 = 1 means the template.
constexpr int kResultPerItem = 10;
} // namespace

CNewDocumentDlg::CNewDocumentDlg(CMainFrame& frame)
    : CSkinDialog(&frame, " New Document", DialogUnits(165, 161)), m_frame(frame)
{
    CatchAll(EError::NewDocumentInit, [this] { OnInitDialog(); });
    // On a first start it goes up along with the main window, whose maximising brings much work with it.
    PaintWhenMapped(*this);
}

int CNewDocumentDlg::DoModal()
{
    m_frame.m_nTargetDisc = 1;
    // Has to be a named object: a temporary would be gone before the modal loop starts.
    const CScopedValue disabled(m_frame.m_bNewOpenEnabled, false);
    return CSkinDialog::DoModal();
}

CLabelKind CNewDocumentDlg::GetLabelKind(int result)
{
    // Takes results from 10 to 49. For kCancelled the index would be -1 / 10 - 1 = -1, which at()
    // answers with an exception.
    return kItems.at(result / kResultPerItem - 1).kind;
}

bool CNewDocumentDlg::UsesTemplate(int result)
{
    // Rule out kCancelled first: -1 % 10 is -1, which would count as true here.
    return result % kResultPerItem != 0;
}

void CNewDocumentDlg::OnInitDialog()
{
    CreateList();
    m_pUseTemplate = AddCheckBox("Use Default Template.", DialogUnits(9, 121, 152, 8));
    m_pUseTemplate->SetValue(true);
    AddOKButton(DialogUnits(50, 139, 50, 14));
    AddCancelButton(DialogUnits(106, 139, 50, 14));
    m_pList->SetFocus();
}

void CNewDocumentDlg::CreateList()
{
    m_pList = new CIconListBox(this, wxBORDER_SIMPLE);
    Place(*m_pList, DialogUnits(8, 9, 148, 101));
    m_pList->SetImageList(&m_frame.m_imageListNewDocument);
    for (int i = 0; i < kNewDocumentIconCount; ++i)
        m_pList->AddItem(kItems[i].text, i);
    // A list keeps selection and keyboard focus apart, so both are set to the same row.
    m_pList->Select(m_nChosenItem);
    m_pList->Focus(m_nChosenItem);

    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { m_nChosenItem = event.GetIndex(); });
    // A click below the last item would leave none selected.
    m_pList->Bind(wxEVT_LIST_ITEM_DESELECTED,
                  [this](wxListEvent&) { CallAfter([this] { m_pList->Select(m_nChosenItem); }); });
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); });
}

void CNewDocumentDlg::OnOK()
{
    EndDialog((m_nChosenItem + 1) * kResultPerItem + (m_pUseTemplate->IsChecked() ? 1 : 0));
}
