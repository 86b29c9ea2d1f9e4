#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

// What the three chat message cells share: the sender's name and ": " in
// grey over the start of the message's first line, and the message flowing
// after it in one paragraph. A cell with badges leaves them room before the
// name (badgeSlots of 25 points and a 5-point gap each) and indents the first
// line by as much. The text is shown as it came: no markup is read and no
// link is found in it; only a message that is one expression code becomes
// its picture.
class PXMLiveStreamCoversationRoomCVCL : public PXMBaseCVCL {
public:
    static constexpr double kBadgeSlot = 30;
    static constexpr double kFontSize = 13;
    static constexpr double kTextMargin = 8;
    static constexpr double kNameHeight = 15;
    static constexpr double kListInsets = 30;

    using PXMBaseCVCL::PXMBaseCVCL;

    const std::optional<PXMConversationDTO>& model() const { return model_; }
    // With none the cell keeps what it showed.
    virtual void setModel(const std::optional<PXMConversationDTO>& model);
    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& contentL() const { return contentL_; }

    // The name as shown, ": " included.
    static std::string nameText(const PXMConversationDTO& model);
    // The first line's indent in a cell with so many badge slots.
    static double firstLineIndent(const PXMConversationDTO& model, int badgeSlots);
    // The item size of a message in a cell with so many badge slots: the
    // list's width and the text's height within it, plus the margins.
    static ui::Size itemSize(const PXMConversationDTO& model, int badgeSlots);

    void pxm_initUI() override;
    void layoutSubviews() override;

protected:
    virtual int badgeSlots() const = 0;

private:
    std::optional<PXMConversationDTO> model_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> contentL_;
};
