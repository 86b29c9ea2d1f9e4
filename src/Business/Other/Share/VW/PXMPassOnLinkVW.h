#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The link panel of the link share sheet: the text to share over the link,
// and a copy icon that puts both on the pasteboard (each only when present,
// so a link without a text is still copied) and says so in a message.
class PXMPassOnLinkVW : public ui::View {
public:
    static std::shared_ptr<PXMPassOnLinkVW> create();

    void updateTitle(const std::optional<std::string>& title, const std::optional<std::string>& link);
    // What the copy icon puts on the pasteboard.
    std::string copiedText() const;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& linkLabel() const { return linkLabel_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

private:
    void setupViews();
    void copyLink();
    // The width the two labels have in a panel of that width.
    static double textWidth(double panelWidth);

    std::optional<std::string> title_;
    std::optional<std::string> link_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> linkLabel_;
    std::shared_ptr<ui::ImageView> imageView_;
};
