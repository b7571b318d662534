#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <optional>

/// What a printer can reach of a sheet in portrait, in thousandths of an inch.
struct CPrintableAreas
{
    CRect a4;
    CRect letter;
};

/// Asks the print system for the default printer. That can take long or never end, so nothing waits for the answer.
class CDefaultPrinterQuery
{
public:
    /// Gets nothing when there is no default printer.
    using Callback = std::function<void(const std::optional<CPrintableAreas>&)>;

    /// The callback runs on the user-interface thread, unless this object is gone or was started anew by then.
    void Start(Callback callback);

private:
    std::shared_ptr<Callback> m_pCallback;
};
