/*
 * Turns GTK's OpenGL off, then tries the display; a GDK_DEBUG already set stays.
 */
#include "platform/host/TestDisplay.h"

#include "host/GtkHost.h"

#include <glib.h>

bool TestDisplay::open() {
    g_setenv("GDK_DEBUG", "gl-disable", FALSE);
    return host::GtkHost::canOpenDisplay();
}
