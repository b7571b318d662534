#pragma once

#include "controls/MessageDlg.h"
#include "dialogs/NewDocumentDlg.h"

#include <wx/modalhook.h>

#include <deque>
#include <string>
#include <vector>

/// While it lives, modal dialogs are answered without being shown.
class CDialogScript : public wxModalDialogHook
{
public:
    CDialogScript() { Register(); }

    /// Queues the result of a dialog to come. One that finds the queue empty is confirmed as it stands.
    void Answer(int result) { m_answers.push_back(result); }

    /// The text of each message dialog so far, in UTF-8.
    std::vector<std::string> m_arrMessages;

private:
    int Enter(wxDialog* dialog) override
    {
        if (const auto* message = dynamic_cast<CMessageDlg*>(dialog))
            m_arrMessages.push_back(message->GetText().utf8_string());
        if (m_answers.empty())
            return dynamic_cast<CNewDocumentDlg*>(dialog) ? kSingleJewelCaseFromTemplate : CSkinDialog::kResultOK;
        const int result = m_answers.front();
        m_answers.pop_front();
        return result;
    }

    static constexpr int kSingleJewelCaseFromTemplate = 11;

    std::deque<int> m_answers;
};
