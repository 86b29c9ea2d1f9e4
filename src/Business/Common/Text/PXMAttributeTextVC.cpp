#include "Business/Common/Text/PXMAttributeTextVC.h"

#include "ui/controller/NavigationItem.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/scroll/ScrollView.h"
#include "ui/text/TextLayout.h"
#include "ui/window/Screen.h"

#include <algorithm>

PXMAttributeTextVC::PXMAttributeTextVC(std::string titleText, ui::AttributedString attr)
    : titleText_(std::move(titleText)), attr_(std::move(attr)) {}

void PXMAttributeTextVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    p_setupViews();
}

void PXMAttributeTextVC::p_setupViews() {
    navigationItem()->setTitle(titleText_);

    scrollView_ = std::make_shared<ui::ScrollView>();
    view()->addSubview(scrollView_);
    ui::ConstraintMaker::makeConstraints(*scrollView_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*view());
    });

    // The text is laid out once at the screen's width; the content is the
    // text and its margins, so it scrolls when taller than the screen.
    const ui::Rect screen = ui::Screen::main().bounds();
    const double width = std::min(screen.width(), screen.height());
    const double textWidth = width - 2 * kTextInset;
    const double textHeight = ui::TextLayout(attr_, {textWidth, ui::TextLayout::unlimited}).exactSize().height;
    textLabel_ = std::make_shared<ui::Label>(ui::Rect{kTextInset, kTextInset, textWidth, textHeight});
    textLabel_->setNumberOfLines(0);
    textLabel_->setAttributedText(attr_);
    scrollView_->addSubview(textLabel_);
    scrollView_->setContentSize({width, textHeight + 2 * kTextInset});
}
