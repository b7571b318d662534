#include "platform/DefaultPrinter.h"

#include <gtk/gtkunixprint.h>

namespace
{
constexpr CSize kA4{8268, 11693};
constexpr CSize kLetter{8500, 11000};
constexpr double kUnitsPerPoint = 1000.0 / 72;

/// Lives as long as GTK may call back, which can be longer than the query does.
struct Request
{
    std::weak_ptr<CDefaultPrinterQuery::Callback> callback;
    GtkPrinter* printer = nullptr;

    ~Request()
    {
        if (printer)
            g_object_unref(printer);
    }
};

CPrintableAreas Measure(GtkPrinter* printer)
{
    // A printer that tells no margins is taken to have the usual quarter of an inch.
    double top = 18, bottom = 18, left = 18, right = 18;
    gtk_printer_get_hard_margins(printer, &top, &bottom, &left, &right);

    const auto units = [](double points) { return static_cast<int>(std::clamp(points * kUnitsPerPoint, 0.0, 4000.0)); };
    const auto area = [&](CSize paper) {
        return CRect{units(left), units(top), paper.cx - units(right), paper.cy - units(bottom)};
    };
    return {area(kA4), area(kLetter)};
}

void Finish(Request* finished)
{
    const std::unique_ptr<Request> request(finished);
    if (request->printer)
        g_signal_handlers_disconnect_by_data(request->printer, finished);
    if (const auto callback = request->callback.lock())
        (*callback)(request->printer ? std::optional(Measure(request->printer)) : std::nullopt);
}

gboolean OnPrinterFound(GtkPrinter* printer, gpointer data)
{
    auto* request = static_cast<Request*>(data);
    if (!request->printer && gtk_printer_is_default(printer) && !gtk_printer_is_virtual(printer))
        request->printer = GTK_PRINTER(g_object_ref(printer));
    return request->printer != nullptr;
}

void OnSearchEnded(gpointer data)
{
    auto* request = static_cast<Request*>(data);
    if (!request->printer || gtk_printer_has_details(request->printer))
        return Finish(request);
    g_signal_connect_swapped(request->printer, "details-acquired", G_CALLBACK(Finish), request);
    gtk_printer_request_details(request->printer);
}
} // namespace

void CDefaultPrinterQuery::Start(Callback callback)
{
    m_pCallback = std::make_shared<Callback>(std::move(callback));
    gtk_enumerate_printers(OnPrinterFound, new Request{m_pCallback}, OnSearchEnded, false);
}
