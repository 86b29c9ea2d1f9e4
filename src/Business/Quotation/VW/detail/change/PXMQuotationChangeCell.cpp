/*
 * Builds one row of the symbol list and keeps it in step with two outside sources, the quote feed
 * and the watchlist. pxm_initUI registers for both and creates the controls, and setModel fills
 * them from the shared record. A quote for the row's symbol is written into that record and drawn
 * by running setModel again, so quotes and new records share one drawing path. A tap flips the
 * star at once, and the market manager's answer then sets it from the list.
 */
#include "Business/Quotation/VW/detail/change/PXMQuotationChangeCell.h"

#include "Extension/NSString+Decimal.h"

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kStarSize = 20;
constexpr double kSideMargin = 15;
constexpr double kCodeGap = 10;
// The two right-hand lines sit evenly in the row height of 52: 8 above the price, 18 for it, a gap
// of 2 and 16 for the change make 44, which leaves 8 below. A change to one of these has to be
// balanced in the others or in tableViewRowHeight.
constexpr double kPriceTop = 8;
constexpr double kPriceHeight = 18;
constexpr double kChangeGap = 2;
constexpr double kChangeHeight = 16;

}  // namespace

// The feed gets the plain pointer because shared_from_this would throw here: once the destructor
// runs, no shared owner is left.
PXMQuotationChangeCell::~PXMQuotationChangeCell() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMQuotationChangeCell::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    // shared_from_this needs a shared_ptr that already owns the row, so this method can't be run
    // from a constructor.
    PXMMarketSocket::sharedInstance().addDelegate(
        std::static_pointer_cast<PXMQuotationChangeCell>(shared_from_this()));
    watchListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketManager::kWatchListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMQuotationChangeCell& self, const core::Notification&) { self.showWatchState(); }));
    const auto& theme = PXMThemeManager::sharedManager();

    watchButton_ = std::make_shared<ui::Button>();
    watchButton_->setImage(ui::Image::named("icon_add_star"), ui::ControlState::normal);
    watchButton_->setImage(ui::Image::named("icon_minus_star"), ui::ControlState::selected);
    handleButtonSingleTapEvent(*watchButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMQuotationChangeCell& self, ui::Button&) {
                                   self.toggleWatch();
                               }));
    titleLabel_ = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::medium), theme.titleColor,
                                                  ui::TextAlignment::left);
    priceLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Medium", 14),
                                                  theme.titleColor, ui::TextAlignment::right);
    chgLabel_ = createACustomStyleLabelWithText("", CommonKit::numberFontWithFontName("Roboto-Regular", 12),
                                                theme.titleColor, ui::TextAlignment::right);
    ui::View& content = *contentView();
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{watchButton_, titleLabel_, priceLabel_,
                                                                             chgLabel_}) {
        content.addSubview(part);
    }
    ui::ConstraintMaker::makeConstraints(*watchButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kSideMargin);
        make.centerY().equalTo(content);
        make.size().equalTo(ui::Size{kStarSize, kStarSize});
    });
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*watchButton_)).offset(kCodeGap);
        make.centerY().equalTo(content);
    });
    ui::ConstraintMaker::makeConstraints(*priceLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kSideMargin);
        make.top().equalTo(content).offset(kPriceTop);
        make.height().equalTo(kPriceHeight);
    });
    ui::ConstraintMaker::makeConstraints(*chgLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::rightAnchor(*priceLabel_));
        make.top().equalTo(ui::bottomAnchor(*priceLabel_)).offset(kChangeGap);
        make.height().equalTo(kChangeHeight);
    });
}

void PXMQuotationChangeCell::setModel(std::shared_ptr<PXMSymbolDTO> model) {
    // Stored even when it is null: from then on the row ignores star taps, quotes and watchlist
    // notices, although its labels still show the old symbol.
    model_ = std::move(model);
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string code = model_->symbolCode.value_or("");
    showWatchState();
    titleLabel_->setText(code);
    priceLabel_->setText(model_->bid.value_or(""));
    priceLabel_->setTextColor(PXMMarketUtil::colorWithRise(model_->bidRiseType, theme.titleColor));
    const std::string change = model_->u_amplitude();
    chgLabel_->setText(change);
    // The colour reads the number in front of the "%" sign.
    const std::string percent = change.ends_with('%') ? change.substr(0, change.size() - 1) : change;
    // "-0.35%" is coloured by "-0.35"; a text without the sign is passed on whole.
    chgLabel_->setTextColor(PXMMarketUtil::figureColor(percent, theme.titleColor));
}

void PXMQuotationChangeCell::setSelectFlag(bool selectFlag) {
    selectFlag_ = selectFlag;
    // The current symbol's row looks like the others: the sheet opens on it.
    contentView()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
}

void PXMQuotationChangeCell::showWatchState() {
    // A watchlist notice can reach a row before its first record or after setModel was given none.
    if (!model_) return;
    watchButton_->setSelected(PXMMarketManager::sharedInstance().isWatchedWithSymbolCode(model_->symbolCode.value_or("")));
}

void PXMQuotationChangeCell::toggleWatch() {
    if (!model_) return;
    // Flipped first, so the test below reads the new state: a star that was off is selected by now
    // and leads to addWatch.
    watchButton_->setSelected(!watchButton_->isSelected());
    // The request carries the code of the tapped symbol, while the answer looks at the record the
    // row holds by then; a row reused in between shows its new symbol's state.
    const std::string code = model_->symbolCode.value_or("");
    // The answer shows what the list holds then: a change that could not be
    // made turns the star back.
    const auto answered = core::weakCallback(this, [](PXMQuotationChangeCell& self, bool) { self.showWatchState(); });
    if (watchButton_->isSelected()) {
        PXMMarketManager::sharedInstance().addWatch(code, answered);
    } else {
        PXMMarketManager::sharedInstance().removeWatch(code, answered);
    }
}

void PXMQuotationChangeCell::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    if (!model_ || model_->symbolCode != quote.s) return;
    // The record is the market's shared one: a broken price must not reach it.
    if (!isPlainDecimalText(quote.a) || !isPlainDecimalText(quote.b)) return;
    model_->syncAsk(quote.a, quote.b);
    // setModel takes its parameter by value, so the call holds its own copy of the pointer, and
    // moving that back into model_ keeps the same record.
    setModel(model_);
}
