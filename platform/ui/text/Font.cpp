#include "ui/text/Font.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "ui/text/TextEngine.h"

namespace ui {

namespace {

// Roboto has every weight from thin to black; Noto Sans and fontconfig's default sans stand
// in where it is missing.
constexpr const char* kSystemFamilies = "Roboto,Noto Sans,sans-serif";

struct NamedFont {
    std::string_view name;
    const char* family;
    const char* installedFamily;  // must be installed for the name to resolve; null: always
    PangoWeight weight;
    PangoStyle style;
};

// ArialRoundedMTBold has no installed counterpart; a bold sans is the nearest look.
constexpr std::array kNamedFonts{
    NamedFont{"Roboto-Regular", "Roboto", "Roboto", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL},
    NamedFont{"Roboto-Medium", "Roboto", "Roboto", PANGO_WEIGHT_MEDIUM, PANGO_STYLE_NORMAL},
    NamedFont{"Roboto-Bold", "Roboto", "Roboto", PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL},
    NamedFont{"Roboto-BoldItalic", "Roboto", "Roboto", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC},
    NamedFont{"ArialRoundedMTBold", kSystemFamilies, nullptr, PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL},
};

PangoWeight pangoWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight: return PANGO_WEIGHT_THIN;
    case FontWeight::thin: return PANGO_WEIGHT_ULTRALIGHT;
    case FontWeight::light: return PANGO_WEIGHT_LIGHT;
    case FontWeight::regular: return PANGO_WEIGHT_NORMAL;
    case FontWeight::medium: return PANGO_WEIGHT_MEDIUM;
    case FontWeight::semibold: return PANGO_WEIGHT_SEMIBOLD;
    case FontWeight::bold: return PANGO_WEIGHT_BOLD;
    case FontWeight::heavy: return PANGO_WEIGHT_ULTRABOLD;
    case FontWeight::black: return PANGO_WEIGHT_HEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

PangoFontDescription* newDescription(const char* family, double size, PangoWeight weight, PangoStyle style) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family);
    pango_font_description_set_weight(description, weight);
    pango_font_description_set_style(description, style);
    // Absolute size: device units, which are points at the engine's 72 dpi.
    pango_font_description_set_absolute_size(description, std::max(size, 0.0) * PANGO_SCALE);
    return description;
}

double glyphTop(PangoFont* font, hb_font_t* hb, hb_codepoint_t character) {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(hb, character, &glyph)) return 0;
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
    return pango_units_to_double(-ink.y);
}

}  // namespace

struct Font::Data {
    struct Face {
        std::string family;
        int weight = 400;
        bool italic = false;
        double ascender = 0;
        double descender = 0;
        double capHeight = 0;
        double xHeight = 0;
    };

    Data(PangoFontDescription* d, Families f) : description(d), families(f) {}
    ~Data() { pango_font_description_free(description); }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    const Face& face() const {
        std::call_once(loaded, [this] { load(); });
        return loadedFace;
    }

    // Where Roboto is installed the system fonts name it alone. Pango measures
    // a font it has loaded in a font set of the font's own family name, and
    // fontconfig sorts every installed font for each new font set: some 1 ms
    // a size and weight, twice for each while the system fonts named a list.
    // Fontconfig's own list of sans fonts follows Roboto for what it lacks.
    // Settled when the font is first used, not when it is made: fonts are
    // made in static constants, and asking for the installed families starts
    // fontconfig, which before main cost some 8 ms of every start.
    const PangoFontDescription* resolvedDescription() const {
        std::call_once(resolved, [this] {
            if (families == Families::system && TextEngine::shared().hasFamily("Roboto")) {
                pango_font_description_set_family(description, "Roboto");
            }
        });
        return description;
    }

    void load() const {
        TextEngine& engine = TextEngine::shared();
        PangoFont* font = pango_font_map_load_font(engine.fontMap(), engine.context(), resolvedDescription());
        if (!font) return;
        PangoFontDescription* described = pango_font_describe(font);
        if (const char* family = pango_font_description_get_family(described)) loadedFace.family = family;
        loadedFace.weight = pango_font_description_get_weight(described);
        loadedFace.italic = pango_font_description_get_style(described) != PANGO_STYLE_NORMAL;
        pango_font_description_free(described);

        PangoFontMetrics* metrics = pango_font_get_metrics(font, pango_language_from_string("en"));
        loadedFace.ascender = pango_units_to_double(pango_font_metrics_get_ascent(metrics));
        loadedFace.descender = -pango_units_to_double(pango_font_metrics_get_descent(metrics));
        pango_font_metrics_unref(metrics);

        hb_font_t* hb = pango_font_get_hb_font(font);
        loadedFace.capHeight = glyphTop(font, hb, 'H');
        loadedFace.xHeight = glyphTop(font, hb, 'x');
        g_object_unref(font);
    }

    PangoFontDescription* description;
    const Families families;
    mutable std::once_flag resolved;
    mutable std::once_flag loaded;
    mutable Face loadedFace;
};

Font::Font(PangoFontDescription* description, Families families)
    : data_(std::make_shared<const Data>(description, families)) {}

Font Font::system(double size, FontWeight weight) {
    return Font(newDescription(kSystemFamilies, size, pangoWeight(weight), PANGO_STYLE_NORMAL), Families::system);
}

std::optional<Font> Font::named(std::string_view name, double size) {
    const auto it = std::find_if(kNamedFonts.begin(), kNamedFonts.end(),
                                 [name](const NamedFont& font) { return font.name == name; });
    if (it == kNamedFonts.end()) return std::nullopt;
    if (it->installedFamily && !TextEngine::shared().hasFamily(it->installedFamily)) return std::nullopt;
    const Families families = it->family == kSystemFamilies ? Families::system : Families::asDescribed;
    return Font(newDescription(it->family, size, it->weight, it->style), families);
}

Font Font::withSize(double size) const {
    PangoFontDescription* description = pango_font_description_copy(data_->resolvedDescription());
    pango_font_description_set_absolute_size(description, std::max(size, 0.0) * PANGO_SCALE);
    return Font(description, data_->families);
}

double Font::pointSize() const { return pango_units_to_double(pango_font_description_get_size(data_->description)); }

std::string Font::familyName() const { return data_->face().family; }
int Font::faceWeight() const { return data_->face().weight; }
bool Font::isItalic() const { return data_->face().italic; }
double Font::ascender() const { return data_->face().ascender; }
double Font::descender() const { return data_->face().descender; }
double Font::lineHeight() const { return ascender() - descender(); }
double Font::capHeight() const { return data_->face().capHeight; }
double Font::xHeight() const { return data_->face().xHeight; }

const PangoFontDescription* Font::description() const { return data_->resolvedDescription(); }

bool Font::operator==(const Font& other) const {
    return data_ == other.data_ ||
           pango_font_description_equal(data_->resolvedDescription(), other.data_->resolvedDescription());
}

}  // namespace ui
