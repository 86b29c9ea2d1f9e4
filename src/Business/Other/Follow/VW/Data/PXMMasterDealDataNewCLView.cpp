#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCLView.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr double kConditionRowSide = 15;
constexpr double kConditionDashHeight = 2;

std::shared_ptr<ui::Label> conditionLabel(const ui::Font& font, const ui::Color& color, ui::TextAlignment alignment) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

std::shared_ptr<PXMMasterDealDataNewCLView> PXMMasterDealDataNewCLView::create(const ui::Rect& frame) {
    auto row = std::make_shared<PXMMasterDealDataNewCLView>(frame);
    row->p_setupViews();
    return row;
}

void PXMMasterDealDataNewCLView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color grey = *ui::Color::fromHex("9296B9");
    titleL_ = conditionLabel(ui::Font::system(12, ui::FontWeight::bold), theme.titleColor, ui::TextAlignment::left);
    descL0_ = conditionLabel(ui::Font::system(12, ui::FontWeight::medium), grey, ui::TextAlignment::left);
    descL1_ = conditionLabel(ui::Font::system(12, ui::FontWeight::medium), grey, ui::TextAlignment::right);
    dashLine_ = PXMDashLineView::dashLineViewWithMftSettleLineLength(5, 5, *ui::Color::fromHex("EEEEEE"),
                                                                     theme.backgroundColor, true);
    for (const std::shared_ptr<ui::View>& view :
         std::initializer_list<std::shared_ptr<ui::View>>{titleL_, descL0_, descL1_, dashLine_}) {
        addSubview(view);
    }
}

void PXMMasterDealDataNewCLView::setDashHidden(bool hidden) { dashLine_->setHidden(hidden); }

void PXMMasterDealDataNewCLView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const double width = std::max(0.0, (zt_shorterSide() - 76) / 3);
    const auto place = [&](ui::Label& label, double x) {
        const double height = std::min(size.height, label.sizeThatFits({width, size.height}).height);
        label.setFrame({x, (size.height - height) / 2, width, height});
    };
    place(*titleL_, kConditionRowSide);
    place(*descL0_, (size.width - width) / 2);
    place(*descL1_, size.width - kConditionRowSide - width);
    dashLine_->setFrame({kConditionRowSide, size.height - kConditionDashHeight,
                         std::max(0.0, size.width - 2 * kConditionRowSide), kConditionDashHeight});
}
