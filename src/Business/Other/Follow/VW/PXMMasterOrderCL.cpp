/*
 * Builds, fills and places the views that a master's order rows share. A subclass calls
 * addOrderViews once to create them, then showOrder and showProfit to bind a record. Both binders
 * request a new layout, because the frames depend on the measured texts. layoutSubviews places
 * everything down to the panel, while the followers line and the band wait for the subclass to
 * pass their positions to layoutFollowers and layoutBand.
 */
#include "Business/Other/Follow/VW/PXMMasterOrderCL.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <algorithm>

void PXMMasterOrderCL::addOrderViews(const std::array<const char*, PXMMasterOrderPanelVW::kPairs>& titleKeys) {
    const auto& theme = PXMThemeManager::sharedManager();
    symbolL_ = std::make_shared<ui::Label>();
    symbolL_->setFont(ui::Font::system(18, ui::FontWeight::semibold));
    symbolL_->setTextColor(theme.titleColor);
    typeL_ = PXMLabel::typeStyle();
    lotsL_ = std::make_shared<ui::Label>();
    lotsL_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    lotsL_->setTextColor(theme.titleColor);
    profitL_ = std::make_shared<ui::Label>();
    profitL_->setFont(CommonKit::numberFontWithFontName("Roboto-Bold", 20));
    profitL_->setTextAlignment(ui::TextAlignment::right);
    panel_ = std::make_shared<PXMMasterOrderPanelVW>(titleKeys);
    followersIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_home_followers"));
    followsL_ = std::make_shared<ui::Label>();
    followsL_->setNumberOfLines(0);
    band_ = std::make_shared<ui::View>();
    band_->setBackgroundColor(theme.darkBackgroundColor);
    // The list type is spelled out because the pointers have different types, so a plain braced
    // list would not compile here.
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             symbolL_, typeL_, lotsL_, profitL_, panel_, followersIcon_, followsL_, band_}) {
        contentView()->addSubview(view);
    }
}

void PXMMasterOrderCL::showOrder(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
    // The model is stored even when null, so a subclass can test model_ after this call; the
    // labels then keep their old content.
    model_ = model;
    if (!model_) return;
    symbolL_->setText(model_->symbol);
    if (model_->isBuy()) {
        typeL_->buyStyle();
    } else {
        typeL_->sellStyle();
    }
    lotsL_->setText(masterLotsText(model_->volume()));
    followsL_->setAttributedText(masterFollowersText(model_->followPeopleCount, ui::Font::system(14),
                                                     PXMThemeManager::sharedManager().titleColor));
    // The symbol, side tag and followers text can all change size with the record.
    setNeedsLayout();
}

void PXMMasterOrderCL::showProfit(const std::string& figure) {
    const std::string text = masterSignedMoneyText(figure);
    // A loss shows in the fall colour, as every profit of the app does.
    profitL_->setTextColor(PXMMarketUtil::moneyColor(figure));
    // The colour is already set at this point, so an unchanged text skips only the new measurement
    // and layout.
    if (text == profitL_->text()) return;
    profitL_->setText(text);
    setNeedsLayout();
}

void PXMMasterOrderCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    // The profit is measured first because it keeps its full width and the symbol gets what
    // remains.
    const ui::Size profit = profitL_->sizeThatFits(ui::Size{width, 24});
    profitL_->setFrame(ui::Rect{width - kSide - profit.width, 25, profit.width, 24});
    // Leaves a gap of 10 before the profit: with a profit 90 wide, the symbol may take the width
    // less both sides and 100. The floor of 0 prevents a negative width in a narrow row.
    const double symbolRoom = std::max(0.0, width - 2 * kSide - profit.width - 10);
    symbolL_->setFrame(ui::Rect{kSide, 15,
                                std::min(symbolRoom, symbolL_->sizeThatFits(ui::Size{width, kSymbolHeight}).width),
                                kSymbolHeight});
    const ui::Size tag = typeL_->sizeThatFits(ui::Size{width, kTagHeight});
    typeL_->setFrame(ui::Rect{kSide, kTagTop, tag.width, kTagHeight});
    // The lots start 5 after the tag, so they shift with the width of the buy or sell text.
    const double lotsLeft = kSide + tag.width + 5;
    lotsL_->setFrame(ui::Rect{lotsLeft, kTagTop - 1, std::max(0.0, width - lotsLeft - kSide), 20});
    panel_->setFrame(ui::Rect{kSide, kPanelTop, width - 2 * kSide, PXMMasterOrderPanelVW::kPanelHeight});
}

// Centres the icon and the text on the same line, whatever the text's height: a text 40 high
// starts 20 above centre. The text ends at right, which lets a subclass keep space free beside it.
void PXMMasterOrderCL::layoutFollowers(double centre, double right) {
    followersIcon_->setFrame(ui::Rect{kSide, centre - kIcon / 2, kIcon, kIcon});
    const double followsLeft = kSide + kIcon + 4;
    const double followsWidth = std::max(0.0, right - followsLeft);
    const double followsHeight = followsL_->sizeThatFits(ui::Size{followsWidth, 60}).height;
    followsL_->setFrame(ui::Rect{followsLeft, centre - followsHeight / 2, followsWidth, followsHeight});
}

void PXMMasterOrderCL::layoutBand(double top) {
    band_->setFrame(ui::Rect{0, top, contentView()->bounds().size.width, kBand});
}
