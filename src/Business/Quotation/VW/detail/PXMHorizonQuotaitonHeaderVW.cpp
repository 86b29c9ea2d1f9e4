/*
 * Lays out a landscape quote header and fills its texts from the record passed to setSymbolModel.
 * initWithFrame is the way in: the constructor takes a Key whose type is private, and setupView
 * has to run on an object already owned by a shared_ptr. setSymbolModel and handleTapAt use views
 * that setupView makes, so neither may come before it. Touches arrive through one recognizer on
 * the whole header, and handleTapAt sorts them by horizontal position.
 */
#include "Business/Quotation/VW/detail/PXMHorizonQuotaitonHeaderVW.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kCodeLeft = 10;
constexpr double kMarkGap = 5;
constexpr double kBoxesLeft = 120;
constexpr double kBoxesRight = 50;
constexpr double kBoxHeight = 35;
constexpr double kLineHeightShare = 0.8;

}  // namespace

std::shared_ptr<PXMHorizonQuotaitonHeaderVW> PXMHorizonQuotaitonHeaderVW::initWithFrame(const ui::Rect& frame) {
    // The object is made first because setupView calls shared_from_this, which throws inside a
    // constructor, where no shared_ptr owns the object yet.
    auto header = std::make_shared<PXMHorizonQuotaitonHeaderVW>(Key{}, frame);
    header->setupView();
    return header;
}

void PXMHorizonQuotaitonHeaderVW::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    codeLabael_ = createACustomStyleLabelWithText("", ui::Font::system(15, ui::FontWeight::medium), theme.mainColor,
                                                  ui::TextAlignment::left);
    nameLabel_ = createACustomStyleLabelWithText("", ui::Font::system(12, ui::FontWeight::medium), theme.mainColor,
                                                 ui::TextAlignment::left);
    angleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_region_triangle"));
    const auto box = [&](const char* key, ui::FontWeight weight, const ui::Color& valueColor) {
        return PXMTTitleValueVW::initWithDirection(PXMTitleValueDirectionVertical, BundleEx::localized(key),
                                                   ui::Font::system(12, weight), theme.titleColor,
                                                   ui::TextAlignment::center, "", ui::Font::system(12, weight),
                                                   valueColor, ui::TextAlignment::center);
    };
    upView_ = box("Deal_Buy", ui::FontWeight::medium, theme.increasePriceColor);
    downView_ = box("Deal_Sell", ui::FontWeight::regular, theme.decreasePriceColor);
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{codeLabael_, nameLabel_, angleImageView_,
                                                                             upView_, downView_, line}) {
        addSubview(part);
    }
    // The code ends 1 point above the header's middle and the name starts 2 points below it,
    // whatever the height. At height 44 that is y 21 and y 24.
    ui::ConstraintMaker::makeConstraints(*codeLabael_, [&](ui::ConstraintMaker& make) {
        make.bottom().equalTo(ui::centerYAnchor(*this)).offset(-1);
        make.left().equalTo(*this).offset(kCodeLeft);
    });
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::leftAnchor(*codeLabael_));
        make.top().equalTo(ui::centerYAnchor(*this)).offset(2);
    });
    ui::ConstraintMaker::makeConstraints(*angleImageView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*codeLabael_)).offset(kMarkGap);
        make.centerY().equalTo(ui::centerYAnchor(*codeLabael_));
    });
    ui::ConstraintMaker::makeConstraints(*upView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kBoxesLeft);
        make.centerY().equalTo(*this);
        make.height().equalTo(kBoxHeight);
    });
    // Neither box has a width given as a number: equal widths between fixed margins settle both.
    // In a header 400 wide, 400 - 120 - 50 leaves 230, so each box gets 115 and this one begins at
    // x 235.
    ui::ConstraintMaker::makeConstraints(*downView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*upView_));
        make.right().equalTo(*this).offset(-kBoxesRight);
        make.width().equalTo(ui::widthAnchor(*upView_));
        make.centerY().equalTo(*this);
        make.height().equalTo(kBoxHeight);
    });
    ui::ConstraintMaker::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*upView_));
        make.centerY().equalTo(*this);
        make.width().equalTo(1);
        make.height().equalTo(ui::heightAnchor(*this)).multipliedBy(kLineHeightShare);
    });
    // The callback refers to the header weakly, so the recognizer attached to it doesn't keep it
    // alive.
    auto tap = std::make_shared<ui::TapGestureRecognizer>(
        core::weakCallback(this, [](PXMHorizonQuotaitonHeaderVW& self, ui::GestureRecognizer& recognizer) {
            self.handleTapAt(recognizer.locationInView(&self));
        }));
    ui::ViewGestureRecognizers::add(shared_from_this(), tap);
}

void PXMHorizonQuotaitonHeaderVW::handleTapAt(ui::Point point) {
    // The limit is the box's current frame, in the same coordinates as the point. With the box at
    // x 120, a tap at 119 counts and one at 120 doesn't. Calling an empty std::function would
    // throw, hence the second test.
    if (point.x < upView_->frame().minX() && onSymbolTapBlock) onSymbolTapBlock();
}

void PXMHorizonQuotaitonHeaderVW::setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbol) {
    // A null record is kept, so symbolModel() returns null, while the labels hold on to their
    // present texts.
    symbolModel_ = std::move(symbol);
    if (!symbolModel_) return;
    // A missing field is written as empty text, which clears what the previous record left there.
    codeLabael_->setText(symbolModel_->symbolCode.value_or(""));
    nameLabel_->setText(symbolModel_->desc.value_or(""));
    upView_->valueLabel()->setText(symbolModel_->bid.value_or(""));
    downView_->valueLabel()->setText(symbolModel_->ask.value_or(""));
}
