/*
 * Parses path text in one pass, with SVGAPathReader handing out commands and numbers and parse()
 * turning them into BezierPath calls. A command letter stays in force while more numbers follow,
 * so one letter can serve several segments. Between segments parse() carries the current point,
 * the start of the subpath and the last curve's control point, on which relative and smooth
 * commands depend. Any number that is missing or does not read makes the whole parse return
 * nothing.
 */
#include "ui/kit/SVGAPathData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

// Walks the path text: commands, and the numbers that follow each.
class SVGAPathReader {
public:
    explicit SVGAPathReader(std::string_view text) : text_(text) {}

    void skipSeparators() {
        while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ','))
            ++at_;
    }
    bool atEnd() {
        skipSeparators();
        return at_ >= text_.size();
    }
    bool atNumber() {
        skipSeparators();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Takes the character without a bounds check or skipping, so atEnd() must have returned false
    // just before.
    char command() { return text_[at_++]; }
    std::optional<double> number() {
        if (!atNumber()) return std::nullopt;
        std::size_t start = at_;
        // from_chars does not accept a leading plus sign, so it is stepped over.
        if (text_[start] == '+') ++start;
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + text_.size(), value);
        // from_chars also reads forms such as "-inf", which the finite test turns away.
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        // Reading resumes where the number stopped, so "10-5" gives 10 and then -5 with no
        // separator between them.
        at_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool readSvgaPoint(SVGAPathReader& reader, Point origin, Point& out) {
    const auto x = reader.number();
    if (!x) return false;
    const auto y = reader.number();
    if (!y) return false;
    out = {origin.x + *x, origin.y + *y};
    return true;
}

// Mirrors the control point through the current point: control (30, 10) and current (40, 20) give
// (50, 30), so the next curve leaves in the direction the last one arrived.
Point reflectedSvgaControl(Point control, Point current) {
    return {2 * current.x - control.x, 2 * current.y - control.y};
}

}  // namespace

std::optional<BezierPath> SVGAPathData::parse(std::string_view data) {
    SVGAPathReader reader(data);
    BezierPath path;
    Point current;
    Point subpathStart;
    // The last curve's second control point, for the smooth forms.
    std::optional<Point> lastCubic;
    std::optional<Point> lastQuad;
    char command = 0;
    while (!reader.atEnd()) {
        if (!reader.atNumber()) {
            command = reader.command();
            // Letters outside this list, such as A for arcs, end the parse.
            if (!std::strchr("MmLlHhVvCcSsQqTtZz", command)) return std::nullopt;
        } else if (command == 0 || command == 'Z' || command == 'z') {
            return std::nullopt;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // Fixed for the whole segment, so all the points of a relative curve count from where it
        // began, not from each other.
        const Point origin = relative ? current : Point{};
        std::optional<Point> cubic;
        std::optional<Point> quad;
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'Z':
                path.close();
                // A relative command after a close counts from here: in "M10 10 L20 10 Z l5 0" the
                // last line ends at (15, 10).
                current = subpathStart;
                break;
            case 'M': {
                Point p;
                if (!readSvgaPoint(reader, origin, p)) return std::nullopt;
                path.moveTo(p);
                current = subpathStart = p;
                // Further pairs after a move are lines.
                command = relative ? 'l' : 'L';
                break;
            }
            case 'L': {
                Point p;
                if (!readSvgaPoint(reader, origin, p)) return std::nullopt;
                path.lineTo(p);
                current = p;
                break;
            }
            case 'H': {
                const auto x = reader.number();
                if (!x) return std::nullopt;
                current = {origin.x + *x, current.y};
                path.lineTo(current);
                break;
            }
            case 'V': {
                const auto y = reader.number();
                if (!y) return std::nullopt;
                current = {current.x, origin.y + *y};
                path.lineTo(current);
                break;
            }
            case 'C':
            case 'S': {
                // The smooth form keeps this reflected point, or the current point if no cubic
                // came just before; C overwrites it with the point it reads.
                Point c1 = lastCubic ? reflectedSvgaControl(*lastCubic, current) : current;
                if (std::toupper(static_cast<unsigned char>(command)) == 'C' && !readSvgaPoint(reader, origin, c1))
                    return std::nullopt;
                Point c2;
                Point end;
                if (!readSvgaPoint(reader, origin, c2) || !readSvgaPoint(reader, origin, end)) return std::nullopt;
                path.curveTo(end, c1, c2);
                current = end;
                cubic = c2;
                break;
            }
            case 'Q':
            case 'T': {
                Point control = lastQuad ? reflectedSvgaControl(*lastQuad, current) : current;
                if (std::toupper(static_cast<unsigned char>(command)) == 'Q' && !readSvgaPoint(reader, origin, control))
                    return std::nullopt;
                Point end;
                if (!readSvgaPoint(reader, origin, end)) return std::nullopt;
                path.quadCurveTo(end, control);
                current = end;
                // Stored for T as well, so that a run of T commands reflects each derived control
                // point in turn.
                quad = control;
                break;
            }
        }
        // Both are empty after any other kind of segment, so a smooth curve that follows a line
        // does not reflect an older curve.
        lastCubic = cubic;
        lastQuad = quad;
    }
    return path;
}

}  // namespace ui
