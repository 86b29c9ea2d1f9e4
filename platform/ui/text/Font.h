#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Pango stays out of this header, which nearly every view includes; the
// text engine's files include it themselves.
typedef struct _PangoFontDescription PangoFontDescription;

namespace ui {

// The weights of the system font, lightest first (ultraLight is lighter than thin, as the
// phone platform orders them).
enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// A font at a size in points: an immutable Pango font description shared by copies, so a
// Font is cheap to copy and to compare. Metrics load the font the first time they are asked,
// through the text engine, so they are read on the main thread.
class Font {
public:
    // The system font: an installed sans family; fontconfig supplies the fallbacks for scripts
    // the family does not cover (CJK, Thai, Arabic and others).
    static Font system(double size, FontWeight weight = FontWeight::regular);

    // A font the screens ask for by name ("Roboto-Medium" and the others the application
    // ships), mapped to an installed family. Nothing for a name without such a mapping, or
    // whose family is not installed: the caller then applies its own fallback.
    static std::optional<Font> named(std::string_view name, double size);

    Font withSize(double size) const;

    double pointSize() const;

    // The face actually used for the description: family name, CSS weight (100 to 900) and
    // whether it is italic.
    std::string familyName() const;
    int faceWeight() const;
    bool isItalic() const;

    // Metrics in points, y upwards from the baseline: the ascender is positive, the descender
    // negative; the line height is the height of one line of this font in a text layout.
    double ascender() const;
    double descender() const;
    double lineHeight() const;
    double capHeight() const;
    double xHeight() const;

    const PangoFontDescription* description() const;

    bool operator==(const Font& other) const;

private:
    struct Data;
    // Of the system fonts' families: see Data.
    enum class Families { asDescribed, system };
    explicit Font(PangoFontDescription* description, Families families = Families::asDescribed);

    std::shared_ptr<const Data> data_;
};

}  // namespace ui
