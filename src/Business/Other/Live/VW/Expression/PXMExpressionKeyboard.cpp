/*
 * Builds and runs a two-list keyboard: a grid of keys above a row of tabs, with delete and send
 * keys floating over the grid's lower right corner. One object is data source and delegate of both
 * lists and tells them apart by address. Choosing a tab replaces currentModel_ and reloads both
 * lists, and each later count, cell and tap reads that model. Taps on keys either edit the text
 * field last set or hand a string to the message block; without a field or block they mostly do
 * nothing.
 */
#include "Business/Other/Live/VW/Expression/PXMExpressionKeyboard.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionCell.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionTypeCell.h"
#include "Extension/NSString+Base64.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/text/Utf16.h"

namespace {

constexpr double kKeyboardGridTop = 20;
constexpr double kKeyboardGridBottom = 52;
constexpr double kKeyboardTabRowHeight = 32;
constexpr double kKeyboardSide = 15;
constexpr ui::Size kKeyboardKeySize{43.5, 25};
constexpr double kKeyboardKeyGap = 10;
constexpr double kKeyboardLineSpacing = 15;

std::shared_ptr<ui::CollectionView> keyboardCollection(ui::CollectionViewFlowLayout::ScrollDirection direction) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(direction);
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection->setBackgroundColor(ui::Color::white());
    return collection;
}

}  // namespace

// Creation takes two steps because setupViews calls shared_from_this, which works only once a
// shared_ptr owns the object; the constructor could not do it. The static local runs both steps
// once, on first use, and keeps the keyboard alive until the process ends.
std::shared_ptr<PXMExpressionKeyboard> PXMExpressionKeyboard::sharedPointer() {
    static const std::shared_ptr<PXMExpressionKeyboard> instance = [] {
        auto made = std::make_shared<PXMExpressionKeyboard>(Key{});
        made->setupViews();
        return made;
    }();
    return instance;
}

PXMExpressionKeyboard& PXMExpressionKeyboard::keyboard() { return *sharedPointer(); }

PXMExpressionKeyboard::PXMExpressionKeyboard(Key)
    : expressionTypes_{PXMExpressionTypeModel::emojiModel(), PXMExpressionTypeModel::customExpression1Model()},
      currentModel_(PXMExpressionTypeModel::emojiModel()) {}

// Added to the frame's height in setupViews and taken off again in layoutSubviews, so the keys and
// tabs keep their places above the safe area.
double PXMExpressionKeyboard::safeBottom() const { return PXMSystemProfile::safeAreaBottomAdapter(0); }

void PXMExpressionKeyboard::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setFrame(ui::Rect{0, 0, zt_shorterSide(), kHeight + safeBottom()});
    setBackgroundColor(ui::Color::white());
    const auto self = std::static_pointer_cast<PXMExpressionKeyboard>(shared_from_this());
    expressCollection_ = keyboardCollection(ui::CollectionViewFlowLayout::ScrollDirection::vertical);
    // The bottom inset of 30 lets the last row scroll clear of the delete and send keys, which
    // cover the lowest 25 points of the grid.
    expressCollection_->setContentInset(ui::EdgeInsets{0, kKeyboardSide, 30, kKeyboardSide});
    PXMBaseCVCL::registerCellClass<PXMExpressionCell>(*expressCollection_);
    expressCollection_->setDataSource(self);
    expressCollection_->setDelegate(self);
    addSubview(expressCollection_);
    expressTypeCollection_ = keyboardCollection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    expressTypeCollection_->setContentInset(ui::EdgeInsets{0, kKeyboardSide, 0, kKeyboardSide});
    PXMBaseCVCL::registerCellClass<PXMExpressionTypeCell>(*expressTypeCollection_);
    expressTypeCollection_->setDataSource(self);
    expressTypeCollection_->setDelegate(self);
    addSubview(expressTypeCollection_);
    for (auto* line : {&topLine_, &bottomLine_}) {
        *line = std::make_shared<ui::View>();
        (*line)->setBackgroundColor(theme.separatorColor);
        addSubview(*line);
    }
    // Added after the grid, so that it is drawn above it and gets the taps first where the two
    // overlap.
    buttonContainer_ = std::make_shared<ui::View>();
    buttonContainer_->setBackgroundColor(ui::Color::white());
    addSubview(buttonContainer_);
    deleteB_ = std::make_shared<ui::Button>();
    deleteB_->setImage(ui::Image::named("icon_living_delete"), ui::ControlState::normal);
    deleteB_->setIdentifier("expressionDelete");
    deleteB_->addTarget(core::weakCallback(this, [](PXMExpressionKeyboard& keys, ui::Control&) { keys.deleteAction(); }),
                        ui::ControlEvents::touchUpInside);
    buttonContainer_->addSubview(deleteB_);
    sendB_ = std::make_shared<ui::Button>();
    sendB_->setTitle(" " + BundleEx::localized("Btn_Send") + " ", ui::ControlState::normal);
    sendB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    sendB_->titleLabel()->setFont(ui::Font::system(15, ui::FontWeight::medium));
    sendB_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    sendB_->setBackgroundColor(theme.mainColor);
    sendB_->setClipsToBounds(true);
    // Half the key's height of 25 gives a radius of 12.5 and so fully rounded ends.
    setCorner(*sendB_, kKeyboardKeySize.height / 2);
    sendB_->addTarget(core::weakCallback(this, [](PXMExpressionKeyboard& keys, ui::Control&) { keys.sendAction(); }),
                      ui::ControlEvents::touchUpInside);
    buttonContainer_->addSubview(sendB_);
}

void PXMExpressionKeyboard::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    const double hairline = PXMThemeManager::sharedManager().separatorHeight;
    const double bottom = safeBottom();
    topLine_->setFrame(ui::Rect{0, 0, width, hairline});
    // With a safe bottom of 0 and a height of 225 this is 173, so the grid runs from 20 to 173. A
    // larger safe bottom raises the height by the same amount and cancels out here. The max below
    // keeps the grid's height from going negative while the view is still smaller than its
    // margins.
    const double gridBottom = height - kKeyboardGridBottom - bottom;
    expressCollection_->setFrame(ui::Rect{0, kKeyboardGridTop, width, std::max(0.0, gridBottom - kKeyboardGridTop)});
    // Two keys and their gap take 2 * 43.5 + 10 = 97 points. In a view 375 wide the box starts at
    // 375 - 15 - 97 = 263, and its lower edge meets the grid's.
    const double boxWidth = 2 * kKeyboardKeySize.width + kKeyboardKeyGap;
    buttonContainer_->setFrame(
        ui::Rect{width - kKeyboardSide - boxWidth, gridBottom - kKeyboardKeySize.height, boxWidth, kKeyboardKeySize.height});
    deleteB_->setFrame(ui::Rect{0, 0, kKeyboardKeySize.width, kKeyboardKeySize.height});
    sendB_->setFrame(
        ui::Rect{kKeyboardKeySize.width + kKeyboardKeyGap, 0, kKeyboardKeySize.width, kKeyboardKeySize.height});
    // Top of the tab row: 193 in a view of 225 without a safe bottom. The separator lies just
    // above it, so the tabs do not cover it.
    const double lineBottom = height - kKeyboardTabRowHeight - bottom;
    bottomLine_->setFrame(ui::Rect{0, lineBottom - hairline, width, hairline});
    expressTypeCollection_->setFrame(ui::Rect{0, lineBottom, width, kKeyboardTabRowHeight});
}

void PXMExpressionKeyboard::selectType(const PXMExpressionTypeModel& model) {
    // The model must change before the reloads, because the data source methods read it for the
    // counts, the keys and the tab to highlight.
    currentModel_ = model;
    // Delete and send act on the text field, which custom expressions bypass, so the two keys show
    // only with the emoji.
    buttonContainer_->setHidden(model.type != PXMExpressionTypeModel::kTypeEmoji);
    expressTypeCollection_->reloadData();
    expressCollection_->reloadData();
}

int PXMExpressionKeyboard::numberOfItemsInSection(ui::CollectionView& collectionView, int) {
    if (&collectionView == expressTypeCollection_.get()) return static_cast<int>(expressionTypes_.size());
    const auto& live = PXMLiveStreamManager::sharedManager();
    // The count comes from the manager's live lists at each call; nothing is copied here. That is
    // why cellForItemAtIndexPath checks the index again before reading them.
    return static_cast<int>(currentModel_.type == PXMExpressionTypeModel::kTypeEmoji
                                ? live.emojis().size()
                                : live.customExpression1ImageNames().size());
}

std::shared_ptr<ui::CollectionViewCell> PXMExpressionKeyboard::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (&collectionView == expressTypeCollection_.get()) {
        auto tab = std::dynamic_pointer_cast<PXMExpressionTypeCell>(collectionView.dequeueReusableCell(
            PXMBaseCVCL::collectionViewCellID<PXMExpressionTypeCell>(), indexPath));
        // An index past the end still returns the dequeued cell, only without new content.
        if (tab && index < expressionTypes_.size()) {
            tab->handle(expressionTypes_[index], expressionTypes_[index].type == currentModel_.type);
        }
        return tab;
    }
    auto key = std::dynamic_pointer_cast<PXMExpressionCell>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMExpressionCell>(), indexPath));
    if (!key) return key;
    const auto& live = PXMLiveStreamManager::sharedManager();
    if (currentModel_.type == PXMExpressionTypeModel::kTypeEmoji) {
        if (index < live.emojis().size()) key->setEmojiText(live.emojis()[index]);
    } else if (index < live.customExpression1ImageNames().size()) {
        key->setExpressionImageName(live.customExpression1ImageNames()[index]);
    }
    return key;
}

std::optional<ui::Size> PXMExpressionKeyboard::sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                       ui::CollectionViewLayout&, const ui::IndexPath&) {
    if (&collectionView == expressTypeCollection_.get()) return PXMExpressionTypeCell::collectionViewCellItemSize();
    return PXMExpressionCell::collectionViewCellItemSize();
}

std::optional<double> PXMExpressionKeyboard::minimumLineSpacingForSectionAtIndex(ui::CollectionView&,
                                                                                 ui::CollectionViewLayout&, int) {
    return kKeyboardLineSpacing;
}

std::optional<double> PXMExpressionKeyboard::minimumInteritemSpacingForSectionAtIndex(
    ui::CollectionView& collectionView, ui::CollectionViewLayout&, int) {
    if (&collectionView == expressTypeCollection_.get()) return 0;
    const double width = bounds().size.width;
    const double item = PXMExpressionCell::collectionViewCellItemSize().width;
    // Spreads seven keys over one row. For a width of 375: (375 - 7 * 26 - 2 * 15) / 6 = 27.17,
    // less 1 is 26.17. The point taken off each gap leaves 6 points spare in the row, so rounding
    // cannot push the seventh key onto the next line.
    return (width - kItemsPerRow * item - 2 * kKeyboardSide) / (kItemsPerRow - 1) - 1;
}

void PXMExpressionKeyboard::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                     const ui::IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (&collectionView == expressTypeCollection_.get()) {
        if (index < expressionTypes_.size()) selectType(expressionTypes_[index]);
        return;
    }
    if (currentModel_.type == PXMExpressionTypeModel::kTypeEmoji) {
        tapEmojiAt(index);
    } else {
        tapExpressionAt(index);
    }
}

// Replaces the field's selection with the emoji, or inserts it at the caret when nothing is
// selected. Without a live field, or with an index past the list, nothing changes.
void PXMExpressionKeyboard::tapEmojiAt(std::size_t index) {
    const auto field = inputResponder();
    const auto& emojis = PXMLiveStreamManager::sharedManager().emojis();
    if (!field || index >= emojis.size()) return;
    const std::string& emoji = emojis[index];
    // An empty entry would otherwise delete the selected text and type nothing.
    if (emoji.empty()) return;
    // Typed by the keyboard itself, so the field's typing rule is not asked.
    const std::string text = field->text();
    const ui::TextRange selection = field->selectedTextRange();
    // The selection counts UTF-16 units while the string holds UTF-8 bytes, so both ends are
    // converted before cutting. In "a😀b" a caret at unit 3 is byte 5, since the emoji takes two
    // units but four bytes.
    const std::size_t from = ui::utf16::toUtf8Offset(text, selection.location);
    const std::size_t to = ui::utf16::toUtf8Offset(text, selection.end());
    field->setText(text.substr(0, from) + emoji + text.substr(to));
    // Puts the caret right behind the new emoji, counted in UTF-16 units again: start 3 plus a
    // length of 2 gives 5. It uses the selection read before the text was replaced.
    field->setSelectedTextRange(ui::TextRange{selection.location + ui::utf16::length(emoji), 0});
    // Lets the field's editingChanged targets learn of the new text.
    field->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
}

// The grid draws customExpression1ImageNames while this reads customExpression1Codes, so both
// lists must keep the same order for a tap to send the picture shown. A picture without a code
// sends nothing.
void PXMExpressionKeyboard::tapExpressionAt(std::size_t index) {
    const auto& codes = PXMLiveStreamManager::sharedManager().customExpression1Codes();
    if (!messageBlock_ || index >= codes.size()) return;
    messageBlock_(zt_stringByURLEncode(codes[index]));
}

void PXMExpressionKeyboard::deleteAction() {
    if (const auto field = inputResponder()) field->deleteBackward();
}

void PXMExpressionKeyboard::sendAction() {
    if (!messageBlock_) return;
    const auto field = inputResponder();
    // The block runs even when the field is gone or empty, and then gets an empty string. The
    // field is not cleared here.
    messageBlock_(field ? field->text() : std::string());
}
