/*
 * Builds the edit row and keeps its star in step with the record's unwatch flag, which runs the
 * opposite way: a selected star goes with a flag of false. setModel reads the flag into the star;
 * a tap goes through toggleMark, which flips the star and writes the flag back to the shared
 * record. pxm_initUI has to run before either, since both use the controls it creates.
 */
#include "Business/Quotation/VW/watchList/PXMWatchListEditTVCL.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO+WatchList.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

void PXMWatchListEditTVCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    deleteB_ = std::make_shared<ui::Button>();
    deleteB_->setImage(ui::Image::named("icon_add_star"), ui::ControlState::normal);
    deleteB_->setImage(ui::Image::named("icon_minus_star"), ui::ControlState::selected);
    // The cell owns the button, so the handler refers to the cell weakly; a strong reference would
    // tie the two in a cycle and keep both alive.
    handleButtonSingleTapEvent(*deleteB_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMWatchListEditTVCL& cell, ui::Button&) {
                                   cell.toggleMark();
                               }));
    nameLabel_ = createACustomStyleLabelWithText("", ui::Font::system(16, ui::FontWeight::medium), theme.titleColor,
                                                 ui::TextAlignment::left);
    descLabel_ =
        createACustomStyleLabelWithText("", ui::Font::system(12), theme.subtitleColor, ui::TextAlignment::left);
    sortImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_sort"));
    // The parts must be in the content view before the constraints below are made, because those
    // tie them to it and to one another.
    for (const auto& part :
         std::initializer_list<std::shared_ptr<ui::View>>{deleteB_, nameLabel_, descLabel_, sortImageV_}) {
        pxm_addChildView(*contentView(), part);
    }

    ui::View& content = *contentView();
    ui::ConstraintMaker::makeConstraints(*deleteB_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{20, 20});
        make.left().equalTo(content).offset(rowScaled(15));
        make.centerY().equalTo(content);
    });
    ui::ConstraintMaker::makeConstraints(*sortImageV_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{20, 11});
        make.centerY().equalTo(content);
        make.right().equalTo(content).offset(-rowScaled(15));
    });
    // The name runs from a scaled 5 below the top edge to the vertical centre, and the description
    // starts 2 below that.
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*deleteB_)).offset(18);
        make.top().equalTo(content).offset(rowScaled(5));
        make.bottom().equalTo(ui::centerYAnchor(content));
        // An upper bound, not a fixed edge: a short name keeps its own width, and a long one stops
        // a scaled 15 before the handle.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*sortImageV_)).offset(-rowScaled(15));
    });
    ui::ConstraintMaker::makeConstraints(*descLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*nameLabel_));
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(2);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*sortImageV_)).offset(-rowScaled(15));
    });
}

void PXMWatchListEditTVCL::setModel(std::shared_ptr<PXMSymbolDTO> model) {
    model_ = std::move(model);
    // The previous record has already been let go here, so model() returns null even though the
    // row still shows that record's texts.
    if (!model_) return;
    // A missing code or description becomes empty text, which also wipes what a reused row showed
    // before.
    nameLabel_->setText(model_->symbolCode.value_or(""));
    descLabel_->setText(model_->desc.value_or(""));
    deleteB_->setSelected(!u_unWatchFlag(*model_));
}

void PXMWatchListEditTVCL::toggleMark() {
    deleteB_->setSelected(!deleteB_->isSelected());
    // The star has already flipped when the flag is taken from it: a tap on a selected star leaves
    // it unselected, so the flag becomes true and the symbol is marked for removal.
    setU_unWatchFlag(model_, !deleteB_->isSelected());
}
