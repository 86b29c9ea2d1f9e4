#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One entry of the home function menu: icon over a name of up to two lines;
// a tap anywhere on it runs its block. Create with create().
class PXMMainpageFunctionVW : public ui::View {
public:
    static std::shared_ptr<PXMMainpageFunctionVW> create(const ui::Rect& frame);
    explicit PXMMainpageFunctionVW(const ui::Rect& frame);

    void setImageUrl(const std::optional<std::string>& url, const std::optional<std::string>& text);
    void setBlock(std::function<void()> block) { block_ = std::move(block); }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }

    void layoutSubviews() override;

private:
    void setup();

    std::shared_ptr<ui::ImageView> imageV_;
    std::shared_ptr<ui::Label> titleL_;
    std::function<void()> block_;
};
