#pragma once

#include "core/Log.h"

#include <glib-object.h>

#include <memory>
#include <string>
#include <string_view>

namespace ui {

// What the image readers built on GLib's libraries (gdk-pixbuf, librsvg)
// share: ownership of their objects and the report of their failures.

template <typename T>
struct GObjectReleaser {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectHandle = std::unique_ptr<T, GObjectReleaser<T>>;

// Logs what failed with the library's reason, and frees the error (none when
// the library gave no reason).
inline void logImageLibraryError(std::string_view what, GError* error) {
    core::Log::warning("Image", std::string(what) + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
}

}  // namespace ui
