/*
 * Shows one milestone as an amount pill with an icon and a button below, and turns taps into calls
 * on the live room. updateProgressModel takes one entry of the record, sets amount and colour, and
 * puts the button into one of three states by the entry's status. The button's selected state
 * doubles as the mark that there is something to collect or answer: p_showLink sets it and
 * p_tapAction checks it. The record is kept for that tap.
 */
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerItemView.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/Router/PXMRouter.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kItemPillTop = 20;
constexpr double kItemPillHeight = 16;
constexpr double kItemIconSide = 24;
constexpr double kItemButtonHeight = 17;
constexpr double kItemButtonGap = 10;
// The left inset of 26 clears the icon of 24 that covers the pill's start.
const ui::EdgeInsets kItemPillInsets{0, 26, 0, 4};

}  // namespace

std::shared_ptr<PXMLivingAnswerItemView> PXMLivingAnswerItemView::initWithAmount(const std::string& amount,
                                                                                 const std::string& time, bool isAnswer) {
    auto item = std::make_shared<PXMLivingAnswerItemView>(Key{});
    // Set before the views are built, because p_setupViews picks the icon by isAnswer_ and writes
    // the time and amount into them.
    item->amount_ = amount;
    item->time_ = time;
    item->isAnswer_ = isAnswer;
    item->p_setupViews();
    return item;
}

PXMLivingAnswerItemView::PXMLivingAnswerItemView(Key) {}

void PXMLivingAnswerItemView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    amountLabel_ = PXMLabel::labelWithInset(kItemPillInsets, "", theme.themeTextColor,
                                            CommonKit::numberFontWithFontName("Roboto-Medium", 12), ui::TextAlignment::left);
    amountLabel_->layer()->setCornerRadius(8);
    amountLabel_->setClipsToBounds(true);
    amountLabel_->setBackgroundColor(*ui::Color::fromHex("DBDBDB"));
    addSubview(amountLabel_);
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named(isAnswer_ ? "icon_answer_gift" : "icon_answer_coin"));
    addSubview(imageView_);
    button_ = std::make_shared<ui::Button>();
    button_->titleLabel()->setFont(ui::Font::system(13, ui::FontWeight::medium));
    button_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    // The image belongs to the disabled state alone, so it appears once a received reward disables
    // the button.
    button_->setImage(ui::Image::named("icon_answer_complete"), ui::ControlState::disabled);
    button_->setAdjustsImageWhenDisabled(false);
    button_->setTitle(time_ + "min", ui::ControlState::normal);
    button_->addTarget(core::weakCallback(this, [](PXMLivingAnswerItemView& item, ui::Control&) { item.p_tapAction(); }),
                       ui::ControlEvents::touchUpInside);
    addSubview(button_);
    p_showAmount();
}

void PXMLivingAnswerItemView::p_showAmount() {
    amountLabel_->setText("+$" + amount_.value_or(""));
    // The item's width follows the amount's text, so a new amount makes the old size stale for
    // whoever lays the item out.
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

ui::Size PXMLivingAnswerItemView::intrinsicContentSize() const {
    return ui::Size{amountLabel_->intrinsicContentSize().width, kHeight};
}

void PXMLivingAnswerItemView::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    amountLabel_->setFrame(ui::Rect{0, kItemPillTop, width, kItemPillHeight});
    // The icon is taller than the pill and centred on it: 20 + (16 - 24) / 2 = 16, so it stands
    // out by 4 above and below.
    imageView_->setFrame(
        ui::Rect{0, kItemPillTop + (kItemPillHeight - kItemIconSide) / 2, kItemIconSide, kItemIconSide});
    // The button may be wider than the pill and is then centred under it: with a pill of 50 and a
    // title of 80 it starts at -15.
    const double buttonWidth = std::max(width, button_->intrinsicContentSize().width);
    button_->setFrame(ui::Rect{(width - buttonWidth) / 2, kItemPillTop + kItemPillHeight + kItemButtonGap, buttonWidth,
                               kItemButtonHeight});
}

bool PXMLivingAnswerItemView::canAnswer(double answerTime, int64_t nowMs) {
    // The current time is cut to whole seconds but the opening time is not. An opening at 10500 ms
    // is still closed at 10900 (10 < 10.5) and open from 11000.
    return static_cast<double>(nowMs / 1000) >= answerTime / 1000;
}

std::string PXMLivingAnswerItemView::answerLinkText(double answerTime, int64_t nowMs) {
    const std::string word = BundleEx::localized("Living_Answer") + ">>";
    if (canAnswer(answerTime, nowMs)) return word;
    const double openingSeconds = answerTime / 1000;
    if (openingSeconds <= 0 || static_cast<double>(nowMs / 1000) >= openingSeconds) return word;
    // Before the opening, the link starts with the opening time in hours and minutes.
    return PXMDateFormatter::stringFromTimeInteval(answerTime, "H:mm", false) + " " + word;
}

void PXMLivingAnswerItemView::updateProgressModel(const PXMLiveStreamRewardProgressDTO& model, std::size_t index,
                                                  double answerTime) {
    // An index beyond the record leaves the item as it was.
    if (index >= model.rewardList.size()) return;
    progressModel_ = model;
    const auto& entry = model.rewardList[index];
    // Once there is a quiz result, the amount it earned replaces the offered one. Only the quiz
    // item uses it, and without a value it keeps the entry's own amount.
    const auto& quizAmount = model.hasQuizResult() ? model.answerRewardCashback : model.questionReward;
    amount_ = entry.rewardCashBack;
    if (isAnswer_ && quizAmount) amount_ = quizAmount;
    time_ = std::to_string(entry.time);
    p_showAmount();
    const auto& theme = PXMThemeManager::sharedManager();
    // The colour depends on watched time alone, not on the status: a milestone of 10 minutes turns
    // at 600 seconds, not at 599.
    const bool reached = static_cast<double>(model.u_totalWatchTime()) >= static_cast<double>(entry.time) * 60;
    amountLabel_->setBackgroundColor(reached ? theme.mainColor : *ui::Color::fromHex("dbdbdb"));
    const std::string status = entry.status.value_or("");
    // A status that matches none of the three cases leaves the button unchanged, though amount and
    // colour are already new.
    if (status == PXMLiveStreamRewardProgressDTO::kStatusUnReceive) {
        button_->setTitle(time_ + "min", ui::ControlState::normal);
        button_->setAttributedTitle(std::nullopt, ui::ControlState::selected);
        button_->setSelected(false);
        // The button stays enabled so it keeps its normal look; taps do nothing because it is not
        // selected.
        button_->setEnabled(true);
    } else if (status == PXMLiveStreamRewardProgressDTO::kStatusCanReceive) {
        // The clock is read only here, so the link's text changes with the next update and not at
        // the opening moment itself.
        const int64_t nowMs = core::RunLoop::main().clock().wallMs();
        p_showLink(isAnswer_ && model.hasQuiz() ? answerLinkText(answerTime, nowMs)
                                                : BundleEx::localized("Coupons_Status_Receive"));
    } else if (status == PXMLiveStreamRewardProgressDTO::kStatusReceived) {
        button_->setTitle(std::nullopt, ui::ControlState::normal);
        button_->setSelected(false);
        button_->setEnabled(false);
    }
    setNeedsLayout();
}

void PXMLivingAnswerItemView::p_showLink(const std::string& text) {
    const ui::Color blue = *ui::Color::fromHex("0057FF");
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(13, ui::FontWeight::medium);
    attributes.foregroundColor = blue;
    attributes.underlineStyle = ui::UnderlineStyle::single;
    attributes.underlineColor = blue;
    button_->setTitle(std::nullopt, ui::ControlState::normal);
    button_->setAttributedTitle(ui::AttributedString(text, attributes), ui::ControlState::selected);
    // Selecting the button brings up the underlined title and also lets p_tapAction through.
    button_->setSelected(true);
    button_->setEnabled(true);
}

void PXMLivingAnswerItemView::p_tapAction() {
    if (!button_->isSelected() || !progressModel_) return;
    // The tap acts only while the live room is the current screen; with any other controller the
    // cast gives null.
    const auto room = std::dynamic_pointer_cast<PXMLiveStreamVC>(PXMRouter::currentViewController());
    if (!room) return;
    // The opening time is not checked here, so a tap on a link that still shows a time also
    // reaches answer().
    if (isAnswer_ && progressModel_->hasQuiz()) {
        room->answer();
    } else {
        // The room gets the milestone's minutes as text, such as "10", as taken from the entry.
        room->claim(time_);
    }
}
