#pragma once

#include "platform/Bytes.h"

#include <optional>
#include <wx/dataobj.h>

/// The bytes that the clipboard holds in one format; nothing when it does not offer that format. Empty or refused data
/// is an answer like any other, not a fault.
std::optional<Bytes> ReadClipboardBytes(const wxDataFormat& format);
