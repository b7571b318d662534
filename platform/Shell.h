#pragma once

#include <functional>
#include <string>

using LinkOpener = std::function<bool(const std::string& url)>;

/// Chooses who opens links, and returns the one that was in force. The first one is the desktop's browser.
LinkOpener SetLinkOpener(LinkOpener opener);

/// The address is UTF-8. A failure shows no message.
bool OpenLink(const std::string& url);
