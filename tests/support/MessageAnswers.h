#pragma once

#include "controls/MessageDlg.h"

#include <wx/modalhook.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// Answers the message dialogs in the user's place, with their first button unless told otherwise, and lets every
/// other dialog show unless `m_onOther` answers it.
class CMessageAnswers : public wxModalDialogHook
{
public:
    CMessageAnswers() { Register(); }

    /// Queues the number of the button that the next message gets.
    void Answer(int button) { m_answers.push_back(button); }

    std::vector<std::string> m_arrMessages;
    std::deque<int> m_answers;
    std::function<int(wxDialog&)> m_onOther;

private:
    int Enter(wxDialog* dialog) override
    {
        if (const auto* message = dynamic_cast<CMessageDlg*>(dialog))
        {
            m_arrMessages.push_back(message->GetText().utf8_string());
            if (m_answers.empty())
                return 1;
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        return m_onOther ? m_onOther(*dialog) : wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
