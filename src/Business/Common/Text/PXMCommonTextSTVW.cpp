#include "Business/Common/Text/PXMCommonTextSTVW.h"

#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+LSCore.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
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

namespace {

constexpr double kSheetTextBelowTitle = 20;
constexpr double kSheetButtonBelowText = 30;
constexpr double kTextSheetCornerRadius = 16;
constexpr double kTextSheetButtonCornerRadius = 4;
const ui::Color kButtonBackground = ui::Color::fromRgbValue(0xF8F8F8);

double textWidth() { return ui::Screen::main().shorterSide() - 2 * PXMCommonTextSTVW::kSideInset; }

}  // namespace

std::shared_ptr<PXMCommonTextSTVW> PXMCommonTextSTVW::viewWithTitle(std::string title,
                                                                    std::optional<std::string> content) {
    return viewWithTitle(std::move(title), std::move(content), std::nullopt, nullptr);
}

std::shared_ptr<PXMCommonTextSTVW> PXMCommonTextSTVW::viewWithTitle(std::string title,
                                                                    std::optional<std::string> content,
                                                                    std::optional<std::string> buttonTitle,
                                                                    Block block) {
    return create<PXMCommonTextSTVW>(std::move(title), std::move(content), std::move(buttonTitle), std::move(block));
}

double PXMCommonTextSTVW::measuredContentHeight(const std::string& content) {
    return boundingRectWithfont(content, ui::Font::system(14), {textWidth(), ui::TextLayout::unlimited}).height + 1;
}

PXMCommonTextSTVW::PXMCommonTextSTVW(std::string title, std::optional<std::string> content,
                                     std::optional<std::string> buttonTitle, Block block)
    : title_(std::move(title)),
      content_(content.value_or(std::string())),
      buttonTitle_(buttonTitle ? std::move(*buttonTitle) : BundleEx::mainBundle().localizedStringForKey("Btn_IKnow")),
      block_(std::move(block)) {}

void PXMCommonTextSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMCommonTextSTVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);

    titleLabel_ = createACustomStyleLabelWithText(title_, ui::Font::system(18, ui::FontWeight::semibold),
                                                  theme.titleColor, ui::TextAlignment::left);
    addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*this).offset(kSideInset);
        make.right().equalTo(*this).offset(-kSideInset);
    });

    contentLabel_ = createACustomStyleLabelWithText(content_, ui::Font::system(14), theme.subtitleColor,
                                                    ui::TextAlignment::left);
    contentLabel_->setNumberOfLines(0);
    p_setupButton();

    const double measured = measuredContentHeight(content_);
    const double tallest = ui::Screen::main().longerSide() * 0.5;
    if (measured > tallest) {
        contentLabel_->setFrame({0, 0, textWidth(), measured});
        tableView_ = std::make_shared<ui::TableView>();
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
        tableView_->setTableHeaderView(contentLabel_);
        addSubview(tableView_);
        ui::ConstraintMaker::makeConstraints(*tableView_, [this, tallest](ui::ConstraintMaker& make) {
            make.left().right().equalTo(*titleLabel_);
            make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kSheetTextBelowTitle);
            make.height().equalTo(tallest);
        });
        placeButtonBelow(*tableView_);
    } else {
        contentLabel_->setPreferredMaxLayoutWidth(textWidth());
        addSubview(contentLabel_);
        ui::ConstraintMaker::makeConstraints(*contentLabel_, [this](ui::ConstraintMaker& make) {
            make.left().right().equalTo(*titleLabel_);
            make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kSheetTextBelowTitle);
        });
        placeButtonBelow(*contentLabel_);
    }

    // Rounded once the sheet has its height, after this pass of the main loop.
    core::dispatchMain(core::weakCallback(this, [](PXMCommonTextSTVW& self) {
        zt_addRoundedCorners(self, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                             {kTextSheetCornerRadius, kTextSheetCornerRadius}, self.bounds());
    }));
}

void PXMCommonTextSTVW::p_setupButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    button_ = std::make_shared<ui::Button>();
    button_->setTitle(buttonTitle_, ui::ControlState::normal);
    button_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    button_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    button_->setBackgroundColor(kButtonBackground);
    button_->layer()->setCornerRadius(kTextSheetButtonCornerRadius);
    button_->setClipsToBounds(true);
    const auto weakSelf = core::weakSelf(this);
    handleButtonSingleTapEvent(*button_, ui::ControlEvents::touchUpInside, [weakSelf](ui::Button&) {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->doDismissAlertAndSheetView([block = self->block_] {
            if (block) block();
        });
    });
    addSubview(button_);
}

void PXMCommonTextSTVW::placeButtonBelow(ui::View& above) {
    const double bottom = kButtonBottom + PXMSystemProfile::iPhoneXOffBottomPadding();
    ui::ConstraintMaker::makeConstraints(*button_, [this, &above, bottom](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.height().equalTo(kButtonHeight);
        make.top().equalTo(ui::bottomAnchor(above)).offset(kSheetButtonBelowText);
        make.bottom().equalTo(*this).offset(-bottom);
    });
}
