#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Account/DTO/PXMMetaTraderDocumentTypeDTO.h"
#include "Info/PXMRegionDTO.h"
#include "ui/graphics/Image.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class DatePickerView;
}  // namespace ui
class PXMDispatchGroup;
class PXMNormalInputVW;

// The identity-verification form: full name, date of birth, document type
// and number, region, and the document photos the region asks for (front
// and back always; proof of address and a selfie with the document when
// the region's page information says so). It loads the regions (the
// user's own preselected, else the first) and the document types, then the
// chosen region's page information: the minimum age, which the birthday
// must reach on its full date, and the extra photo slots. Each photo is
// uploaded as it is picked. A complete form opens the confirmation page,
// whose button sends the submission from here: accepted, the service
// reloads, the stack returns to its root and the submitted pop-up follows;
// a number already bound returns to this form with everything kept.
//
// Identity data lives on this screen only: nothing is stored, cached or
// logged, and the photos are held in memory by their slots.
class PXMOpenRealNameFillVC : public PXMBaseTBVC {
public:
    // Row codes: section 0 holds the name, section 1 the others.
    enum Row : int { kRowName = 0, kRowBirthday = 1, kRowDocumentType = 2, kRowDocumentNumber = 3, kRowRegion = 4 };
    // The photo slots.
    enum Slot : int { kSlotFront = 0, kSlotBack = 1, kSlotAddress = 2, kSlotSelfie = 3 };
    // Why a submission was not opened: the view that shook.
    enum class Missing { none, name, birthday, documentNumber, documentType, region, front, back, address, selfie };

    static constexpr int32_t kDefaultAgeLimit = 18;
    static constexpr int64_t kNameLengthLimit = 80;
    static constexpr int64_t kCodeDocumentBound = 612;
    static constexpr int64_t kSuccessAlertDelayMs = 500;
    static constexpr double kSlotHeight = 173;
    static constexpr const char* kEarliestBirthday = "1910-01-01";

    PXMOpenRealNameFillVC();

    // The minimum age; a birthday that no longer reaches it is cleared.
    int32_t ageLimit() const { return ageLimit_; }
    void setAgeLimit(int32_t limit);
    // Stores the regions and chooses the user's own, else the first.
    void setRegions(std::optional<std::vector<PXMRegionDTO>> regions);
    // The minimum age of a page information's "adultAge": a whole number,
    // or a text of one; none for anything else.
    static std::optional<int32_t> adultAgeOf(const nlohmann::ordered_json& pageInfo);
    // A page information's flag: true, or the number 1.
    static bool flagOf(const nlohmann::ordered_json& pageInfo, const char* key);

    const std::optional<std::string>& name() const { return name_; }
    const std::optional<std::string>& documentId() const { return documentId_; }
    const std::optional<std::string>& certType() const { return certType_; }
    const std::optional<std::string>& certString() const { return certString_; }
    const std::optional<std::string>& countryString() const { return countryString_; }
    const std::optional<std::string>& countryCode() const { return countryCode_; }
    const std::optional<std::string>& birthString() const { return birthString_; }
    const std::optional<std::vector<PXMRegionDTO>>& regions() const { return regions_; }
    const std::optional<PXMRegionDTO>& region() const { return region_; }
    const std::vector<PXMMetaTraderDocumentTypeDTO>& documentTypes() const { return documentTypes_; }
    bool needAddress() const { return needAddress_; }
    bool needSelfie() const { return needSelfie_; }
    const std::optional<std::string>& imageUrl(Slot slot) const { return slots_[slot].url; }

    // The input of a row once its cell was built; nullptr before.
    std::shared_ptr<PXMNormalInputVW> inputView(Row row) const;
    // The slot's button, built on first use and kept.
    const std::shared_ptr<ui::Button>& slotButton(Slot slot);
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
    // The photo area, built when there is none.
    const std::shared_ptr<ui::View>& footView();
    const std::shared_ptr<ui::DatePickerView>& birthdayPicker() const { return birthdayPicker_; }

    // The uploaded photos' addresses in the order sent: front, back, then
    // address and selfie when the region asks for them, joined by ",".
    std::string photos() const;
    // The first missing field or photo, in the order they are checked.
    Missing firstMissing() const;

    void p_request();
    void p_requestRegion(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_requestDocumentTypes(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_handleRegion(const PXMRegionDTO& region);
    void p_requestPageInfo();
    void handleAddressAndSelfie();
    void p_showBirthdayPickerView();
    // Picks and uploads a photo for the slot.
    void p_onSlotAction(Slot slot);
    void p_onRealInterpreationAction();
    // Checks and, when complete, opens the confirmation page.
    void p_onSubmitAction();
    void p_submitRequest();
    void p_showQuitAlert();
    // Applies a picked birthday.
    void setBirthday(const std::string& text);

    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }
    bool pxm_isTitleInLeft() const override { return true; }
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    struct PhotoSlot {
        std::shared_ptr<ui::Button> button;
        std::optional<std::string> url;
    };

    void p_setupViews();
    std::shared_ptr<ui::View> makeHeadView();
    std::shared_ptr<ui::TableViewCell> makeCell(int code, const std::string& identifier);
    void fitTableHeaderAndFooter();
    void showRegionSheet();
    void showDocumentTypeSheet();
    void pageInfoAnswered(const nlohmann::ordered_json& pageInfo);
    void submitAnswered(int64_t code, const std::optional<std::string>& message);
    void slotPicked(Slot slot);
    void slotUploaded(Slot slot, const ui::ImagePtr& image, const std::optional<std::string>& url,
                      const std::optional<std::string>& message);
    std::shared_ptr<ui::View> missingView(Missing missing);
    void showRegionText();
    void writeField(Row row, const std::string& text);
    std::shared_ptr<PXMOpenRealNameFillVC> self();

    std::shared_ptr<ui::View> headView_;
    std::shared_ptr<ui::View> footView_;
    PhotoSlot slots_[4];
    std::shared_ptr<ui::Button> submitButton_;
    std::optional<std::string> name_;
    std::optional<std::string> documentId_;
    std::optional<std::string> certType_;
    std::optional<std::string> certString_;
    std::optional<std::string> countryString_;
    std::optional<std::string> countryCode_;
    std::optional<std::string> birthString_;
    std::map<int, std::shared_ptr<PXMNormalInputVW>> inputs_;
    std::map<std::string, std::shared_ptr<ui::TableViewCell>> cells_;
    std::optional<std::vector<PXMRegionDTO>> regions_;
    std::optional<PXMRegionDTO> region_;
    int32_t ageLimit_ = kDefaultAgeLimit;
    bool needAddress_ = false;
    bool needSelfie_ = false;
    std::vector<PXMMetaTraderDocumentTypeDTO> documentTypes_;
    std::shared_ptr<ui::DatePickerView> birthdayPicker_;
};
