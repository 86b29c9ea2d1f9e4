#pragma once

#include <string>
#include <vector>

// The broker's sample pictures that stand for something a person reads:
// Home's function tiles, the activity cards and banners, the payment
// methods' logos and the customer-service channels' icons. Each is drawn here as SVG (an icon of what the entry does,
// or a card with its own words) and served as the PNG the broker's real
// pictures are, at the pixel size the client shows it at on a 3× screen.
class TestBrokerPictures {
public:
    TestBrokerPictures() = delete;

    struct Picture {
        std::string path;
        std::string svg;
        // Pixels per SVG unit when rendered.
        double scale;
    };

    static const std::vector<Picture>& drawn();
    // The picture rendered to PNG bytes; empty when librsvg cannot draw it.
    static std::string png(const Picture& picture);
};
