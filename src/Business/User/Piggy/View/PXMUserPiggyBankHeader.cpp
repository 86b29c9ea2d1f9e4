/*
 * Lays out the header once, from top to bottom, with each frame computed from the one above it,
 * then lets the setters change only texts and the ticker's item count. The balance goes straight
 * to its label, while posts and rules are stored and read later, when the ticker asks for an item
 * or the rules button is tapped. The setters for balance and posts use views that setupViews
 * makes, so a header has to come from create(). Navigation is looked up at the moment of a tap, so
 * the header keeps no reference to the page that shows it.
 */
#include "Business/User/Piggy/View/PXMUserPiggyBankHeader.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager+OpenAccount.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankPostModel.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankRecordsController.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+Kelvaro.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/RollingCycleView.h"

namespace {

constexpr double kPiggyBackSide = 44;
constexpr double kPiggyBackTop = 20;
constexpr double kPiggyInset = 15;
constexpr double kPiggyStripGap = 4;
constexpr double kPiggyStripHeight = 32;
constexpr double kPiggyStripAlpha = 0.9;
constexpr double kPiggyNoticeIconSide = 20;
constexpr double kPiggyNoticeGap = 6;
constexpr double kPiggyBalanceGap = 34;
constexpr double kPiggyBalanceHeight = 45;
constexpr double kPiggyRecordGap = 20;
constexpr double kPiggyRecordHeight = 16;
constexpr double kPiggyRecordArrowGap = 8;
constexpr double kPiggyWithdrawGap = 30;
constexpr ui::Size kPiggyWithdrawSize{175, 42};

// Makes the ticker's items. The fill callback in setupViews casts each item back to ui::Label, so
// a change of type here has to be made there too.
std::shared_ptr<ui::View> piggyNoticeItem() {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(13));
    label->setTextColor(PXMThemeManager::sharedManager().titleColor);
    label->setNumberOfLines(1);
    label->setLineBreakMode(ui::LineBreakMode::truncatingTail);
    return label;
}

// Sets title, colour and font but no frame; callers measure the button with sizeThatFits
// afterwards, as its width depends on the localized title.
std::shared_ptr<ui::Button> piggyTextButton(const std::string& key) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
    button->setTitleColor(PXMThemeManager::sharedManager().titleColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
    return button;
}

}  // namespace

// The views are built after make_shared has returned, so the callbacks made in setupViews refer to
// a header that already has an owner; inside a constructor it would have none.
std::shared_ptr<PXMUserPiggyBankHeader> PXMUserPiggyBankHeader::create() {
    auto header = std::make_shared<PXMUserPiggyBankHeader>();
    header->setupViews();
    return header;
}

// With nothing added for the safe area, the back button spans 20 to 64, the strip 68 to 100, the
// balance 134 to 179, the record button 199 to 215 and the withdrawal button 245 to 287, which
// leaves 37 of the 324 below it. A changed height or gap moves everything beneath it, so kHeight
// has to be checked along with it.
void PXMUserPiggyBankHeader::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    const double height = PXMSystemProfile::safeAreaTopAdapter(kHeight);
    // What the safe area adds to the height. Only the back button takes it directly, and the rest
    // follows through its frame: an adapted height of 368 gives 44 and puts the button at 64.
    const double top = height - kHeight;
    setFrame({0, 0, width, height});
    // Takes bounds(), so the frame has to be set before this call.
    createViewGradientLayerWithFrame(*this, bounds(), PXMGradientStyle::topToBottom, theme.mainColor,
                                     theme.darkBackgroundColor);

    backButton_ = std::make_shared<ui::Button>();
    backButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_back"), theme.titleColor), ui::ControlState::normal);
    backButton_->setFrame({0, kPiggyBackTop + top, kPiggyBackSide, kPiggyBackSide});
    handleButtonSingleTapEvent(*backButton_, ui::ControlEvents::touchUpInside, [](ui::Button&) {
        // Without a current navigation controller the tap does nothing.
        if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->popViewController(true);
    });
    // Title and rules button have heights of their own, so both are centred on this line instead
    // of sharing a top edge; with no safe area added it lies at 42.
    const double barCentre = backButton_->frame().midY();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Piggy_Bank"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    // Measured only after text and font are set, since both decide the size.
    const ui::Size titleSize = titleLabel_->sizeThatFits({width, kPiggyBackSide});
    titleLabel_->setFrame({(width - titleSize.width) / 2, barCentre - titleSize.height / 2, titleSize.width, titleSize.height});
    rulesButton_ = piggyTextButton("Bonus_Rules");
    const ui::Size rulesSize = rulesButton_->sizeThatFits({width, kPiggyBackSide});
    rulesButton_->setFrame({width - kPiggyInset - rulesSize.width, barCentre - rulesSize.height / 2, rulesSize.width,
                            rulesSize.height});
    handleButtonSingleTapEvent(*rulesButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMUserPiggyBankHeader& header, ui::Button&) {
                                   header.showRulesAlert();
                               }));

    auto strip = std::make_shared<ui::View>();
    strip->setBackgroundColor(ui::Color::white().withAlpha(kPiggyStripAlpha));
    strip->setFrame({0, backButton_->frame().maxY() + kPiggyStripGap, width, kPiggyStripHeight});
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_piggy_notice"));
    icon->setFrame({kPiggyInset, (kPiggyStripHeight - kPiggyNoticeIconSide) / 2, kPiggyNoticeIconSide, kPiggyNoticeIconSide});
    noticeView_ = ui::RollingCycleView::create(kNoticeIntervalMs, piggyNoticeItem, [this](ui::View& item, int index) {
        // The index counts into posts_ as it is now: with 3 posts, 0 to 2 fill the item and any
        // other index leaves its text alone.
        if (index < 0 || static_cast<std::size_t>(index) >= posts_.size()) return;
        static_cast<ui::Label&>(item).setText(posts_[static_cast<std::size_t>(index)]->u_title());
    });
    // The notice starts at 15 + 20 + 6 = 41 and ends 15 before the right edge, so a width of 375
    // leaves it 319.
    const double noticeLeft = icon->frame().maxX() + kPiggyNoticeGap;
    noticeView_->setFrame({noticeLeft, 0, width - kPiggyInset - noticeLeft, kPiggyStripHeight});
    strip->addSubview(icon);
    strip->addSubview(noticeView_);

    amountLabel_ = std::make_shared<ui::Label>();
    // Stands on the label alone; balance() stays empty until setBalance is called.
    amountLabel_->setText("$0");
    amountLabel_->setFont(ui::Font::system(38, ui::FontWeight::bold));
    amountLabel_->setTextColor(theme.titleColor);
    amountLabel_->setTextAlignment(ui::TextAlignment::center);
    // A long balance gets smaller type to fit the fixed width.
    amountLabel_->setAdjustsFontSizeToFitWidth(true);
    amountLabel_->setFrame({kPiggyInset, strip->frame().maxY() + kPiggyBalanceGap, width - 2 * kPiggyInset, kPiggyBalanceHeight});

    recordButton_ = piggyTextButton("Piggy_Record_Title");
    recordButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_invite_arrow"), theme.titleColor), ui::ControlState::normal);
    // The gap between title and arrow comes on top of what the two need.
    ui::Size recordSize = recordButton_->sizeThatFits({width, kPiggyRecordHeight});
    // Widened before centring, so title, gap and arrow are centred as one: a need of 100 becomes
    // 108, and at a width of 375 the button starts at 133.5.
    recordSize.width += kPiggyRecordArrowGap;
    recordButton_->setFrame({(width - recordSize.width) / 2, amountLabel_->frame().maxY() + kPiggyRecordGap,
                             recordSize.width, kPiggyRecordHeight});
    // Arranged once the button has its frame: the arrow's place is measured in it.
    adjustAt(*recordButton_, KelvaroTitlePosition::left, kPiggyRecordArrowGap);
    handleButtonSingleTapEvent(*recordButton_, ui::ControlEvents::touchUpInside, [](ui::Button&) {
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->pushViewController(std::make_shared<PXMUserPiggyBankRecordsController>(), true);
        }
    });

    withdrawButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Capital_Withdrawal"));
    withdrawButton_->setFrame({(width - kPiggyWithdrawSize.width) / 2, recordButton_->frame().maxY() + kPiggyWithdrawGap,
                               kPiggyWithdrawSize.width, kPiggyWithdrawSize.height});
    handleButtonSingleTapEvent(*withdrawButton_, ui::ControlEvents::touchUpInside, [](ui::Button&) {
        PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(CommonKit::currentNavigationViewController());
    });

    // The notice icon and the ticker are missing here because they come in with the strip.
    for (const auto& view : std::vector<std::shared_ptr<ui::View>>{backButton_, titleLabel_, rulesButton_, strip,
                                                                    amountLabel_, recordButton_, withdrawButton_}) {
        addSubview(view);
    }
}

void PXMUserPiggyBankHeader::setBalance(const std::string& balance) {
    balance_ = balance;
    amountLabel_->setText("$" + balance_);
}

// Stores the posts before telling the ticker their number, since its fill callback reads posts_ by
// index. An empty list sets the count to 0. No entry may be null, as the callback calls u_title()
// on it directly.
void PXMUserPiggyBankHeader::setPosts(std::vector<std::shared_ptr<const PXMUserPiggyBankPostModel>> posts) {
    posts_ = std::move(posts);
    noticeView_->setItemCount(static_cast<int>(posts_.size()));
}

std::string PXMUserPiggyBankHeader::rulesText() const {
    if (!rules_) return "";
    if (rules_->is_string()) return rules_->get<std::string>();
    if (!rules_->is_array()) return "";
    std::string text;
    // An entry that is no text is written as JSON, so ["a", 5] gives "a", a line break, "5" and a
    // closing line break.
    for (const auto& rule : *rules_) text += (rule.is_string() ? rule.get<std::string>() : rule.dump()) + "\n";
    return text;
}

// Reads the rules anew on each call, so setRules may come after the header is built and takes
// effect at the next tap.
void PXMUserPiggyBankHeader::showRulesAlert() {
    auto alert = PXMAlertVW::viewWithTitle(BundleEx::localized("Bonus_Rules"), rulesText(), ui::TextAlignment::left,
                                           {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), 1)});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}
