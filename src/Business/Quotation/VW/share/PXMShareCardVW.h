#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

class PXMShareCardBody;
namespace ui {
class Label;
}

// What every share card is: a picture and an invitation link, the body built
// from them (PXMShareCardBody) and a title in the body's band. A card class
// adds the record it is about and builds its own title.
class PXMShareCardVW : public ui::View {
public:
    ~PXMShareCardVW() override;

    const ui::ImagePtr& image() const { return image_; }
    const std::optional<std::string>& inviteUrl() const { return inviteUrl_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const PXMShareCardBody& body() const { return *body_; }

protected:
    PXMShareCardVW(ui::ImagePtr image, std::optional<std::string> inviteUrl);

    // Fills the card with its body and puts title at the top of the body's
    // band, as high as the band; the card places it across and gets the
    // band's container for that.
    ui::View& setupBodyWithTitle(std::shared_ptr<ui::Label> title);

private:
    ui::ImagePtr image_;
    std::optional<std::string> inviteUrl_;
    std::unique_ptr<PXMShareCardBody> body_;
    std::shared_ptr<ui::Label> titleLabel_;
};
