/*
 * Writes sheets to a PDF file through a GTK print operation run in export mode. PrintToPdf
 * configures the operation and connects two callbacks that share one CJob: the first gives a page
 * its paper and orientation, the second draws it. A drawing failure travels back through the job's
 * flag, and a failed run removes the output file.
 */
#include "platform/PrintJob.h"

#include "platform/DC.h"

#include <gtk/gtk.h>

namespace
{
constexpr double kUnitsPerInch = 1000;
constexpr double kMillimetresPerUnit = 0.0254;

// Borrows the caller's sheets and drawing function, which must outlive the run.
struct CJob
{
    const std::vector<CPrintSheet>* sheets;
    const DrawPrintedPage* draw;
    bool failed = false;
};

// The caller owns the result and must unref it. A width of 8500 units becomes 215.9 mm.
GtkPageSetup* MakePageSetup(const CPrintSheet& sheet)
{
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* paper = gtk_paper_size_new_custom("orvelle", "Label paper", sheet.portrait.cx * kMillimetresPerUnit,
                                                    sheet.portrait.cy * kMillimetresPerUnit, GTK_UNIT_MM);
    gtk_page_setup_set_paper_size(setup, paper);
    // The setup keeps its own copy of the paper size.
    gtk_paper_size_free(paper);
    gtk_page_setup_set_orientation(setup,
                                   sheet.landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_MM);
    gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_MM);
    gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_MM);
    gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_MM);
    return setup;
}

void OnRequestPageSetup(GtkPrintOperation*, GtkPrintContext*, gint page, GtkPageSetup* setup, gpointer data)
{
    const auto& job = *static_cast<CJob*>(data);
    if (page < 0 || page >= std::ssize(*job.sheets))
        return;
    GtkPageSetup* wanted = MakePageSetup((*job.sheets)[page]);
    // GTK owns the setup passed in, so it is changed in place and the temporary one released.
    gtk_page_setup_set_paper_size(setup, gtk_page_setup_get_paper_size(wanted));
    gtk_page_setup_set_orientation(setup, gtk_page_setup_get_orientation(wanted));
    g_object_unref(wanted);
}

void OnDrawPage(GtkPrintOperation*, GtkPrintContext* context, gint page, gpointer data)
{
    auto& job = *static_cast<CJob*>(data);
    try
    {
        cairo_t* cairo = gtk_print_context_get_cairo_context(context);
        cairo_save(cairo);
        // Makes one drawing unit a thousandth of an inch: at 72 dpi the scale is 0.072, and 8500
        // units span 612.
        cairo_scale(cairo, gtk_print_context_get_dpi_x(context) / kUnitsPerInch,
                    gtk_print_context_get_dpi_y(context) / kUnitsPerInch);
        {
            // The inner block destroys the CDC before the cairo state is restored.
            CDC dc(cairo);
            (*job.draw)(page, dc);
        }
        cairo_restore(cairo);
    }
    catch (...)
    {
        // An exception must not unwind through GTK's C code, so only the flag leaves the callback.
        job.failed = true;
    }
}
} // namespace

bool PrintToPdf(const std::filesystem::path& file, const std::string& title, const std::vector<CPrintSheet>& sheets,
                const DrawPrintedPage& draw, std::string& error)
{
    if (sheets.empty())
    {
        error = "There is nothing to print.";
        return false;
    }
    CJob job{&sheets, &draw};
    GtkPrintOperation* operation = gtk_print_operation_new();
    gtk_print_operation_set_job_name(operation, title.c_str());
    gtk_print_operation_set_n_pages(operation, static_cast<gint>(sheets.size()));
    // Puts the origin at the corner of the sheet instead of inside the margins.
    gtk_print_operation_set_use_full_page(operation, TRUE);
    gtk_print_operation_set_unit(operation, GTK_UNIT_NONE);
    GtkPageSetup* first = MakePageSetup(sheets.front());
    gtk_print_operation_set_default_page_setup(operation, first);
    // The operation holds its own reference.
    g_object_unref(first);
    gtk_print_operation_set_export_filename(operation, file.c_str());
    g_signal_connect(operation, "request-page-setup", G_CALLBACK(OnRequestPageSetup), &job);
    g_signal_connect(operation, "draw-page", G_CALLBACK(OnDrawPage), &job);

    GError* failure = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &failure);
    if (failure)
    {
        error = failure->message ? failure->message : "";
        g_error_free(failure);
    }
    g_object_unref(operation);
    // GTK can report success although a page threw, so the flag is checked too.
    if (result == GTK_PRINT_OPERATION_RESULT_APPLY && !job.failed)
        return true;
    if (error.empty())
        error = "The pages could not be written.";
    std::error_code ignored;
    // This overload reports through the error code, so a failed removal neither throws nor
    // replaces the message.
    std::filesystem::remove(file, ignored);
    return false;
}
