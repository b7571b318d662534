#pragma once

#include "app/TemplateFile.h"
#include "controls/MessageDlg.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <wx/ctrlsub.h>
#include <wx/modalhook.h>
#include <wx/window.h>

#include <deque>
#include <string>
#include <vector>

/// While it lives, message dialogs are answered without being shown; every other dialog is shown as usual.
class CMessageAnswers : public wxModalDialogHook
{
public:
    CMessageAnswers() { Register(); }

    /// Queues the number of the button that the next message gets; without one it gets the first.
    void Answer(int button) { m_answers.push_back(button); }

    std::vector<std::string> m_arrMessages;

private:
    int Enter(wxDialog* dialog) override
    {
        const auto* message = dynamic_cast<CMessageDlg*>(dialog);
        if (!message)
            return wxID_NONE;
        m_arrMessages.push_back(message->GetText().utf8_string());
        if (m_answers.empty())
            return 1;
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    void Exit(wxDialog*) override {}

    std::deque<int> m_answers;
};

/// The direct children of a window that are of a kind, in the order in which they were made.
template <typename Control>
std::vector<Control*> FindChildren(const wxWindow& parent)
{
    std::vector<Control*> found;
    for (wxWindow* child : parent.GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
    return found;
}

/// Chooses an item of a list or a drop-down list as a click on it would, with its notification.
inline void ChooseItem(wxControlWithItems& control, wxEventType type, int item)
{
    control.SetSelection(item);
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    event.SetInt(item);
    control.ProcessWindowEvent(event);
}

/// "labels.ini" as the program reads it.
inline CTemplateFile ReadCatalogue()
{
    CTemplateFile file;
    file.Read(ReadWholeFile(GetProgramFolder() / "labels.ini").value());
    return file;
}
