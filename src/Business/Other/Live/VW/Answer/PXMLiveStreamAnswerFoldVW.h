#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class ImageView;
}

// The folded reward panel: a small tab with an arrow and a gift that
// unfolds the panel again.
class PXMLiveStreamAnswerFoldVW : public ui::View {
    struct Key {};

public:
    static constexpr double kWidth = 65;
    static constexpr double kHeight = 46;

    static std::shared_ptr<PXMLiveStreamAnswerFoldVW> create();
    explicit PXMLiveStreamAnswerFoldVW(Key);

    void setFoldBlock(std::function<void()> block) { foldBlock_ = std::move(block); }
    const std::function<void()>& foldBlock() const { return foldBlock_; }

private:
    void p_setupViews();

    std::function<void()> foldBlock_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
    std::shared_ptr<ui::ImageView> giftImageView_;
};
