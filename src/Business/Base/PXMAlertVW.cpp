/*
 * Builds the alert's card as one vertical chain of constraints: title, text, a line, then the
 * buttons, with the last link pinned to the card's bottom so that the content decides its height.
 * The factories all end in the one with the full argument list, and setupViews() makes the views
 * from what the constructor stored. Title, text and line must be made in that order, because each
 * is placed under the one before. A tap travels from the button to actionTapped(), which starts
 * the dismissal and leaves the action's block to run after it.
 */
#include "Business/Base/PXMAlertVW.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+TextSize.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/text/TextLayout.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double kAlertCornerRadius = 13;
// Also the top gap of the text when there is no title.
constexpr double kAlertTitleTop = 25;
constexpr double kTextBelowTitle = 18;
// Tied to kSideMargin and kTextWidthReduction: a margin of 30 and an inset of 20 on both sides
// make the 100 by which the text is narrower than the screen. Change one and the text no longer
// fills its table exactly.
constexpr double kTextSideInset = 20;
// The text is this much narrower than the shorter screen side.
constexpr double kTextWidthReduction = 100;
constexpr double kTextBottomWithoutButtons = 20;
constexpr double kLineBelowText = 18;
constexpr double kTextLineSpacing = 3;
// Two side-by-side titles each keep this much of the alert's width free in all.
constexpr double kSideBySideTitleAllowance = 40;
const ui::Color kAlertLineColor = ui::Color::black(0.1);
const ui::Color kSystemRed = ui::Color::systemRed();
const ui::Color kPrimaryButtonBackground = ui::Color::rgb255(0xEC, 0xF0, 0xFA);

ui::Font buttonTitleMeasureFont() { return ui::Font::system(14); }

}  // namespace

std::shared_ptr<PXMAlertVW> PXMAlertVW::viewWithTitle(std::optional<std::string> title, std::string content,
                                                      Actions actions) {
    return viewWithTitle(std::move(title), std::move(content), ui::TextAlignment::center, std::move(actions));
}

std::shared_ptr<PXMAlertVW> PXMAlertVW::viewWithTitle(std::optional<std::string> title, std::string content,
                                                      ui::TextAlignment contentAlign, Actions actions) {
    return viewWithTitle(std::move(title), std::move(content), std::nullopt, contentAlign, std::move(actions));
}

// The two shorter factories arrive here with centred text or no important text filled in. No entry
// of actions may be null, as the layout code dereferences each one unchecked.
std::shared_ptr<PXMAlertVW> PXMAlertVW::viewWithTitle(std::optional<std::string> title, std::string content,
                                                      std::optional<std::string> importantText,
                                                      ui::TextAlignment contentAlign, Actions actions) {
    return create<PXMAlertVW>(std::move(title), std::move(content), std::move(importantText), contentAlign,
                              std::move(actions));
}

PXMAlertVW::PXMAlertVW(std::optional<std::string> title, std::string content,
                       std::optional<std::string> importantText, ui::TextAlignment contentAlign, Actions actions)
    : title_(std::move(title)),
      content_(std::move(content)),
      importantText_(std::move(importantText)),
      actions_(std::move(actions)),
      contentAlign_(contentAlign) {}

// The base class sets up first; p_setupViews() reads frame().width() for the title's wrapping and
// the button layout, so the card must have its width by then.
void PXMAlertVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

// The card's width as a share of the shorter screen side, so it is the same in either orientation.
// On a side of 390 this gives (390 - 60) / 390, about 0.846, which is a card of 330.
double PXMAlertVW::widthAdaptePercent() const {
    const double side = ui::Screen::main().shorterSide();
    return (side - 2 * kSideMargin) / side;
}

// Any count other than two is stacked, a single button included. For a card 330 wide the room is
// (330 - 40) / 2 = 145: a title measuring 144 passes with its extra point, one of 144.5 does not,
// and one failing title is enough to stack both.
bool PXMAlertVW::buttonsFitSideBySide(const Actions& actions, double alertWidth) {
    if (actions.size() != 2) return false;
    const double room = (alertWidth - kSideBySideTitleAllowance) / 2;
    return std::ranges::all_of(actions, [room](const auto& action) {
        return zt_sizeWithFont(action->title(), buttonTitleMeasureFont()).width + 1 <= room;
    });
}

void PXMAlertVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kAlertCornerRadius);
    setClipsToBounds(true);

    setupTitle();
    setupContent();
    if (actions_.empty()) {
        // With no buttons the text area closes the chain; without this bottom constraint nothing
        // would tie the card's height to its content.
        ui::ConstraintMaker::makeConstraints(*tableView_, [this](ui::ConstraintMaker& make) {
            make.bottom().equalTo(*this).offset(-kTextBottomWithoutButtons);
        });
        return;
    }

    const auto line = makeLine();
    ui::ConstraintMaker::makeConstraints(*line, [this, &theme](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.height().equalTo(theme.separatorHeight);
        make.top().equalTo(ui::bottomAnchor(*tableView_)).offset(kLineBelowText);
    });
    if (buttonsFitSideBySide(actions_, frame().width())) {
        setupButtonsSideBySide(line);
    } else {
        setupButtonsStacked(line);
    }
}

// An empty title counts as none: titleLabel_ stays null, which setupContent() and
// displayTitleInLine() test for.
void PXMAlertVW::setupTitle() {
    if (!title_ || title_->empty()) return;
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(*title_);
    titleLabel_->setFont(ui::Font::system(18, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    // A label with unlimited lines needs a width to wrap at before it can report its height.
    titleLabel_->setPreferredMaxLayoutWidth(frame().width() - 2 * theme.xPadding);
    addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this, &theme](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        // Together with the centring, this lower bound on the left keeps the same padding free on
        // the right, while a short title stays at its natural width.
        make.left().greaterThanOrEqualTo(*this).offset(theme.xPadding);
        make.top().equalTo(*this).offset(kAlertTitleTop);
    });
}

void PXMAlertVW::setupContent() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double side = ui::Screen::main().shorterSide();
    const double textWidth = side - kTextWidthReduction;

    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kTextLineSpacing;
    paragraph.alignment = contentAlign_;
    ui::TextAttributes attributes;
    attributes.paragraphStyle = paragraph;
    attributes.font = ui::Font::system(13);
    ui::AttributedString text(content_, attributes);

    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(15));
    contentLabel_->setTextColor(theme.subtitleColor);
    contentLabel_->setTextAlignment(contentAlign_);
    contentLabel_->setNumberOfLines(0);
    if (importantText_ && !importantText_->empty()) {
        ui::TextAttributes red;
        red.foregroundColor = kSystemRed;
        changeWithText(text, *importantText_, red);
    }
    // Set after the red part is applied and before measuring, since the height below is taken from
    // the label's own text.
    contentLabel_->setAttributedText(text);

    // Measured as the label draws it: the red part has no font of its own and
    // is drawn in the label's font, so measuring the bare text would leave
    // the area too short for it.
    const double measured =
        ui::TextLayout(contentLabel_->attributedText(), {textWidth, ui::TextLayout::unlimited}).exactSize().height + 1;
    const double shownHeight = std::max(measured, kMinimumTextHeight);
    // The header view is sized by its frame and not by constraints, so the full text height is set
    // here, before the table takes the label. The minimum height applies to the label too: a text
    // measuring 41 gets a label of 74.
    contentLabel_->setFrame({0, 0, textWidth, shownHeight});

    tableView_ = std::make_shared<ui::TableView>();
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->setTableHeaderView(contentLabel_);
    // Compared with the measured height, so a text of exactly 300 still fits and does not scroll.
    tableView_->setScrollEnabled(measured > kMaximumTextHeight);
    addSubview(tableView_);
    // The table is the window onto the label. Measured 41 gives a table of 74, measured 200 gives
    // 200, and measured 351 gives a table of 300 over a label of 351, with scrolling on.
    const double tableHeight = measured > kMaximumTextHeight ? kMaximumTextHeight : shownHeight;
    ui::ConstraintMaker::makeConstraints(*tableView_, [this, tableHeight](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kTextSideInset);
        make.centerX().equalTo(*this);
        if (titleLabel_) {
            make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kTextBelowTitle);
        } else {
            make.top().equalTo(*this).offset(kAlertTitleTop);
        }
        make.height().equalTo(tableHeight);
    });
}

// Called with exactly two actions, which buttonsFitSideBySide() has checked; they keep the
// caller's order, the first on the left.
void PXMAlertVW::setupButtonsSideBySide(const std::shared_ptr<ui::View>& line) {
    const auto first = makeActionButton(actions_[0]);
    const auto second = makeActionButton(actions_[1]);
    ui::ConstraintMaker::makeConstraints(*first, [this, &line](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.width().equalTo(*this).multipliedBy(0.5);
        make.height().equalTo(kButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*line));
        // The first button alone closes the chain to the card's bottom; the second copies its size
        // and top, so it follows without a bottom of its own.
        make.bottom().equalTo(*this);
    });
    ui::ConstraintMaker::makeConstraints(*second, [this, &first](ui::ConstraintMaker& make) {
        make.right().equalTo(*this);
        make.size().equalTo(*first);
        make.top().equalTo(ui::topAnchor(*first));
    });
    // Made after both buttons, so it is added over the seam where they meet; it takes no width
    // from either.
    const auto divider = makeLine();
    const double lineWidth = PXMThemeManager::sharedManager().separatorHeight;
    ui::ConstraintMaker::makeConstraints(*divider, [this, &first, lineWidth](ui::ConstraintMaker& make) {
        make.width().equalTo(lineWidth);
        make.height().equalTo(kButtonHeight);
        make.centerX().equalTo(*this);
        make.centerY().equalTo(ui::centerYAnchor(*first));
    });
}

// Two passes keep the given order within each group: types 0, 1, 0, 2 become 1, 2, 0, 0.
void PXMAlertVW::setupButtonsStacked(const std::shared_ptr<ui::View>& line) {
    Actions ordered;
    std::ranges::copy_if(actions_, std::back_inserter(ordered), [](const auto& a) { return a->isPrimary(); });
    std::ranges::copy_if(actions_, std::back_inserter(ordered), [](const auto& a) { return !a->isPrimary(); });
    // Stored before any button is made, so that buttons_ and actions_ match index by index.
    actions_ = std::move(ordered);

    const auto& theme = PXMThemeManager::sharedManager();
    // The view the next one hangs from: first the line, then by turns a button and a divider. The
    // constraint blocks read it by reference, so it moves on only after each block has been
    // applied.
    std::shared_ptr<ui::View> above = line;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (i > 0) {
            const auto divider = makeLine();
            ui::ConstraintMaker::makeConstraints(*divider, [this, &theme, &above](ui::ConstraintMaker& make) {
                make.left().equalTo(*this).offset(theme.xPadding);
                make.right().equalTo(*this).offset(-theme.xPadding);
                make.height().equalTo(theme.separatorHeight);
                make.top().equalTo(ui::bottomAnchor(*above));
            });
            above = divider;
        }
        const auto button = makeActionButton(actions_[i]);
        const bool last = i + 1 == actions_.size();
        ui::ConstraintMaker::makeConstraints(*button, [this, &above, last](ui::ConstraintMaker& make) {
            make.left().right().equalTo(*this);
            make.height().equalTo(kButtonHeight);
            make.top().equalTo(ui::bottomAnchor(*above));
            // Just the last button is pinned to the bottom; pinning an earlier one as well would
            // contradict the fixed button heights.
            if (last) make.bottom().equalTo(*this);
        });
        above = button;
    }
}

std::shared_ptr<ui::Button> PXMAlertVW::makeActionButton(const std::shared_ptr<PXMAlertAction>& action) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(action->title(), ui::ControlState::normal);
    button->setTitleColor(action->isPrimary() ? theme.mainColor : theme.subtitleColor, ui::ControlState::normal);
    button->setBackgroundColor(action->isPrimary() ? kPrimaryButtonBackground : theme.backgroundColor);
    button->titleLabel()->setFont(ui::Font::system(15, ui::FontWeight::semibold));
    // The card owns the button and the button owns this handler, so a strong reference back to the
    // card would keep all three alive for good. The action is held strongly, and a tap after the
    // card has gone does nothing.
    const auto weakSelf = core::weakSelf(this);
    button->addTarget(
        [weakSelf, action](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->actionTapped(action);
        },
        ui::ControlEvents::touchUpInside);
    addSubview(button);
    buttons_.push_back(button);
    return button;
}

// The line joins the card before it is returned, because callers constrain it against the card and
// its other subviews.
std::shared_ptr<ui::View> PXMAlertVW::makeLine() {
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(kAlertLineColor);
    addSubview(line);
    return line;
}

void PXMAlertVW::actionTapped(const std::shared_ptr<PXMAlertAction>& action) {
    // Calling an empty std::function throws, hence the test here and in the completion below.
    if (action->atTap()) action->atTap()();
    // The completion holds the action itself and not the card, so the block can still run once the
    // card has been released.
    doDismissAlertAndSheetView([action] {
        if (action->block()) action->block()();
    });
}

// Has no effect until setupTitle() has made the label, nor on an alert without a title.
void PXMAlertVW::displayTitleInLine() {
    if (!titleLabel_) return;
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
}
