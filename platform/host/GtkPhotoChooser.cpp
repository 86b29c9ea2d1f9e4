/*
 * Shows one native file dialog for picking pictures and hands the chosen paths to the completion
 * of the latest request. A request stores its completion, makes the dialog on first use and shows
 * it; the dialog's response signal later collects the files, hides the dialog and calls the
 * completion. The dialog is kept hidden between requests and goes only with its owner.
 */
#include "host/GtkPhotoChooser.h"


#include <gtk/gtk.h>

#include <string>
#include <utility>
#include <vector>

namespace host {

GtkPhotoChooser::GtkPhotoChooser(GtkWindow* parent) : parent_(GTK_WINDOW(g_object_ref(parent))) {}

GtkPhotoChooser::~GtkPhotoChooser() {
    if (dialog_) {
        // Disconnecting comes first, so that no response can reach this object while it is being
        // torn down.
        g_signal_handlers_disconnect_by_data(dialog_, this);
        gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog_));
        g_object_unref(dialog_);
    }
    g_object_unref(parent_);
}

std::filesystem::path GtkPhotoChooser::startFolder() {
    const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    // The lookup gives null when no pictures folder is configured; that, or a path that is no
    // directory, falls back to the home folder.
    if (pictures && std::filesystem::is_directory(pictures)) return pictures;
    return g_get_home_dir();
}

void GtkPhotoChooser::choose(int maxCount, Completion completion) {
    completion_ = std::move(completion);
    if (!dialog_) makeDialog();
    // Set on every call because the dialog is reused: 1 allows a single file, 3 allows several.
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog_), maxCount > 1);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog_));
}

// One dialog serves every choice: a dialog destroyed while it still reads
// its folder leaves GTK's own error ("The folder contents could not be
// displayed") on the screen, a modal window of no parent over everything.
void GtkPhotoChooser::makeDialog() {
    // GTK's own words for the title and the buttons, in the desktop's language.
    dialog_ = gtk_file_chooser_native_new(nullptr, parent_, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog_), TRUE);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog_);
    GtkFileFilter* pictures = gtk_file_filter_new();
    gtk_file_filter_add_pixbuf_formats(pictures);
    gtk_file_chooser_add_filter(chooser, pictures);
    gtk_file_chooser_set_filter(chooser, pictures);
    g_object_unref(pictures);
    GFile* folder = g_file_new_for_path(startFolder().c_str());
    gtk_file_chooser_set_current_folder(chooser, folder, nullptr);
    g_object_unref(folder);
    g_signal_connect(dialog_, "response", G_CALLBACK(+[](GtkNativeDialog*, int response, gpointer self) {
                         static_cast<GtkPhotoChooser*>(self)->answered(response);
                     }),
                     this);
}

void GtkPhotoChooser::answered(int response) {
    std::vector<std::filesystem::path> files;
    if (response == GTK_RESPONSE_ACCEPT) {
        GListModel* chosen = gtk_file_chooser_get_files(GTK_FILE_CHOOSER(dialog_));
        for (guint i = 0; i < g_list_model_get_n_items(chosen); ++i) {
            auto* file = static_cast<GFile*>(g_list_model_get_item(chosen, i));
            // A file without a local path gives null here and is left out of the result.
            if (char* path = g_file_get_path(file)) {
                files.emplace_back(path);
                g_free(path);
            }
            g_object_unref(file);
        }
        g_object_unref(chosen);
    }
    // Taken out of the member before the call, so a completion that calls choose() again doesn't
    // have its new completion cleared. Any response but accept passes an empty list.
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    gtk_native_dialog_hide(GTK_NATIVE_DIALOG(dialog_));
    if (completion) completion(files);
}

}  // namespace host
