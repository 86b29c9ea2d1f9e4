/*
 * Lays out an alert row with two text lines on the left and a scaled-down switch on the right, all
 * tied to the cell's content view. pxm_initUI() must have run before setModel(), which writes
 * straight to the labels and the switch. A flip travels only outwards through switchChangedBlock_;
 * the stored record is left alone here.
 */
#include "Business/Quotation/VW/warning/PXMMarketWarningTVCL.h"

#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kRowSide = 15;
constexpr double kRowTitleTop = 10;
constexpr double kRowDescGap = 4;
constexpr double kRowTitleFont = 13;
constexpr double kRowDescFont = 12;

}  // namespace

void PXMMarketWarningTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(kRowTitleFont, ui::FontWeight::medium),
                                              theme.titleColor, ui::TextAlignment::left);
    content.addSubview(titleL_);
    descL_ = createACustomStyleLabelWithText("", ui::Font::system(kRowDescFont), theme.subtitleColor,
                                             ui::TextAlignment::left);
    content.addSubview(descL_);
    switchView_ = std::make_shared<ui::Switch>();
    switchView_->sizeToFit();
    // Taken before the transform, because the offset below needs the natural width.
    const double unscaledWidth = switchView_->frame().width();
    switchView_->setTransform(ui::AffineTransform::makeScale(kSwitchScale, kSwitchScale));
    switchView_->setOnTintColor(theme.mainColor);
    content.addSubview(switchView_);
    // Layout works with the unscaled box. At a width of 50, 0.2 * 50 = 10 is empty on each side,
    // so the offset is 10 - 15 = -5 and the drawn edge ends 15 from the row's edge.
    const double rightOffset = (1 - kSwitchScale) / 2 * unscaledWidth - kRowSide;
    ui::ConstraintMaker::makeConstraints(*switchView_, [&content, rightOffset](ui::ConstraintMaker& make) {
        make.centerY().equalTo(content);
        make.right().equalTo(content).offset(rightOffset);
    });
    ui::ConstraintMaker::makeConstraints(*titleL_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kRowSide);
        make.top().equalTo(content).offset(kRowTitleTop);
        // An upper limit only: short text keeps its own width, and long text stops 15 before the
        // switch's unscaled box.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*switchView_)).offset(-kRowSide);
    });
    ui::ConstraintMaker::makeConstraints(*descL_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kRowSide);
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(kRowDescGap);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*switchView_)).offset(-kRowSide);
    });
    switchView_->addTarget(core::weakCallback(this,
                                              [](PXMMarketWarningTVCL& self, ui::Control&) {
                                                  // A row that was never given an alert has nothing to
                                                  // report, so its flips are dropped.
                                                  if (self.switchChangedBlock_ && self.model_) {
                                                      self.switchChangedBlock_(self.model_);
                                                  }
                                              }),
                           ui::ControlEvents::valueChanged);
}

void PXMMarketWarningTVCL::setModel(std::shared_ptr<PXMMarketWarningDTO> model) {
    // Returns before storing, so model_ and the labels keep the previous alert together and a
    // later flip still reports the one on show.
    if (!model) return;
    model_ = std::move(model);
    titleL_->setText(model_->u_description());
    descL_->setText(model_->u_remindDescription());
    // Puts the switch back to the record's state, so setting the same alert again undoes a flip
    // that the owner did not write to it.
    switchView_->setOn(model_->switchFlag);
}
