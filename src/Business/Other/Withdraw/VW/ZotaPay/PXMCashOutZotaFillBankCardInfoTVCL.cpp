#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaFillBankCardInfoTVCL.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaTextFieldVW.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kZotaInfoEdge = 8;
constexpr double kZotaInfoTipInset = 15;
constexpr double kZotaInfoTipGap = 4;
constexpr double kZotaInfoBottomPriority = 900;
constexpr uint32_t kZotaInfoTipRgb = 0xBBBBBB;

void zotaInfoFill(const std::shared_ptr<PXMCashOutZotaTextFieldVW>& input, const std::optional<std::string>& value) {
    if (input) input->setFieldText(value.value_or(""));
}

}  // namespace

std::shared_ptr<PXMCashOutZotaTextFieldVW> PXMCashOutZotaFillBankCardInfoTVCL::addInput(const char* titleKey,
                                                                                       const char* placeholderKey) {
    auto input = PXMCashOutZotaTextFieldVW::viewWithTitle(BundleEx::localized(titleKey),
                                                          BundleEx::localized(placeholderKey), std::string());
    pxm_addChildView(*contentView(), input);
    return input;
}

void PXMCashOutZotaFillBankCardInfoTVCL::pxm_initUI() {
    const bool japan = PXMRunInfo::isJP();
    const bool india = PXMRunInfo::isIN();
    nameView_ = addInput("Open_Data_RealName", "Open_Real_Name_PlaceHolder");
    const auto& user = PXMUserManager::sharedManager().user();
    nameView_->setFieldText(user && user->name ? *user->name : std::string());
    nameView_->disabled();
    descriptionLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Withdrawal_Add_Bank_Card_Name_Tip"),
                                                        ui::Font::system(11), ui::Color::fromRgbValue(kZotaInfoTipRgb),
                                                        ui::TextAlignment::left);
    descriptionLabel_->setNumberOfLines(0);
    descriptionLabel_->setPreferredMaxLayoutWidth(nameView_->frame().width() - 2 * kZotaInfoTipInset);
    pxm_addChildView(*contentView(), descriptionLabel_);

    if (japan) {
        jpKanakataView_ = addInput("Withdrawal_Zota_Katakana", "Withdrawal_Zota_Katakana_Placeholder");
        jpBankAccountTypeView_ = addInput("Withdrawal_Bank_Account_Type_Title", "Withdrawal_Bank_Account_Type_Desc");
    }
    bankView_ = addInput("WithDraw_Auth_Basic_BankName", "WithDraw_Audit_BankSelect_AlertTitle");
    if (japan) jpBranchView_ = addInput("WithDraw_Auth_Basic_BranchName", "Withdrawal_Branch_Name_Desc");
    bankAccountNumberView_ = addInput("WithDraw_Bank_Card_Number", "Withdrawal_Add_Bank_Card_Fill_CardNumber");
    if (india) inIFSCCodeView_ = addInput("WithDraw_Auth_Basic_IFSCCode", "Withdrawal_IFSC_Code_Desc");

    for (const auto& input : {jpKanakataView_, jpBankAccountTypeView_, bankView_, jpBranchView_,
                              bankAccountNumberView_, inIFSCCodeView_}) {
        if (input) stackedInputs_.push_back(input);
    }
    layoutChain();
}

void PXMCashOutZotaFillBankCardInfoTVCL::layoutChain() {
    ui::View& content = *contentView();
    const ui::Size size = nameView_->frame().size;
    const auto sized = [size](ui::ConstraintMaker& make) {
        make.width().equalTo(size.width);
        make.height().equalTo(size.height);
    };
    pxm_createMasonries(*nameView_, [&content, &sized](ui::ConstraintMaker& make) {
        make.left().equalTo(content);
        make.top().equalTo(content).offset(kZotaInfoEdge);
        sized(make);
    });
    pxm_createMasonries(*descriptionLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameView_).offset(kZotaInfoTipInset);
        make.right().equalTo(*nameView_).offset(-kZotaInfoTipInset);
        make.top().equalTo(ui::bottomAnchor(*nameView_));
    });
    ui::View* above = descriptionLabel_.get();
    double gap = kZotaInfoTipGap;
    for (const auto& input : stackedInputs_) {
        pxm_createMasonries(*input, [this, above, gap, &sized](ui::ConstraintMaker& make) {
            make.left().equalTo(*nameView_);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(gap);
            sized(make);
        });
        above = input.get();
        gap = 0;
    }
    pxm_createMasonries(*stackedInputs_.back(), [&content](ui::ConstraintMaker& make) {
        make.bottom().equalTo(content).offset(-kZotaInfoEdge).priority(kZotaInfoBottomPriority);
    });
}

void PXMCashOutZotaFillBankCardInfoTVCL::setInfoModel(std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel) {
    infoModel_ = std::move(infoModel);
    if (!infoModel_) return;
    zotaInfoFill(bankView_, infoModel_->bankName);
    zotaInfoFill(bankAccountNumberView_, infoModel_->bankAccountNumber);
    zotaInfoFill(jpBankAccountTypeView_, infoModel_->bankAccountTypeDesc);
    zotaInfoFill(jpBranchView_, infoModel_->bankBranch);
    zotaInfoFill(jpKanakataView_, infoModel_->nameInKatakana);
    zotaInfoFill(inIFSCCodeView_, infoModel_->bankRoutingNumber);
}
