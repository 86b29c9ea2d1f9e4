#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"

#include "Business/Common/EmailTip/PXMEmailTipVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "core/RunLoop.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr int64_t kBringToFrontDelayMs = 250;

}  // namespace

void PXMEmailTextFieldVW::setupViews() {
    PXMTextFieldVW::setupViews();
    field()->setKeyboardType(ui::KeyboardType::emailAddress);
    emailTipView_ = PXMEmailTipVW::init();
    emailTipView_->setHidden(true);
    const std::weak_ptr<PXMEmailTextFieldVW> weakSelf = weakAs<PXMEmailTextFieldVW>();
    emailTipView_->block = [weakSelf](const std::string& address) {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->setText(address);
        self->rememberIfLogin(address);
        if (self->valueChangedBlock) self->valueChangedBlock(address);
    };
}

void PXMEmailTextFieldVW::didMoveToSuperview() {
    PXMTextFieldVW::didMoveToSuperview();
    const auto parent = superview();
    if (!parent) {
        emailTipView_->removeFromSuperview();
        return;
    }
    parent->addSubview(emailTipView_);
    const ui::Size size = emailTipView_->frame().size;
    ui::ConstraintMaker::remakeConstraints(*emailTipView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*this)).offset(kTipTopGap);
        make.size().equalTo(size);
    });
    const std::weak_ptr<ui::View> weakParent = parent;
    const std::weak_ptr<ui::View> weakTip = emailTipView_;
    core::dispatchAfter(kBringToFrontDelayMs, [weakParent, weakTip] {
        const auto holder = weakParent.lock();
        const auto tip = weakTip.lock();
        if (holder && tip && tip->superview() == holder) holder->bringSubviewToFront(tip.get());
    });
}

void PXMEmailTextFieldVW::editChanged(ui::TextField& textField) {
    emailTipView_->setText(textField.text());
    rememberIfLogin(textField.text());
    PXMTextFieldVW::editChanged(textField);
}

void PXMEmailTextFieldVW::setIsLogin(bool isLogin) {
    if (isLogin == isLogin_) return;
    isLogin_ = isLogin;
    if (isLogin) setText(PXMUserManager::sharedManager().loginEmail());
}

void PXMEmailTextFieldVW::rememberIfLogin(const std::string& text) {
    if (isLogin_) PXMUserManager::sharedManager().setLoginEmail(text);
}

bool PXMEmailTextFieldVW::shouldEndEditing(ui::TextField& textField) {
    emailTipView_->setHidden(true);
    return PXMTextFieldVW::shouldEndEditing(textField);
}
