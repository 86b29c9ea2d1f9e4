#pragma once

#include "ui/kit/PhotoChooser.h"

#include <filesystem>
#include <optional>

typedef struct _GtkFileChooserNative GtkFileChooserNative;
typedef struct _GtkWindow GtkWindow;

namespace host {

// The desktop's file chooser for the photo pickers: a modal dialog over the
// application's window (the desktop portal's where there is one), showing
// the picture files gdk-pixbuf can read, opened on the user's pictures
// folder (XDG_PICTURES_DIR). Several files can be chosen when the picker
// takes more than one.
class GtkPhotoChooser final : public kit::PhotoChooser {
public:
    explicit GtkPhotoChooser(GtkWindow* parent);
    ~GtkPhotoChooser() override;
    GtkPhotoChooser(const GtkPhotoChooser&) = delete;
    GtkPhotoChooser& operator=(const GtkPhotoChooser&) = delete;

    void choose(int maxCount, Completion completion) override;

    // Where the chooser opens: the user's pictures folder, else the home folder.
    static std::filesystem::path startFolder();

private:
    friend class GtkPhotoChooserTestAccess;

    void makeDialog();
    void answered(int response);

    GtkWindow* parent_;
    GtkFileChooserNative* dialog_ = nullptr;
    Completion completion_;
};

}  // namespace host
