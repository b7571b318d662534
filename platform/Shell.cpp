/*
 * Keeps one replaceable link opener for the whole program and sends every link through it.
 */
#include "platform/Shell.h"

#include <wx/log.h>
#include <wx/utils.h>

#include <utility>

namespace
{
LinkOpener& CurrentOpener()
{
    // Made on first use, so it is ready even for a call during start-up.
    static LinkOpener opener = [](const std::string& url) {
        const wxLogNull quiet;
        return wxLaunchDefaultBrowser(wxString::FromUTF8(url));
    };
    return opener;
}
} // namespace

LinkOpener SetLinkOpener(LinkOpener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}

bool OpenLink(const std::string& url)
{
    return CurrentOpener()(url);
}
