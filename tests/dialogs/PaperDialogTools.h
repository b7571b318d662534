#pragma once

#include "app/TemplateFile.h"
#include "controls/MessageDlg.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "tests/support/MessageAnswers.h"

#include <wx/ctrlsub.h>
#include <wx/modalhook.h>
#include <wx/window.h>

#include <deque>
#include <string>
#include <vector>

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
