#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <pango/pango.h>

#include "ui/text/TextAttachment.h"

namespace ui {

// The one Pango setup that every font and text layout uses: a cairo font map at 72 dpi, so
// that one point is one unit, with hinting and rounding of metrics and glyph positions off,
// so that text measures the same on every machine and at every drawing scale.
// Main thread only, like the rest of the view toolkit.
class TextEngine {
public:
    static TextEngine& shared();

    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    PangoFontMap* fontMap() const { return fontMap_.get(); }
    PangoContext* context() const { return context_.get(); }

    // Shapes text for the language of the application (a tag such as "ja" or
    // "zh-Hans"), whatever the machine's locale: Han characters take the
    // glyph forms of that language, so Chinese readers do not get Japanese
    // forms. Layouts made for the previous language are dropped.
    void setLanguage(std::string_view tag);

    // Whether a font family of that name is installed (compared without regard to case).
    bool hasFamily(std::string_view family) const;

    // A Pango attribute that reserves the attachment's bounds over [startByte, endByte) and
    // draws the attachment when the text is drawn.
    static PangoAttribute* newAttachmentAttribute(std::shared_ptr<const TextAttachment> attachment, unsigned startByte,
                                                  unsigned endByte);

private:
    TextEngine();

    struct ObjectUnref {
        void operator()(void* object) const { g_object_unref(object); }
    };
    std::unique_ptr<PangoFontMap, ObjectUnref> fontMap_;
    std::unique_ptr<PangoContext, ObjectUnref> context_;
    std::set<std::string> families_;  // lower case
};

}  // namespace ui
