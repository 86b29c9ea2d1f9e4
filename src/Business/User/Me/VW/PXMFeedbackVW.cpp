/*
 * Lays out a feedback form with fixed frames and carries a submission from the confirm button
 * through the picture uploads to the final request. images_ is the one source for the slots:
 * picking and deleting change it and then reload the collection. A submission passes through
 * p_confirmAction, uploadAll, uploadsFinished and send, and submitting_ stays set until a failed
 * upload or the server's reply ends it. Callbacks hold the form weakly, so once it is gone they do
 * nothing.
 */
#include "Business/User/Me/VW/PXMFeedbackVW.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Me/VW/PXMFeedbackImagCL.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "Util/Utf16.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/controls/TextView.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

constexpr double kFeedbackSide = 15;
// Leaves the success indicator on screen for half a second before the page closes.
constexpr int64_t kFeedbackCloseDelayMs = 500;
// Keep this a valid hex colour: p_setupViews dereferences the parsed result directly.
constexpr const char* kFeedbackNoticeHex = "E39700";

ui::ParagraphStyle feedbackParagraphStyle() {
    ui::ParagraphStyle style;
    style.lineSpacing = 5;
    style.alignment = ui::TextAlignment::justified;
    return style;
}

// Makes a new view on each call, since a view has only one parent and the contact field needs a
// blank on its left and another on its right.
std::shared_ptr<ui::View> feedbackBlank() { return std::make_shared<ui::View>(ui::Rect{0, 0, 15, 36}); }

// The slot numbers a person counts (1 to 3), joined for the message.
std::string feedbackSlotNumbers(const std::vector<std::size_t>& failed) {
    // Slots count from zero in the code and from one for the reader: {0, 2} becomes "1, 3".
    std::string numbers;
    for (const std::size_t slot : failed) {
        if (!numbers.empty()) numbers += ", ";
        numbers += std::to_string(slot + 1);
    }
    return numbers;
}

}  // namespace

// The delegates are given the form's shared pointer, which does not exist yet inside a
// constructor, so a form made without this method has no views and no delegates. p_setupViews must
// come first because it creates the collection and the text view.
std::shared_ptr<PXMFeedbackVW> PXMFeedbackVW::create() {
    auto form = std::make_shared<PXMFeedbackVW>();
    form->p_setupViews();
    form->collection_->setDataSource(form);
    form->collection_->setDelegate(form);
    form->textView_->setDelegate(form);
    return form;
}

Json PXMFeedbackVW::feedbackParameters(const std::string& content, const std::string& contact,
                                       const std::vector<std::string>& addresses) {
    Json parameters{{"content", content}};
    if (!contact.empty()) parameters["contact"] = contact;
    std::string joined;
    // The comma depends on whether anything has been joined yet. uploadAll passes on no empty
    // address, so each entry puts text between the commas.
    for (const std::string& address : addresses) joined += (joined.empty() ? "" : ",") + address;
    if (!joined.empty()) parameters["img"] = joined;
    return parameters;
}

std::shared_ptr<ui::Label> PXMFeedbackVW::sectionTitle(const char* key, double top) {
    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized(key));
    label->setFont(ui::Font::system(14, ui::FontWeight::medium));
    label->setTextColor(PXMThemeManager::sharedManager().titleColor);
    // Measures the text for its width; the next line keeps that width and fixes the height at 20.
    // The width matters because hint starts right after the title.
    label->sizeToFit();
    label->setFrame(ui::Rect{kFeedbackSide, top, label->frame().width(), 20});
    addSubview(label);
    return label;
}

std::shared_ptr<ui::Label> PXMFeedbackVW::hint(const char* key, const ui::Label& title) {
    auto label = std::make_shared<ui::Label>();
    label->setText(BundleEx::localized(key));
    label->setFont(ui::Font::system(13));
    label->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
    // The hint fills what is left of the title's line. With a title ending at 75 on a width of 375
    // it starts at 87 and is 375 - 87 - 15 = 273 wide; its 20 points of height are centred on the
    // title.
    const double left = title.frame().maxX() + 12;
    label->setFrame(ui::Rect{left, title.frame().midY() - 10, zt_shorterSide() - left - kFeedbackSide, 20});
    addSubview(label);
    return label;
}

// Each frame starts from the bottom edge of the one before, so the order of the blocks is the
// order on screen. On a width of 375 the description ends at 155, the slots at 329.5, the contact
// field at 426, and the notice starts at 441. With a notice of height h the button ends at 515 +
// h, which fits kHeight (620) up to h = 105; added content needs a larger kHeight.
void PXMFeedbackVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    const double inner = width - 2 * kFeedbackSide;
    setFrame(ui::Rect{0, 0, width, kHeight});
    setBackgroundColor(theme.backgroundColor);

    const auto description = sectionTitle("FeedBack_Problem_Description", 18);
    textView_ = std::make_shared<ui::TextView>(ui::Rect{kFeedbackSide, description->frame().maxY() + 12, inner, 105});
    textView_->setFont(ui::Font::system(13));
    textView_->setTextColor(theme.titleColor);
    textView_->setBackgroundColor(theme.darkBackgroundColor);
    textView_->layer()->setCornerRadius(3);
    textView_->setTextContainerInset(ui::EdgeInsets{12, 10, 12, 10});
    textView_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("FeedBack_Problem_Placeholder"),
        {.font = ui::Font::system(13), .foregroundColor = theme.subtitleColor, .paragraphStyle = feedbackParagraphStyle()}));
    addSubview(textView_);

    const auto upload = sectionTitle("FeedBack_Upload_Image", textView_->frame().maxY() + 30);
    hint("FeedBack_Image_Tip", *upload);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setItemSize(PXMFeedbackImagCL::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    const double slot = PXMFeedbackImagCL::collectionViewCellItemSize().height;
    // As tall as one item, which gives a single row of slots. The gap of 4.5 and the cell's own
    // inset of 7.5 together put the pictures 12 below the title, the same distance as the text
    // fields.
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{0, upload->frame().maxY() + 4.5, width, slot}, layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    // With the cell's inset of 7.5 the first picture starts at 15, in line with kFeedbackSide. On
    // a width of 375 the three slots and both insets fill it exactly: 3 * 120 + 15.
    collection_->setContentInset(ui::EdgeInsets{0, 7.5, 0, 7.5});
    PXMBaseCVCL::registerCellClass<PXMFeedbackImagCL>(*collection_);
    addSubview(collection_);

    const auto contact = sectionTitle("FeedBack_Contact", collection_->frame().maxY() + 22.5);
    hint("FeedBack_Contact_Tip", *contact);
    contactTextField_ = std::make_shared<ui::TextField>(ui::Rect{kFeedbackSide, contact->frame().maxY() + 12, inner, 42});
    contactTextField_->setFont(ui::Font::system(13));
    contactTextField_->setTextColor(theme.titleColor);
    contactTextField_->setBackgroundColor(theme.darkBackgroundColor);
    contactTextField_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("FeedBack_Contact_Tip"), {.font = ui::Font::system(13), .foregroundColor = theme.subtitleColor}));
    contactTextField_->setLeftView(feedbackBlank());
    contactTextField_->setLeftViewMode(ui::TextField::ViewMode::always);
    contactTextField_->setRightView(feedbackBlank());
    contactTextField_->setRightViewMode(ui::TextField::ViewMode::always);
    addSubview(contactTextField_);

    auto notice = std::make_shared<ui::Label>();
    notice->setNumberOfLines(0);
    notice->setAttributedText(ui::AttributedString(
        CommonKit::removeImportantTagIn(BundleEx::localized("FeedBack_Adopt_Tip")),
        {.font = ui::Font::system(12), .foregroundColor = *ui::Color::fromHex(kFeedbackNoticeHex),
         .paragraphStyle = feedbackParagraphStyle()}));
    // The notice wraps, so its height is measured at the inner width, with 1000 as the upper
    // bound. The button is placed below the result.
    const double noticeHeight = notice->sizeThatFits(ui::Size{inner, 1000}).height;
    notice->setFrame(ui::Rect{kFeedbackSide, contactTextField_->frame().maxY() + 15, inner, noticeHeight});
    addSubview(notice);

    confirmB_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Confirm"), ui::Color::white(),
                                             ui::Font::system(16, ui::FontWeight::medium),
                                             core::weakCallback(this, [](PXMFeedbackVW& form, auto&&...) {
                                                 form.p_confirmAction();
                                             }));
    confirmB_->setBackgroundColor(theme.mainColor);
    confirmB_->layer()->setCornerRadius(4);
    confirmB_->setFrame(ui::Rect{kFeedbackSide, notice->frame().maxY() + 30, inner, 44});
    addSubview(confirmB_);
}

// The count is fixed whatever images_ holds; the cell decides whether a slot shows a picture, the
// add sign or nothing.
int PXMFeedbackVW::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(kSlots); }

std::shared_ptr<ui::CollectionViewCell> PXMFeedbackVW::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                              const ui::IndexPath& indexPath) {
    // The cast relies on p_setupViews having registered PXMFeedbackImagCL under this identifier.
    auto cell = std::static_pointer_cast<PXMFeedbackImagCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMFeedbackImagCL>(), indexPath));
    const auto slot = static_cast<std::size_t>(indexPath.item());
    cell->handleWithImages(images_, slot);
    // The block keeps the slot's number, not its picture. Deleting slot 0 of two moves the second
    // picture to slot 0, and the reload gives the cells matching blocks. A late tap on a slot that
    // no longer holds a picture ends at the range test.
    cell->setDeleteBlock(core::weakCallback(this, [slot](PXMFeedbackVW& form) {
        if (slot >= form.images_.size()) return;
        form.images_.erase(form.images_.begin() + static_cast<std::ptrdiff_t>(slot));
        form.collection_->reloadData();
    }));
    return cell;
}

void PXMFeedbackVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto slot = static_cast<std::size_t>(indexPath.item());
    // Only the slot right after the last picture opens the picker: with one picture held, slot 1
    // does, while slots 0 and 2 ignore the tap.
    if (slot != images_.size() || images_.size() >= kSlots) return;
    const auto page = weakParentViewController_.lock();
    if (!page) return;
    // The picker is asked for no more than the free slots, so 2 when one picture is held.
    PXMImageUploadHelper::doImageSelectOnSender(
        page, static_cast<int>(kSlots - images_.size()), false,
        core::weakCallback(this, [](PXMFeedbackVW& form, const std::vector<ui::ImagePtr>& picked) {
            for (const auto& image : picked) {
                // The limit is tested again for each picture, since images_ may have changed while
                // the picker was open. Null entries are dropped, so they take up no slot.
                if (image && form.images_.size() < kSlots) form.images_.push_back(image);
            }
            form.collection_->reloadData();
        }));
}

void PXMFeedbackVW::didChange(ui::TextView& textView) {
    // A text an input method is still composing is cut only once it is committed.
    if (textView.markedTextRange()) return;
    const std::string text = textView.text();
    // The limit counts UTF-16 units, not bytes or visible characters: an emoji outside the basic
    // plane takes two.
    if (utf16::fromUtf8(text).size() <= kMaxDescriptionUnits) return;
    // The cut falls between whole characters, so the result may be a little shorter than 800
    // units. If setText reports a change in turn, that pass ends at the length test above.
    textView.setText(utf16::prefixOfWholeCharacters(text, kMaxDescriptionUnits));
}

// The pointer is borrowed from the page and null once the page is gone. Test it and use it at
// once; do not keep it across a callback.
ui::View* PXMFeedbackVW::pageView() const {
    const auto page = weakParentViewController_.lock();
    return page ? page->view().get() : nullptr;
}

void PXMFeedbackVW::p_confirmAction() {
    // One submission at a time: a second tap while it runs would send the feedback twice.
    if (submitting_) return;
    const std::string content = textView_->text();
    if (content.empty()) {
        showHUDMessage(*this, BundleEx::localized("FeedBack_Content_Empty_Tip"));
        return;
    }
    // Set only after the empty test, so a refused tap does not block the next one, and before the
    // uploads start, so that whatever ends the submission clears it afterwards.
    submitting_ = true;
    if (ui::View* view = pageView()) showHUDLoading(*view);
    // Both texts are read now and handed on by value, so typing during the uploads does not change
    // what is sent.
    uploadAll(content, contactTextField_->text());
}

void PXMFeedbackVW::uploadAll(const std::string& content, const std::string& contact) {
    struct Uploads {
        std::vector<std::string> addresses;
        std::vector<std::size_t> failed;
    };
    // Shared by the upload callbacks and the final step, which run after this method has returned.
    auto uploads = std::make_shared<Uploads>();
    auto group = std::make_shared<PXMDispatchGroup>();
    for (std::size_t slot = 0; slot < images_.size(); ++slot) {
        // Entered before the upload starts, so that even an upload finishing at once has an enter
        // to match its leave. Each outcome must leave exactly once, or the feedback would never be
        // sent.
        group->enter();
        PXMImageUploadHelper::doUploadImage(
            images_[slot], kUploadType, nullptr,
            [uploads, group, slot](const ui::ImagePtr&, const std::optional<std::string>& address,
                                   const std::optional<std::string>&) {
                // An upload that returns no address, or an empty one, counts as failed.
                if (address && !address->empty()) {
                    uploads->addresses.push_back(*address);
                } else {
                    uploads->failed.push_back(slot);
                }
                group->leave();
            });
    }
    group->notify(core::weakCallback(this, [uploads, content, contact](PXMFeedbackVW& form) {
        // Failures were noted in the order the uploads finished; sorting makes {2, 0} read "1, 3"
        // in the message.
        std::sort(uploads->failed.begin(), uploads->failed.end());
        form.uploadsFinished(content, contact, uploads->addresses, uploads->failed);
    }));
}

void PXMFeedbackVW::uploadsFinished(const std::string& content, const std::string& contact,
                                    const std::vector<std::string>& addresses,
                                    const std::vector<std::size_t>& failed) {
    // On this path submitting_ stays set and the loading indicator stays up, because send is still
    // part of the same submission.
    if (failed.empty()) {
        send(content, contact, addresses);
        return;
    }
    // A feedback without the pictures the person chose would be reported as
    // sent: nothing goes, and every picture stays for another try.
    submitting_ = false;
    if (ui::View* view = pageView()) dismissHUDLoading(*view);
    showHUDMessage(*this, stringWithFormat(BundleEx::localized("FeedBack_Upload_Failed"), {feedbackSlotNumbers(failed)}));
}

void PXMFeedbackVW::send(const std::string& content, const std::string& contact,
                         const std::vector<std::string>& addresses) {
    PXMUserNetwork::feedbackWithParams(
        feedbackParameters(content, contact, addresses),
        core::weakCallback(this, [](PXMFeedbackVW& form, const PXMResponseResult& result) {
            // Cleared for a success and a refusal alike, so a refused feedback can be confirmed
            // again with its texts and pictures still in place.
            form.submitting_ = false;
            ui::View* view = form.pageView();
            if (!result.isSuccess()) {
                if (view) dismissHUDLoading(*view);
                return;
            }
            if (view) showHUDSuccess(*view, BundleEx::localized("Msg_Successful"));
            // Holds the page weakly and not the form, as closing needs nothing else. If the page
            // has gone or left its navigation stack in the meantime, nothing is popped.
            core::dispatchAfter(kFeedbackCloseDelayMs, [weak = form.weakParentViewController_] {
                const auto page = weak.lock();
                const auto navigation = page ? page->navigationController() : nullptr;
                if (navigation) navigation->popViewController(true);
            });
        }));
}
