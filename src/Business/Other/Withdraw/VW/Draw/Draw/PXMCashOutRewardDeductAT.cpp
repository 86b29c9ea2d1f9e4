/*
 * Lays out a pop-up whose height follows from its own constraints: close button, title, toggle,
 * folding details box and action buttons. The title, toggle, box and buttons form a chain, each
 * hung from the bottom of the one above, so they must be created in that order. The end of the
 * chain is pinned to the pop-up's bottom edge, so when toggle changes the box's height, the
 * buttons move and the pop-up grows or shrinks with it. Text measuring and the presented width
 * both start from the screen's shorter side less kWidthInset and have to stay in step.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"


namespace {

constexpr double kDeductCorner = 11;
constexpr double kDeductCloseSide = 15;
constexpr double kDeductCloseRight = 16;
constexpr double kDeductCloseTop = 13;
constexpr double kDeductSide = 15;
constexpr double kDeductTitleTop = 42;
constexpr double kDeductToggleTop = 25;
constexpr double kDeductToggleGap = 8;
constexpr double kDeductToggleExtraWidth = 8;
constexpr double kDeductBoxTop = 8;
constexpr double kDeductBoxCorner = 5;
constexpr double kDeductBoxInset = 10;
// The box's inner width is the pop-up's width less 50: 15 + 10 on each side.
constexpr double kDeductBoxTextInset = 50;
// The label starts 10 below the box's top, so 21 leaves 11 under the measured text.
constexpr double kDeductBoxSpare = 21;
constexpr double kDeductButtonsTop = 24;
// Larger than any text: a title is measured on one line, a text at its full height.
constexpr double kDeductUnbounded = 100000;
constexpr uint32_t kDeductToggleRgb = 0x826D01;
constexpr uint32_t kDeductBoxRgb = 0xFFF6D8;
constexpr uint32_t kDeductActionRgb = 0xE51B1D;
constexpr uint32_t kDeductActionBackgroundRgb = 0xFBF6F6;

ui::Font deductActionFont() { return ui::Font::system(16, ui::FontWeight::semibold); }
ui::Font deductContentFont() { return ui::Font::system(13); }
// The pop-up's width in points, used for measuring before any layout has run. On a screen whose
// shorter side is 390 it is 390 - 95 = 295.
double deductWidth() { return zt_shorterSide() - PXMCashOutRewardDeductAT::kWidthInset; }

// Title and details both take their paragraph style from here, and openContentHeight measures with
// the same style's line spacing.
ui::AttributedString deductParagraphText(const std::string& text, const ui::Font& font, const ui::Color& color) {
    return ui::AttributedString(
        text, ui::TextAttributes{.font = font, .foregroundColor = color, .paragraphStyle = CommonKit::para()});
}

}  // namespace

std::shared_ptr<PXMCashOutRewardDeductAT> PXMCashOutRewardDeductAT::viewWithTitle(
    std::optional<std::string> title, std::optional<std::string> content, std::optional<std::string> buttonTitle,
    Actions actions) {
    return create<PXMCashOutRewardDeductAT>(std::move(title), std::move(content), std::move(buttonTitle),
                                            std::move(actions));
}

// Absent texts are kept as empty strings, so the set-up has no missing case to handle: the title,
// toggle and box are built all the same.
PXMCashOutRewardDeductAT::PXMCashOutRewardDeductAT(std::optional<std::string> title,
                                                   std::optional<std::string> content,
                                                   std::optional<std::string> buttonTitle, Actions actions)
    : title_(title.value_or("")),
      content_(content.value_or("")),
      buttonTitle_(buttonTitle.value_or("")),
      actions_(std::move(actions)) {}

// The same width as deductWidth, given as a share of the shorter side: for 390 it is 295 / 390,
// about 0.756. If the two drifted apart, texts would be measured for a width the pop-up does not
// have.
double PXMCashOutRewardDeductAT::widthAdaptePercent() const {
    const double shorter = zt_shorterSide();
    return (shorter - kWidthInset) / shorter;
}

bool PXMCashOutRewardDeductAT::actionsSideBySide(const Actions& actions, double width) {
    if (actions.size() != 2) return false;
    const ui::Size limit{kDeductUnbounded, kButtonHeight};
    for (const auto& action : actions) {
        // The width is the whole pop-up's, and each title is held against half of it. At 295 the
        // limit is 147.5: a title of exactly that width still fits, while one of 150 makes both
        // buttons stack.
        if (boundingRectWithfont(action->title(), deductActionFont(), limit).width > width / 2) return false;
    }
    return true;
}

double PXMCashOutRewardDeductAT::openContentHeight(const std::string& content) {
    // For a pop-up 295 wide the text wraps at 245, the same width setupToggleAndBox gives the
    // label. With different widths the lines would break elsewhere and the open box would be too
    // tall or too short.
    const ui::Size limit{deductWidth() - kDeductBoxTextInset, kDeductUnbounded};
    // A text measured 64 high gives an open box of 85. The line spacing passed here must be the
    // one the label is drawn with.
    return boundingRectWithfont(content, deductContentFont(), limit, CommonKit::para().lineSpacing).height +
           kDeductBoxSpare;
}

void PXMCashOutRewardDeductAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMCashOutRewardDeductAT::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kDeductCorner);
    setClipsToBounds(true);

    closeB_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    closeB_->setImage(ui::Image::named("icon_close"), ui::ControlState::normal);
    // The button belongs to the pop-up, so a callback holding the pop-up strongly would keep both
    // alive. The weak one does nothing once the pop-up has gone.
    closeB_->addTarget(core::weakCallback(this, [](PXMCashOutRewardDeductAT& self, auto&&...) {
                           self.doDismissAlertAndSheetView();
                       }),
                       ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, closeB_);
    pxm_createMasonries(*closeB_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kDeductCloseSide);
        make.right().equalTo(*this).offset(-kDeductCloseRight);
        make.top().equalTo(*this).offset(kDeductCloseTop);
    });

    titleL_ = std::make_shared<ui::Label>();
    titleL_->setNumberOfLines(0);
    titleL_->setTextAlignment(ui::TextAlignment::center);
    titleL_->setAttributedText(
        deductParagraphText(title_, ui::Font::system(15, ui::FontWeight::medium), theme.titleColor));
    // The title may take several lines, and the label needs a width to work out its height from:
    // 295 - 2 * 15 = 265.
    titleL_->setPreferredMaxLayoutWidth(deductWidth() - 2 * kDeductSide);
    pxm_addChildView(*this, titleL_);
    pxm_createMasonries(*titleL_, [this](ui::ConstraintMaker& make) {
        make.width().equalTo(deductWidth() - 2 * kDeductSide);
        make.left().equalTo(*this).offset(kDeductSide);
        make.right().equalTo(*this).offset(-kDeductSide);
        make.top().equalTo(*this).offset(kDeductTitleTop);
    });
    setupToggleAndBox();
    setupButtons();
}

void PXMCashOutRewardDeductAT::setupToggleAndBox() {
    const ui::Color toggleColor = ui::Color::fromRgbValue(kDeductToggleRgb);
    reasonB_ = createACustomStyleButtonWith(buttonTitle_, toggleColor, ui::Font::system(13, ui::FontWeight::medium),
                                            core::weakCallback(this, [](PXMCashOutRewardDeductAT& self, ui::Button&) {
                                                self.toggle();
                                            }));
    // A missing icon leaves the toggle without an arrow; the check keeps the tinting from running
    // on a null image.
    if (const auto down = ui::Image::named("icon_draw_triangle_down")) {
        reasonB_->setImage(down->withTintColor(toggleColor), ui::ControlState::normal);
    }
    // Tied to the selected state, so toggle swaps the arrows just by changing that state.
    if (const auto up = ui::Image::named("icon_draw_triangle_up")) {
        reasonB_->setImage(up->withTintColor(toggleColor), ui::ControlState::selected);
    }
    reasonB_->sizeToFit();
    // The arrangement reads the laid-out title and image widths.
    reasonB_->layoutIfNeeded();
    zt_horizontalCenterTitleAndImage(*reasonB_, kDeductToggleGap);
    const ui::Size fitted = reasonB_->sizeThatFits({0, 0});
    // Widened by 8 beyond the fitted size, the same figure as the gap set between title and image:
    // a fitted width of 100 becomes 108.
    const ui::Size toggleSize{fitted.width + kDeductToggleExtraWidth, fitted.height};
    pxm_addChildView(*this, reasonB_);
    pxm_createMasonries(*reasonB_, [this, toggleSize](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(kDeductToggleTop);
        make.width().equalTo(toggleSize.width);
        make.height().equalTo(toggleSize.height);
    });

    // Measured once, while the pop-up is built, and read back by toggle each time the box opens.
    contentViewHeight_ = openContentHeight(content_);
    contentView_ = std::make_shared<ui::View>();
    contentView_->setBackgroundColor(ui::Color::fromRgbValue(kDeductBoxRgb));
    contentView_->layer()->setCornerRadius(kDeductBoxCorner);
    contentView_->setClipsToBounds(true);
    pxm_addChildView(*this, contentView_);
    pxm_createMasonries(*contentView_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleL_);
        make.top().equalTo(ui::bottomAnchor(*reasonB_)).offset(kDeductBoxTop);
        // The box starts shut, in line with open_ being false and the toggle unselected. toggle
        // later adjusts this same height constraint.
        make.height().equalTo(0);
    });
    contentL_ = std::make_shared<ui::Label>();
    contentL_->setNumberOfLines(0);
    contentL_->setTextAlignment(ui::TextAlignment::center);
    contentL_->setAttributedText(deductParagraphText(content_, deductContentFont(), toggleColor));
    contentL_->setPreferredMaxLayoutWidth(deductWidth() - kDeductBoxTextInset);
    pxm_addChildView(*contentView_, contentL_);
    // No bottom edge: the shut box clips the label instead of squeezing it.
    ui::View& box = *contentView_;
    pxm_createMasonries(*contentL_, [&box](ui::ConstraintMaker& make) {
        make.left().top().equalTo(box).offset(kDeductBoxInset);
        make.right().equalTo(box).offset(-kDeductBoxInset);
    });
}

void PXMCashOutRewardDeductAT::setupButtons() {
    for (const auto& action : actions_) {
        // Copied out so that the callback holds the block alone and not the whole action.
        const PXMAlertAction::Block block = action->block();
        auto button = createACustomStyleButtonWith(
            action->title(), ui::Color::fromRgbValue(kDeductActionRgb), deductActionFont(),
            core::weakCallback(this, [block](PXMCashOutRewardDeductAT& self, ui::Button&) {
                // Handed to the dismissal instead of being called here, so the action's work does
                // not start while the pop-up is still up.
                self.doDismissAlertAndSheetView(block);
            }));
        button->setBackgroundColor(ui::Color::fromRgbValue(kDeductActionBackgroundRgb));
        pxm_addChildView(*this, button);
        actionButtons_.push_back(button);
    }
    if (actionButtons_.empty()) {
        // With no buttons the box has to end the chain itself. This adds a bottom edge to the
        // constraints it already has, 24 above the pop-up's own; without it nothing would set the
        // pop-up's height.
        pxm_createMasonries(*contentView_, [this](ui::ConstraintMaker& make) {
            make.bottom().equalTo(*this).offset(-kDeductButtonsTop);
        });
        return;
    }
    if (actionsSideBySide(actions_, deductWidth())) {
        layoutSideBySide();
        return;
    }
    // Reached with one action, with three or more, or with two of which one has too wide a title.
    layoutButtons(actionButtons_);
}

// Sets only the colour and the parent, so the caller has to constrain the line. It is made after
// the buttons and so lies over them.
std::shared_ptr<ui::View> PXMCashOutRewardDeductAT::makeLine() {
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(PXMThemeManager::sharedManager().separatorColor);
    pxm_addChildView(*this, line);
    return line;
}

// Needs exactly two buttons, as it indexes them unchecked; actionsSideBySide has made sure of that
// before the call.
void PXMCashOutRewardDeductAT::layoutSideBySide() {
    const double half = deductWidth() / 2;
    ui::View& first = *actionButtons_[0];
    ui::View& second = *actionButtons_[1];
    pxm_createMasonries(first, [this, half](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*contentView_)).offset(kDeductButtonsTop);
        make.width().equalTo(half);
        make.height().equalTo(kButtonHeight);
    });
    // Only the second button is pinned to the bottom edge. The first shares its top and height, so
    // both end there, and the pair closes the chain.
    pxm_createMasonries(second, [this, half, &first](ui::ConstraintMaker& make) {
        make.right().bottom().equalTo(*this);
        make.top().equalTo(first);
        make.width().equalTo(half);
        make.height().equalTo(kButtonHeight);
    });
    // One device pixel in points, so the line stays as thin as the screen allows: a third of a
    // point at scale 3.
    const double pixel = 1 / ui::Screen::main().scale();
    const auto line = makeLine();
    pxm_createMasonries(*line, [this, pixel, &first](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(first);
        make.width().equalTo(pixel);
        make.height().equalTo(kButtonHeight);
    });
}

void PXMCashOutRewardDeductAT::layoutButtons(const std::vector<std::shared_ptr<ui::Button>>& buttons) {
    const double pixel = 1 / ui::Screen::main().scale();
    // above and gap carry the chain from pass to pass: the first button hangs 24 below the box,
    // each later one directly under a separator. Three buttons take 24 + 3 * 50 points plus two
    // one-pixel lines.
    ui::View* above = contentView_.get();
    double gap = kDeductButtonsTop;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        ui::View& button = *buttons[index];
        const bool last = index + 1 == buttons.size();
        pxm_createMasonries(button, [this, above, gap, last](ui::ConstraintMaker& make) {
            make.left().right().equalTo(*this);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(gap);
            make.height().equalTo(kButtonHeight);
            // Only the last button may touch the bottom edge; pinning an earlier one as well would
            // contradict its fixed height and the buttons below it.
            if (last) make.bottom().equalTo(*this);
        });
        if (last) break;
        const auto line = makeLine();
        pxm_createMasonries(*line, [pixel, &button](ui::ConstraintMaker& make) {
            make.left().right().equalTo(button);
            make.top().equalTo(ui::bottomAnchor(button));
            make.height().equalTo(pixel);
        });
        // The local pointer ends with this pass, but the line lives on as a child of the pop-up,
        // so the next button can still be hung from it.
        above = line.get();
        gap = 0;
    }
}

void PXMCashOutRewardDeductAT::toggle() {
    // The button's selected state decides, and open_ is the copy that isOpen reports.
    open_ = !reasonB_->isSelected();
    reasonB_->setSelected(open_);
    const double height = open_ ? contentViewHeight_ : 0;
    // Changed before the animation starts: the layout pass inside the animated block then moves
    // the views to their new frames instead of letting them jump.
    gpt_adjustMasonries(*contentView_, [height](ui::ConstraintMaker& make) { make.height().equalTo(height); });
    const auto weakSheet = core::weakSelf(this);
    ui::View::animate(kToggleDuration, [weakSheet] {
        const auto sheet = weakSheet.lock();
        if (!sheet) return;
        // The presenter sizes the pop-up from its constraints on its next layout.
        if (const auto parent = sheet->superview()) {
            // The pop-up's own frame changes too, so the parent is the one to lay out, and within
            // the block so that the resizing is animated with the box.
            parent->setNeedsLayout();
            parent->layoutIfNeeded();
            return;
        }
        // Without a parent nothing outside can resize the pop-up, so only its own views are laid
        // out.
        sheet->layoutIfNeeded();
    });
}
