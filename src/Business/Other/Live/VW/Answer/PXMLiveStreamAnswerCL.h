#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerDTO.h"

#include <memory>
#include <optional>
#include <string>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One answer option of a quiz question: the option's key in a circle and
// its text. Answering marks the chosen option; reviewing marks the correct
// option and, when the user chose another, that wrong choice.
class PXMLiveStreamAnswerCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // How a row is marked: the card's colour and the mark over the key (none:
    // the key shows).
    struct Marking {
        std::string background;  // a hex colour; empty: the theme's background
        std::optional<std::string> statusImage;
    };
    static Marking markingFor(const PXMLiveStreamAnswerDTO& model, const PXMLiveStreamAnswerOptionDTO& option,
                              unsigned type);

    void handle(const PXMLiveStreamAnswerDTO& model, const PXMLiveStreamAnswerOptionDTO& option, unsigned type);

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& optionLabel() const { return optionLabel_; }
    const std::shared_ptr<ui::ImageView>& statusImageView() const { return statusImageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    void pxm_initUI() override;

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> optionLabel_;
    std::shared_ptr<ui::ImageView> statusImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
};
