#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Home/DTO/PXMHeadlinesDTO.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
class View;
}  // namespace ui

// A news item as a text row, 112 points high: the headline on up to two
// lines, the time, the read count and the like button. A like tap goes to
// the list through likeBlock; the row changes its like look only when the
// list confirms it. The cover and banner rows build on this one.
class PXMHeadlinesTVCL : public PXMBaseTVCL {
public:
    using ConfirmBlock = std::function<void(bool accepted)>;
    using LikeBlock = std::function<void(ConfirmBlock confirm)>;

    static constexpr const char* kTimeFormat = "MM-dd HH:mm";
    static double tableViewRowHeight() { return 112; }

    using PXMBaseTVCL::PXMBaseTVCL;

    const PXMHeadlinesDTO& model() const { return model_; }
    virtual void setModel(const PXMHeadlinesDTO& model);
    void setLikeBlock(LikeBlock block) { likeBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }
    const std::shared_ptr<ui::Button>& likeB() const { return likeB_; }
    const std::shared_ptr<ui::Button>& seeB() const { return seeB_; }
    const std::shared_ptr<ui::View>& line() const { return line_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void onLikeTapped();

    PXMHeadlinesDTO model_;
    LikeBlock likeBlock_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> timeL_;
    std::shared_ptr<ui::Button> likeB_;
    std::shared_ptr<ui::Button> seeB_;
    std::shared_ptr<ui::View> line_;
};
