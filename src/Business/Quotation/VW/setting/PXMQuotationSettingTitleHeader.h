#pragma once

#include "ui/collection/CollectionReusableView.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

// A section title of the quotation settings. Made with create<Header>(),
// which builds it after construction so that a subclass adds its own views.
class PXMQuotationSettingTitleHeader : public ui::CollectionReusableView {
public:
    template <class Header = PXMQuotationSettingTitleHeader>
    static std::shared_ptr<Header> create(const ui::Rect& frame = {}) {
        auto header = std::make_shared<Header>(frame);
        static_cast<PXMQuotationSettingTitleHeader&>(*header).setupViews();
        return header;
    }

    explicit PXMQuotationSettingTitleHeader(const ui::Rect& frame) : ui::CollectionReusableView(frame) {}

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::shared_ptr<ui::Label>& label() const { return label_; }

protected:
    virtual void setupViews();

private:
    std::shared_ptr<ui::Label> label_;
    std::string title_;
};
