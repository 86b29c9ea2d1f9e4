/*
 * Configures the font map and context shared by fonts and layouts, and carries attachments through
 * Pango as shape attributes. The constructor sets resolution, font options and the shape renderer
 * before shared() hands the engine out. An attachment travels as a heap-allocated shared pointer
 * that Pango copies and destroys through the callbacks here, and drawAttachment receives it back
 * when the text is drawn. Changing the language alters the context and empties the layout cache.
 */
#include "ui/text/TextEngine.h"

#include "core/AsciiText.h"
#include "ui/text/TextLayoutCache.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

namespace ui {

namespace {

constexpr double kPointsPerInch = 72;

using AttachmentHandle = std::shared_ptr<const TextAttachment>;

// Copies the handle, not the attachment: each Pango copy of the attribute holds its own reference,
// which destroyAttachment releases.
gpointer copyAttachment(gconstpointer data) {
    return new AttachmentHandle(*static_cast<const AttachmentHandle*>(data));
}

void destroyAttachment(gpointer data) { delete static_cast<AttachmentHandle*>(data); }

// Pango calls this with the current point at the attachment's origin on the baseline.
void drawAttachment(cairo_t* cr, PangoAttrShape* shape, gboolean doPath, gpointer) {
    // Pango sets doPath when it wants outlines added to the current path, and an attachment has
    // none to give.
    if (doPath) return;
    const auto& attachment = *static_cast<const AttachmentHandle*>(shape->data);
    if (!attachment->draw) return;
    double x = 0;
    double y = 0;
    cairo_get_current_point(cr, &x, &y);
    const PangoRectangle& r = shape->logical_rect;
    // Keeps colour, clip or transform changes made by the attachment away from the text drawn
    // after it.
    cairo_save(cr);
    attachment->draw(cr, Rect(x + pango_units_to_double(r.x), y + pango_units_to_double(r.y),
                              pango_units_to_double(r.width), pango_units_to_double(r.height)));
    cairo_restore(cr);
}

// The font configuration picks Chinese glyph forms by region, not by script:
// "zh-Hans" alone would fall back to the first Han font installed.
std::string fontLanguage(std::string_view tag) {
    std::vector<std::string> subtags;
    // The loop runs at least once, so even an empty tag yields one empty subtag and front() below
    // is valid.
    for (std::size_t start = 0; start <= tag.size();) {
        const std::size_t end = std::min(tag.find_first_of("-_", start), tag.size());
        subtags.push_back(core::asciiLowercase(tag.substr(start, end - start)));
        start = end + 1;
    }
    std::string language = subtags.front();
    if (subtags.size() == 1) return language;
    const std::string& last = subtags.back();
    // A region is two letters or three digits and wins over the script: "zh-Hant-HK" gives
    // "zh-hk", and "es-419" stays as it is.
    if (last.size() == 2 || (last.size() == 3 && std::isdigit(static_cast<unsigned char>(last[0])))) {
        return language + "-" + last;
    }
    if (last == "hans") return language + "-cn";
    if (last == "hant") return language + "-tw";
    return language;
}

}  // namespace

TextEngine& TextEngine::shared() {
    static TextEngine engine;
    return engine;
}

// context_ is created from fontMap_, so the two fields must stay declared in that order.
TextEngine::TextEngine()
    : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_.get())) {
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap_.get()), kPointsPerInch);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    pango_cairo_context_set_shape_renderer(context_.get(), drawAttachment, nullptr, nullptr);

    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(fontMap_.get(), &families, &count);
    // Stored in lower case to match the lookup in hasFamily. The list is read once, so it does not
    // follow fonts installed later.
    for (int i = 0; i < count; ++i) families_.insert(core::asciiLowercase(pango_font_family_get_name(families[i])));
    // Only the array is the caller's to free; the families belong to the font map.
    g_free(families);
}

void TextEngine::setLanguage(std::string_view tag) {
    if (tag.empty()) return;
    pango_context_set_language(context_.get(), pango_language_from_string(fontLanguage(tag).c_str()));
    TextLayoutCache::shared().clear();
}

bool TextEngine::hasFamily(std::string_view family) const { return families_.contains(core::asciiLowercase(family)); }

PangoAttribute* TextEngine::newAttachmentAttribute(std::shared_ptr<const TextAttachment> attachment, unsigned startByte,
                                                   unsigned endByte) {
    const Rect& b = attachment->bounds;
    // Pango measures y downwards from the baseline; the attachment's origin is upwards.
    const PangoRectangle rect{pango_units_from_double(b.x()), pango_units_from_double(-(b.y() + b.height())),
                              pango_units_from_double(b.width()), pango_units_from_double(b.height())};
    auto* handle = new AttachmentHandle(std::move(attachment));
    // The attribute takes over the handle and frees it through destroyAttachment.
    PangoAttribute* attribute = pango_attr_shape_new_with_data(&rect, &rect, handle, copyAttachment, destroyAttachment);
    attribute->start_index = startByte;
    attribute->end_index = endByte;
    return attribute;
}

}  // namespace ui
