#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Account/DTO/PXMMetaTraderDocumentTypeDTO.h"
#include "ui/graphics/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCashOutZotaFillCodeTVCL;
class PXMDatePickerVW;
class PXMNormalInputVW;
class PXMResponseResult;

namespace ui {
class Button;
}

// The form on which a live-account holder asks for the account's deletion:
// legal name, birthday, identity document type and number, a selfie holding
// the document and a code sent by e-mail. The server reviews the request;
// the session stays open. A success shows the under-review sheet and then
// the stack's root; an answer that a request already waits keeps every
// entry. Nothing typed here is kept once the form has gone, and the selfie
// never reaches the disk's image cache.
class PXMWriteOffInfoVC : public PXMBaseTBVC {
public:
    enum Row : long { kRowName = 0, kRowBirthday = 1, kRowDocumentType = 2, kRowDocumentNumber = 3 };
    // The entry a submission stopped at; none when all are filled.
    enum class Missing { none, name, birthday, documentType, documentNumber, selfie, code };

    static constexpr int64_t kNameLengthLimit = 80;
    static constexpr int64_t kCodeInReview = 551;
    static constexpr const char* kEarliestBirthday = "1910-01-01";
    static constexpr const char* kServerType = "LIVE";

    PXMWriteOffInfoVC() : PXMBaseTBVC(ui::TableViewStyle::grouped) {}

    const std::optional<std::string>& name() const { return name_; }
    const std::optional<std::string>& birth() const { return birth_; }
    const std::optional<std::string>& certificate() const { return certificate_; }
    const std::optional<std::string>& certificateType() const { return certificateType_; }
    const std::optional<std::string>& cardNumber() const { return cardNumber_; }
    const std::optional<std::string>& selfieImageUrl() const { return selfieImageUrl_; }
    const std::optional<std::string>& code() const { return code_; }
    const std::vector<PXMMetaTraderDocumentTypeDTO>& documentTypes() const { return documentTypes_; }
    const std::shared_ptr<ui::Button>& selfieButton() const { return selfieButton_; }
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
    const std::shared_ptr<PXMDatePickerVW>& birthdayPicker() const { return birthdayPicker_; }
    std::shared_ptr<PXMNormalInputVW> inputView(Row row) const;

    Missing firstMissing() const;

    void viewDidLoad() override;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_requestDocumentTypes();
    std::shared_ptr<ui::View> makeHeadView();
    const std::shared_ptr<ui::View>& footView();
    std::shared_ptr<ui::TableViewCell> makeInputCell(long row, const std::string& identifier);
    std::shared_ptr<ui::TableViewCell> codeCell(ui::TableView& tableView, const ui::IndexPath& indexPath);
    void p_showBirthdayPickerView();
    void showDocumentTypeSheet();
    void writeField(Row row, const std::string& text);
    void p_onSelfieButtonAction();
    void showSelfie(const ui::ImagePtr& image);
    void p_onSubmitAction();
    void signalMissing(Missing missing);
    void p_writeOff();
    void onWriteOffAnswer(const PXMResponseResult& result);

    std::optional<std::string> name_;
    std::optional<std::string> birth_;
    std::optional<std::string> certificate_;
    std::optional<std::string> certificateType_;
    std::optional<std::string> cardNumber_;
    std::optional<std::string> selfieImageUrl_;
    std::optional<std::string> code_;
    // The form rows, in order.
    std::vector<long> rows_;
    std::vector<PXMMetaTraderDocumentTypeDTO> documentTypes_;
    std::vector<std::shared_ptr<PXMNormalInputVW>> inputs_ = std::vector<std::shared_ptr<PXMNormalInputVW>>(4);
    std::shared_ptr<PXMCashOutZotaFillCodeTVCL> codeCell_;
    std::shared_ptr<ui::Button> selfieButton_;
    std::shared_ptr<ui::View> headView_;
    std::shared_ptr<ui::View> footView_;
    std::shared_ptr<ui::Button> submitButton_;
    std::shared_ptr<PXMDatePickerVW> birthdayPicker_;
};
