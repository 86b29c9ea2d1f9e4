/*
 * Lays out the whole scrolling content of the bonus page and passes the page's data on to the
 * cards in it. p_setupViews builds everything and fixes the content's size; layoutSubviews then
 * hangs each block under the one above, starting from the divider between the two amounts.
 * setModel, setRulesModel and setWeakSuperVC each store their value and forward it to the child
 * views that use it. The task block is the exception for data, as it fetches its own tasks and
 * needs just the page from here.
 */
#include "Business/User/Bonus/VW/PXMUserBonusVW.h"

#include "Business/User/Bonus/VC/PXMUserBonusRulesVC.h"
#include "Business/User/Bonus/VW/PXMUserBonusCardVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusTaskVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusTypeCardVW.h"
#include "Extension/NSString+Format.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBonusPageInset = 15;
constexpr double kBonusGradientHeight = 308;
constexpr double kBonusPageBarHeight = 64;
constexpr double kBonusDividerTop = 22;
constexpr double kBonusDividerHeight = 54;
constexpr double kBonusRulesGap = 18;
constexpr double kBonusRulesHeight = 25;
constexpr double kBonusRulesPadding = 40;
constexpr double kBonusCardGap = 20;
constexpr double kBonusBlockGap = 18;
constexpr double kBonusBottom = 50;
constexpr uint32_t kBonusBlueRgb = 0x4251FF;
constexpr uint32_t kBonusPageRgb = 0xF9F9F9;
constexpr uint32_t kBonusRulesRgb = 0xFFAE00;

}  // namespace

std::shared_ptr<PXMUserBonusVW> PXMUserBonusVW::create() {
    auto content = std::make_shared<PXMUserBonusVW>();
    content->p_setupViews();
    return content;
}

void PXMUserBonusVW::p_setupViews() {
    const double width = zt_shorterSide();
    setBackgroundColor(ui::Color::fromRgbValue(kBonusPageRgb));
    const ui::Color blue = ui::Color::fromRgbValue(kBonusBlueRgb);
    // Blue holds over the upper half and then fades into the page's own background colour, so the
    // gradient ends without a visible edge.
    createViewGradientLayerWithFrame(*this, {0, 0, width, kBonusGradientHeight + PXMSystemProfile::safeAreaTopAdapter(0)},
                                     PXMGradientStyle::topToBottom, {0, 0.5, 1},
                                     {blue, blue, ui::Color::fromRgbValue(kBonusPageRgb)});
    divider_ = std::make_shared<ui::View>();
    divider_->setBackgroundColor(ui::Color::white(0.4));
    // Loops over the addresses of the members, because the loop has to assign new labels to them
    // and not to copies.
    for (auto* label : {&ownedL_, &receivedL_}) {
        *label = std::make_shared<ui::Label>();
        (*label)->setFont(ui::Font::system(21, ui::FontWeight::bold));
        (*label)->setTextColor(ui::Color::white());
        (*label)->setTextAlignment(ui::TextAlignment::center);
        (*label)->setNumberOfLines(0);
    }
    // Needs the labels' font and colour, so it follows the loop above. These zeros stand until the
    // first record arrives.
    showAmounts("0.00", "0.00");
    rulesButton_ = std::make_shared<ui::Button>();
    rulesButton_->setTitle(BundleEx::localized("Bonus_Rules"), ui::ControlState::normal);
    rulesButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    rulesButton_->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::bold));
    rulesButton_->setBackgroundColor(ui::Color::fromRgbValue(kBonusRulesRgb));
    rulesButton_->layer()->setCornerRadius(kBonusRulesHeight / 2);
    rulesButton_->setClipsToBounds(true);
    handleButtonSingleTapEvent(*rulesButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserBonusVW& content, ui::Button&) { content.p_ruleAction(); }));
    cardView_ = PXMUserBonusCardVW::create();
    mygotView_ = PXMUserBonusTypeCardVW::create();
    // The types are set before a record can reach the cards, since setting a type puts the zero
    // placeholders back.
    mygotView_->setViewType(PXMUserBonusTypeCardVW::kTypeOwn);
    firendsHelpView_ = PXMUserBonusTypeCardVW::create();
    firendsHelpView_->setViewType(PXMUserBonusTypeCardVW::kTypeFriends);
    // The friends' help is not offered on this page.
    firendsHelpView_->setHidden(true);
    taskView_ = PXMUserBonusTaskVW::create();
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             divider_, ownedL_, receivedL_, rulesButton_, cardView_, mygotView_, firendsHelpView_, taskView_}) {
        addSubview(view);
    }
    // Comes last because contentHeight asks cardView_ for its height and would dereference null
    // before the card exists.
    setFrame({0, 0, width, contentHeight()});
}

// Each frame is computed from the one before it, so the order of the statements matters: the
// divider gives the amounts their centre and the rules button its top, and the blocks follow
// downwards.
void PXMUserBonusVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    const double hairline = 1.0 / 3;
    divider_->setFrame({(width - hairline) / 2, PXMSystemProfile::safeAreaTopAdapter(kBonusPageBarHeight) + kBonusDividerTop,
                        hairline, kBonusDividerHeight});
    const double middle = divider_->frame().midY();
    // Leaves 15 on both sides of each column. With a width of 375 the divider starts at about
    // 187.3, so the columns are about 157.3 wide; the right one runs from about 202.7 to 360,
    // again 15 from the edge.
    const double columnWidth = divider_->frame().minX() - 2 * kBonusPageInset;
    for (const auto& [label, left] : {std::pair{ownedL_, kBonusPageInset},
                                      std::pair{receivedL_, divider_->frame().maxX() + kBonusPageInset}}) {
        // The height follows the text, as a long title may wrap; 1000 is just a generous limit.
        // Centring on the divider's middle keeps both labels level with it whatever their heights.
        const double height = label->sizeThatFits({columnWidth, 1000}).height;
        label->setFrame({left, middle - height / 2, columnWidth, height});
    }
    // The button grows with its localized title, with 40 added to the fitted width for padding.
    const double rulesWidth = rulesButton_->sizeThatFits({width, kBonusRulesHeight}).width + kBonusRulesPadding;
    rulesButton_->setFrame(
        {(width - rulesWidth) / 2, divider_->frame().maxY() + kBonusRulesGap, rulesWidth, kBonusRulesHeight});
    const double blockWidth = width - 2 * kBonusPageInset;
    cardView_->setFrame({kBonusPageInset, rulesButton_->frame().maxY() + kBonusCardGap, blockWidth,
                         cardView_->intrinsicContentSize().height});
    mygotView_->setFrame({kBonusPageInset, cardView_->frame().maxY() + kBonusBlockGap, blockWidth,
                          PXMUserBonusTypeCardVW::kHeight});
    // Keeps the width the card gave itself at creation and aligns it to the right margin: at 375
    // it starts at 375 - 15 - 162.5 = 197.5. The own-bonus card spans the full block width in the
    // same row, so showing this one would also require narrowing that one.
    const double friendsWidth = firendsHelpView_->frame().width();
    firendsHelpView_->setFrame({width - kBonusPageInset - friendsWidth, mygotView_->frame().minY(), friendsWidth,
                                PXMUserBonusTypeCardVW::kHeight});
    taskView_->setFrame({kBonusPageInset, mygotView_->frame().maxY() + kBonusBlockGap, blockWidth,
                         PXMUserBonusTaskVW::kHeight});
}

// Repeats the vertical sums of layoutSubviews and adds the bottom space, so a block or gap added
// there must be added here too. Apart from the adapted top and cardView_'s height, the parts come
// to 94 down to the rules button and 516 from there on. The task block's 185 counts even while it
// is hidden, so the height doesn't change when tasks arrive.
double PXMUserBonusVW::contentHeight() const {
    const double rulesTop = PXMSystemProfile::safeAreaTopAdapter(kBonusPageBarHeight) + kBonusDividerTop +
                            kBonusDividerHeight + kBonusRulesGap;
    return rulesTop + kBonusRulesHeight + kBonusCardGap + cardView_->intrinsicContentSize().height + kBonusBlockGap +
           PXMUserBonusTypeCardVW::kHeight + kBonusBlockGap + PXMUserBonusTaskVW::kHeight + kBonusBottom;
}

void PXMUserBonusVW::showAmounts(const std::string& held, const std::string& received) {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = ui::TextAlignment::center;
    for (const auto& [label, amount, key] : {std::tuple{ownedL_, held, "Bonus_Available_Title"},
                                             std::tuple{receivedL_, received, "Bonus_Received"}}) {
        const std::string title = BundleEx::localized(key);
        ui::AttributedString text(stringWithFormat("%@\n%@", {SafeStringsJoin({"$ ", amount}), title}),
                                  {.font = label->font(), .foregroundColor = label->textColor(), .paragraphStyle = paragraph});
        // The search starts behind the amount, so a title that also occurs in the amount's text
        // can't match there. An empty title is left unstyled.
        if (const auto range = text.rangeOf(title, SafeStringsJoin({"$ ", amount}).size()); range && !title.empty()) {
            text.addAttributes({.font = ui::Font::system(14, ui::FontWeight::medium)}, *range);
        }
        label->setAttributedText(text);
    }
    // The new text may need another height, and layoutSubviews is where the labels are measured.
    setNeedsLayout();
}

void PXMUserBonusVW::setModel(const std::optional<PXMUserBonusDTO>& model) {
    model_ = model;
    // Without a record the cards and amounts keep showing the last one, although model_ itself is
    // now empty.
    if (!model) return;
    cardView_->setModel(model);
    mygotView_->setModel(model);
    firendsHelpView_->setModel(model);
    // A field missing from the record shows as "0", unlike the "0.00" shown before loading.
    showAmounts(model->bonus.value_or("0"), model->withdrawBonus.value_or("0"));
}

// Unlike setModel, this forwards an empty value too, which turns off the own-bonus card's details
// button along with the rules button. The friends card gets no rules, as its action doesn't use
// them.
void PXMUserBonusVW::setRulesModel(const std::optional<PXMBonusRuleDTO>& rulesModel) {
    rulesModel_ = rulesModel;
    mygotView_->setRulesModel(rulesModel);
}

// Each child keeps its own weak pointer, so a new page has to be handed to all of them. Until this
// is called, the rules button and the details buttons do nothing.
void PXMUserBonusVW::setWeakSuperVC(const std::shared_ptr<ui::ViewController>& page) {
    weakSuperVC_ = page;
    cardView_->setWeakSuperVC(page);
    taskView_->setWeakSuperViewController(page);
    mygotView_->setWeakSuperVC(page);
    firendsHelpView_->setWeakSuperVC(page);
}

void PXMUserBonusVW::p_ruleAction() {
    const auto page = weakSuperVC_.lock();
    const auto navigation = page ? page->navigationController() : nullptr;
    // Pushes nothing unless the page is alive, sits in a navigation controller and the rules have
    // arrived.
    if (!rulesModel_ || !navigation) return;
    auto rules = std::make_shared<PXMUserBonusRulesVC>();
    // The rules are handed over before the push, so the screen has them by the time it is shown.
    rules->setRulesModel(*rulesModel_);
    navigation->pushViewController(rules, true);
}
