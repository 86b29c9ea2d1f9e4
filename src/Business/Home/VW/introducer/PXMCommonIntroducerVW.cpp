/*
 * Shows one introducer card as a banner, decides whether it is visible and remembers when it was
 * closed. create runs setup, which builds the views once and leaves the banner hidden; setModel
 * then works out visibility, fills in the texts and tells the owner that the height may differ.
 * heightForWidth and layoutSubviews share textWidth and the same constants, so a change to the
 * layout has to be made in both. The close time is kept in UserDefaults and so outlasts the view.
 */
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"

#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Extension/NSString+Common.h"
#include "Info/PXMThemeManager.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kInset = 5;
constexpr double kRadius = 10;
constexpr double kLeft = 20;
constexpr double kTop = 15;
constexpr double kCommonIntroducerTitleHeight = 18;
constexpr double kContentGap = 5;
constexpr double kButtonRight = 30;
constexpr double kCloseSize = 15;
constexpr double kFadeSeconds = 0.25;

// Wall-clock time, because the stored close time has to stay comparable after the app restarts.
double nowSeconds() { return static_cast<double>(core::RunLoop::main().clock().wallMs()) / 1000.0; }

std::string closeKey() { return JoinUserIDAfterLastCharacter(PXMCommonIntroducerVW::kIntroducerLastCloseTimeKey); }

}  // namespace

std::shared_ptr<PXMCommonIntroducerVW> PXMCommonIntroducerVW::create() {
    auto view = std::make_shared<PXMCommonIntroducerVW>();
    // setup registers callbacks that hold weak references to the view, so it runs once a
    // shared_ptr owns the view and not in the constructor.
    view->setup();
    return view;
}

void PXMCommonIntroducerVW::setup() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::clear());
    setHidden(true);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kRadius);
    container_->layer()->setShadowColor(ui::Color::black(0.1));
    container_->layer()->setShadowRadius(kRadius);
    container_->layer()->setShadowOffset(ui::Size{0, 0});
    container_->layer()->setShadowOpacity(1);
    addSubview(container_);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    container_->addSubview(titleLabel_);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(12, ui::FontWeight::medium));
    contentLabel_->setTextColor(theme.subtitleColor);
    // Zero means no line limit, so the text wraps and heightForWidth can measure its full height.
    contentLabel_->setNumberOfLines(0);
    container_->addSubview(contentLabel_);
    actionButton_ = std::make_shared<ui::Button>();
    actionButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    actionButton_->titleLabel()->setFont(ui::Font::system(15, ui::FontWeight::medium));
    actionButton_->addTarget(core::weakCallback(this,
                                                [](PXMCommonIntroducerVW& self, ui::Control&) {
                                                    // The card is read at the time of the tap, so this
                                                    // handler, set once, serves whichever card is
                                                    // current.
                                                    if (self.model_ && self.model_->block) self.model_->block();
                                                }),
                             ui::ControlEvents::touchUpInside);
    container_->addSubview(actionButton_);
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    closeButton_->setImageEdgeInsets(ui::EdgeInsets{4, 4, 4, 4});
    closeButton_->setBackgroundColor(theme.darkBackgroundColor);
    closeButton_->addTarget(core::weakCallback(this, [](PXMCommonIntroducerVW& self, ui::Control&) { self.closeAction(); }),
                            ui::ControlEvents::touchUpInside);
    container_->addSubview(closeButton_);
}

bool PXMCommonIntroducerVW::shouldShow() const {
    const auto stored = core::UserDefaults::standard().objectForKey(closeKey());
    // A missing or non-numeric entry counts as 0, far enough back for the banner to show. The
    // comparison below is strict: exactly 86,400 seconds after a close it still returns false.
    const double closedAt = stored && stored->is_number() ? stored->get<double>() : 0;
    return nowSeconds() - closedAt > kPauseSeconds;
}

void PXMCommonIntroducerVW::setModel(std::shared_ptr<PXMCommonIntroducerModel> model) {
    model_ = std::move(model);
    // The pause and isInMine_ are read here and not watched, so the end of the pause or a call to
    // setIsInMine takes effect with the next setModel.
    const bool visible = model_ && shouldShow() && model_->type != PXMCommonIntroducerModel::kTypeDeposit &&
                         !(isInMine_ && model_->type == PXMCommonIntroducerModel::kTypeRegister);
    setHidden(!visible);
    // closeAction leaves the alpha at 0; without this reset a banner shown again would be unhidden
    // but invisible.
    if (visible) setAlpha(1);
    // Without a card the banner is already hidden, so the old texts stay and the owner is not
    // called.
    if (!model_) return;
    titleLabel_->setText(model_->title);
    contentLabel_->setText(model_->content);
    actionButton_->setTitle(model_->buttonTitle, ui::ControlState::normal);
    setNeedsLayout();
    // Runs after the texts are set because heightForWidth measures the labels. It also runs for a
    // card that stays hidden.
    if (heightChangedBlock) heightChangedBlock();
}

double PXMCommonIntroducerVW::textWidth(double innerWidth) const {
    const ui::Size button = actionButton_->sizeThatFits(ui::Size{innerWidth, ui::TextLayout::unlimited});
    // The first kLeft is the left margin, the second the gap before the button: an inner width of
    // 365 and a button 60 wide leave 365 - 30 - 60 - 20 - 20 = 235. A very narrow banner gives 0,
    // not a negative width.
    return std::max(0.0, innerWidth - kButtonRight - button.width - kLeft - kLeft);
}

double PXMCommonIntroducerVW::heightForWidth(double width) const {
    const double text = textWidth(width - 2 * kInset);
    const double content = contentLabel_->sizeThatFits(ui::Size{text, ui::TextLayout::unlimited}).height;
    // The fixed parts add up to 10 + 15 + 18 + 5 + 15 = 63. A text 30 high needs 93 and gets the
    // minimum of 100; one 45.2 high needs 108.2 and gets 109.
    const double needed = 2 * kInset + kTop + kCommonIntroducerTitleHeight + kContentGap + content + kTop;
    return std::max(kHeight, std::ceil(needed));
}

void PXMCommonIntroducerVW::closeAction() {
    // The fade can outlast the view, so its blocks hold a weak reference and check it before
    // touching the view.
    const auto weak = core::weakSelf(this);
    ui::View::animate(
        kFadeSeconds, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear}, [weak] {
            if (const auto self = weak.lock()) self->setAlpha(0);
        },
        [weak](bool) {
            if (const auto self = weak.lock()) self->setHidden(true);
            // Stored even if the view is gone by now, so the close still counts. It comes before
            // the post, so an observer that calls shouldShow already gets false.
            core::UserDefaults::standard().setObject(nowSeconds(), closeKey());
            core::NotificationCenter::defaultCenter().post(PXMCommonIntroducerManager::kIntroducerCloseNotification);
        });
}

void PXMCommonIntroducerVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect inner{kInset, kInset, bounds().size.width - 2 * kInset, bounds().size.height - 2 * kInset};
    container_->setFrame(inner);
    const double width = inner.size.width;
    const ui::Size button = actionButton_->sizeThatFits(ui::Size{width, inner.size.height});
    actionButton_->setFrame(
        ui::Rect{width - kButtonRight - button.width, (inner.size.height - button.height) / 2, button.width, button.height});
    const double text = textWidth(width);
    titleLabel_->setFrame(ui::Rect{kLeft, kTop, text, kCommonIntroducerTitleHeight});
    const double contentTop = kTop + kCommonIntroducerTitleHeight + kContentGap;
    // Mirrors the sum in heightForWidth: at a height of 100 the card is 90 high and the text gets
    // 90 - 38 - 15 = 37, which is 100 less the fixed 63.
    contentLabel_->setFrame(ui::Rect{kLeft, contentTop, text, std::max(0.0, inner.size.height - contentTop - kTop)});
    closeButton_->setFrame(ui::Rect{width - kCloseSize, 0, kCloseSize, kCloseSize});
}

// The container's frame is in this view's coordinates, as the point is, so no conversion is
// needed. Until the first layout gives it a size, it contains no point.
bool PXMCommonIntroducerVW::pointInside(ui::Point point) const { return container_->frame().contains(point); }
