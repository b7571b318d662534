#pragma once

#include <wx/dataobj.h>

#include <memory>

/// Keeps up with the formats on the clipboard. Asking wxClipboard means waiting for another program, with the event
/// loop running; this asks in the background whenever the clipboard changes hands, and answers from memory.
class CClipboardWatcher
{
public:
    CClipboardWatcher();
    ~CClipboardWatcher();
    CClipboardWatcher(const CClipboardWatcher&) = delete;
    CClipboardWatcher& operator=(const CClipboardWatcher&) = delete;

    bool Offers(const wxDataFormat& format) const;

private:
    struct Formats;

    void Ask();

    std::shared_ptr<Formats> m_pFormats;
};
