// Writes the animation files the project makes itself:
//   vexlin_svga_tool position FILE     the toolbar's positions animation
//   vexlin_svga_tool gift RRGGBB FILE  a gift's full-screen animation
#include "SVGAMovies.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "";
    std::string movie;
    std::string file;
    if (kind == "position" && argc == 3) {
        movie = SVGAMovies::positionAnimation();
        file = argv[2];
    } else if (kind == "gift" && argc == 4) {
        movie = SVGAMovies::giftAnimation(static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 16)));
        file = argv[3];
    } else {
        std::fprintf(stderr, "usage: %s position FILE | gift RRGGBB FILE\n", argv[0]);
        return 2;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(movie.data(), static_cast<std::streamsize>(movie.size()));
    if (!out.good()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
        return 1;
    }
    return 0;
}
