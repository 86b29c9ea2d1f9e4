/*
 * Runs the process-wide live-stream service: a repeating timer polls the live index, and each
 * answer replaces the kept one and is announced by a notification. Construction fills the emoji
 * and expression tables; polling starts in a separate step, once a shared_ptr owns the object.
 * Chat rendering looks up a message in the expression tables, which run in parallel by index.
 * Subscribing and sending report back through callbacks that may arrive after the screen that
 * started them has gone.
 */
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+NonLossyASCII.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/Keychain.h"
#include "core/NotificationCenter.h"
#include "core/Paths.h"
#include "core/RunLoop.h"
#include "core/SmallFile.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextAttachment.h"

#include <utility>

namespace {

constexpr const char* kEmojiResource = "Emoji.plist";
// 1 << 20 is 1,048,576 bytes, the limit handed to the read of the emoji list.
constexpr std::size_t kEmojiResourceMaxBytes = 1 << 20;
constexpr const char* kExpressionImagePrefix = "icon_expression_custom_";
constexpr const char* kLiveTagImage = "icon_living_bg";
constexpr ui::Size kLiveTagSize{60, 18};
constexpr ui::Size kOtherTagSize{42, 18};
constexpr double kPlaybackTagAlpha = 0.7;
constexpr int kAlertPrimaryAction = 1;

// Index 5 gives "[emo&5;]", the exact text a message must consist of to be shown as a picture.
std::string expressionCode(int index) { return "[emo&" + std::to_string(index) + ";]"; }

// Replaces the five predefined XML entities in one pass from left to right. The output is not
// scanned again, so "&amp;lt;" becomes "&lt;" and not "<". Other text, numeric references such as
// "&#65;" included, is copied unchanged.
std::string unescapedXmlText(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [entity, character] : kEntities) {
            // substr shortens its length at the end of the text, so a cut-off entity such as "&am"
            // simply does not match.
            if (text.substr(at, entity.size()) == entity) {
                out += character;
                at += entity.size();
                replaced = true;
                break;
            }
        }
        // Copies a character only when no entity matched; after a match at may already equal
        // text.size(), and reading there would go past the text.
        if (!replaced) out += text[at++];
    }
    return out;
}

// The <string> elements of the bundle's emoji property list, in order, each
// kept in its escaped ASCII form; an element that does not decode is left out.
std::vector<std::string> emojisOfPropertyList(std::string_view plist) {
    static constexpr std::string_view kOpen = "<string>";
    static constexpr std::string_view kClose = "</string>";
    std::vector<std::string> emojis;
    std::size_t at = 0;
    while ((at = plist.find(kOpen, at)) != std::string_view::npos) {
        const std::size_t start = at + kOpen.size();
        const std::size_t end = plist.find(kClose, start);
        // An opening tag without a closing one ends the scan, and the emojis found so far are
        // kept.
        if (end == std::string_view::npos) break;
        // The XML entities are undone first because the XML layer encloses the ASCII escapes. An
        // empty result drops this element alone, and the scan goes on.
        if (auto emoji = stringWithNonLossyASCII(unescapedXmlText(plist.substr(start, end - start)))) {
            emojis.push_back(std::move(*emoji));
        }
        at = end + kClose.size();
    }
    return emojis;
}

// The alert has no title and a single button, and it is shown on the screen passed in.
void showLiveTip(const std::shared_ptr<ui::ViewController>& screen, const char* key) {
    PXMAlertVW::Actions actions{PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), kAlertPrimaryAction)};
    PXMAlertVW::viewWithTitle(std::nullopt, BundleEx::localized(key), std::move(actions))
        ->showAlertViewStyleOnParentController(screen);
}

// Stays silent on success and on a refusal without text, so callers may pass any result. The
// screen is looked up when the answer arrives, so the message appears on the one that is current
// then, not necessarily the one that sent the request.
void showRefusal(const PXMResponseResult& result) {
    if (result.isSuccess() || !result.responseMessage() || result.responseMessage()->empty()) return;
    const auto screen = CommonKit::currentViewController();
    if (screen && screen->view()) showHUDMessage(*screen->view(), *result.responseMessage());
}

}  // namespace

// Key is a private type that create() supplies; the constructor itself has to be public for
// make_shared to call it. If the emoji list cannot be read, emojis_ stays empty and construction
// goes on.
PXMLiveStreamManager::PXMLiveStreamManager(Key) {
    const auto plist = core::SmallFile::read(core::Paths::resource(kEmojiResource), kEmojiResourceMaxBytes);
    if (plist.status == core::SmallFile::Status::Read) emojis_ = emojisOfPropertyList(plist.contents);
    // Both vectors grow in the same pass, so one index names the picture and the code of one
    // expression. The last pair, at index 26, is "icon_expression_custom_26" and "[emo&26;]".
    for (int index = 0; index < kCustomExpressionCount; ++index) {
        customExpression1ImageNames_.push_back(kExpressionImagePrefix + std::to_string(index));
        customExpression1Codes_.push_back(expressionCode(index));
    }
}

PXMLiveStreamManager::~PXMLiveStreamManager() {
    // There is no timer yet if the keychain has not become ready.
    if (timer_) timer_->invalidate();
}

// start() has to follow make_shared: it passes weak_from_this() to the timer, and that is empty
// while the constructor is still running.
std::shared_ptr<PXMLiveStreamManager> PXMLiveStreamManager::create() {
    auto manager = std::make_shared<PXMLiveStreamManager>(Key{});
    manager->start();
    return manager;
}

// The first call builds the manager and starts it; later calls return the same object.
PXMLiveStreamManager& PXMLiveStreamManager::sharedManager() {
    // Held for the whole process, so that weak references to it always resolve.
    static const auto* instance = new std::shared_ptr<PXMLiveStreamManager>(create());
    return **instance;
}

// The first poll goes out once the keychain has been read, then one every
// 30 s: every request carries the device identity kept there, and one asked
// for sooner finds none and makes a new one that replaces the stored one.
void PXMLiveStreamManager::start() {
    core::Keychain::shared().whenReady(core::weakCallback(this, [](PXMLiveStreamManager& self) {
        // Stops an earlier timer, so that running this again does not leave two of them polling.
        if (self.timer_) self.timer_->invalidate();
        self.timer_ = core::Timer::schedule(kIndexPollIntervalMs, true, self.weak_from_this(),
                                            core::weakCallback(&self, [](PXMLiveStreamManager& manager, core::Timer&) {
                                                manager.requestLiveIndex();
                                            }));
        // Sends the first poll without waiting for the timer's interval of 30,000 ms.
        core::dispatchMain(
            core::weakCallback(&self, [](PXMLiveStreamManager& manager) { manager.requestLiveIndex(); }));
    }));
}

void PXMLiveStreamManager::requestLiveIndex() {
    // The API's address is the run-time configuration's, which may not be
    // made yet when the first poll goes out.
    PXMRunInfo::sharedManager();
    PXMLiveStreamNetwork::fetchLiveIndexInfoWithModelClass(
        PXMResponseResult::modelClass<PXMLiveIndexInfoDTO>(),
        core::weakCallback(this, [](PXMLiveStreamManager& self, const PXMResponseResult& result) {
            // An answer without a record is passed on as nullopt, which clears the kept index
            // instead of leaving the previous one in place.
            const auto record = result.record<PXMLiveIndexInfoDTO>();
            self.applyLiveIndexAnswer(record ? std::optional<PXMLiveIndexInfoDTO>(*record) : std::nullopt);
        }));
}

// The answer is stored before the notification is posted, so an observer that reads indexInfo()
// while handling it sees the new value. The post also happens for an empty or unchanged answer, so
// observers must expect indexInfo() to be empty.
void PXMLiveStreamManager::applyLiveIndexAnswer(std::optional<PXMLiveIndexInfoDTO> record) {
    indexInfo_ = std::move(record);
    core::NotificationCenter::defaultCenter().post(kLiveIndexInfoChangedNotification);
}

bool PXMLiveStreamManager::isCustomExpression(const std::string& text) const {
    return expressionImageName(text).has_value();
}

// Compares the whole text with each code: "[emo&3;]" gives "icon_expression_custom_3", while "hi
// [emo&3;]" gives nullopt and so stays plain text. Indexing the names by the code's position
// relies on the constructor filling both vectors together.
std::optional<std::string> PXMLiveStreamManager::expressionImageName(const std::string& text) const {
    for (std::size_t index = 0; index < customExpression1Codes_.size(); ++index) {
        if (customExpression1Codes_[index] == text) return customExpression1ImageNames_[index];
    }
    return std::nullopt;
}

// Returns a copy, which stays valid after setGifts replaces the catalogue. nullopt means either
// that no catalogue is set or that it has no gift of this type.
std::optional<ORVELZegoLiveGiftModel> PXMLiveStreamManager::getGiftWithType(const std::string& type) const {
    if (!gifts_) return std::nullopt;
    for (const auto& gift : *gifts_) {
        if (gift.type == type) return gift;
    }
    return std::nullopt;
}

// A type other than the three tags has no background colour and, in livingTagTextForType, no text,
// so callers must handle nullopt.
std::optional<ui::Color> PXMLiveStreamManager::livingTagBackgourdColorForType(unsigned type) {
    switch (type) {
        case kTagLive: return ui::Color::fromHex("00E489");
        case kTagBroadcast: return ui::Color::fromHex("FE9110");
        case kTagPlayback: return ui::Color::black(kPlaybackTagAlpha);
        default: return std::nullopt;
    }
}

std::optional<std::string> PXMLiveStreamManager::livingTagTextForType(unsigned type) {
    switch (type) {
        case kTagLive: return BundleEx::localized("Living_Live_Straeming");
        case kTagBroadcast: return BundleEx::localized("Living_Boradcast");
        case kTagPlayback: return BundleEx::localized("Living_Playback");
        default: return std::nullopt;
    }
}

// Unlike the background and the text, an unknown type still gets a value here: white, and in
// livingTagSizeForType 42 by 18.
ui::Color PXMLiveStreamManager::livingTagTextColorForType(unsigned type) {
    return type == kTagLive ? PXMThemeManager::sharedManager().titleColor : ui::Color::white();
}

ui::Size PXMLiveStreamManager::livingTagSizeForType(unsigned type) {
    return type == kTagLive ? kLiveTagSize : kOtherTagSize;
}

// Only the live tag has a picture; other types give nullptr.
ui::ImagePtr PXMLiveStreamManager::livingTagImageForType(unsigned type) {
    return type == kTagLive ? ui::Image::named(kLiveTagImage) : nullptr;
}

void PXMLiveStreamManager::handleChatCellTextWithCellLabel(ui::Label& label, double firstlineHeaderIndent,
                                                           const std::string& content) {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kChatLineSpacing;
    paragraph.firstLineHeadIndent = firstlineHeaderIndent;
    ui::TextAttributes attributes;
    attributes.paragraphStyle = paragraph;
    const auto imageName = sharedManager().expressionImageName(content);
    if (!imageName) {
        label.setAttributedText(ui::AttributedString(content, attributes));
        return;
    }
    const auto image = ui::Image::named(*imageName);
    if (!image) return;
    // The blank carries the indent and line spacing, since the attachment is appended without
    // attributes of its own. The picture is drawn 15 by 15.
    ui::AttributedString text(" ", attributes);
    text.append(ui::AttributedString::attachment(
        ui::TextAttachment::image(image, ui::Rect{0, 0, kExpressionSide, kExpressionSide})));
    label.setAttributedText(std::move(text));
}

void PXMLiveStreamManager::subscribeWithId(int64_t columnId, bool flag, SubscribeCompletion completion) {
    const auto screen = PXMRouter::currentViewController();
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
        return;
    }
    if (screen && screen->view()) showHUDLoading(*screen->view());
    // The screen is fixed before the request goes out, so the indicator is removed from the one
    // that showed it even if the user has moved on. The weak reference keeps a pending request
    // from holding a closed screen alive.
    const std::weak_ptr<ui::ViewController> weakScreen = screen;
    PXMLiveStreamNetwork::subscribeWithId(
        columnId, flag, [weakScreen, flag, completion = std::move(completion)](const PXMResponseResult& result) {
            const auto shown = weakScreen.lock();
            // Runs before the result is examined, so the indicator goes away on success and on
            // failure alike.
            if (shown && shown->view()) dismissHUDLoading(*shown->view());
            if (!result.isSuccess()) {
                // The button still shows the subscription the server holds.
                if (shown && shown->view()) showHUDMessage(*shown->view(), BundleEx::localized("Market_Subscribe_Failed"));
                return;
            }
            // The tip belongs to subscribing only; a successful unsubscription goes straight to
            // the completion. A screen that has gone skips the tip but not the completion.
            if (flag && shown) showLiveTip(shown, "Living_Subscribe_Tip");
            if (completion) completion();
        });
}

void PXMLiveStreamManager::sendMessageOrGift(const std::string& roomId, const std::optional<std::string>& content,
                                             const std::optional<std::string>& messageType,
                                             const std::optional<ORVELChatMessageExtraModel>& messageExtra,
                                             SendCompletion completion) {
    // A missing message type does not equal "GIFT", so it takes the chat path below. On the gift
    // path content is not used.
    if (messageType == kMessageTypeGift) {
        // Without an extra both the count and the gift id are 0, and the request is still sent.
        const int64_t count = messageExtra ? messageExtra->giftCount : 0;
        const int64_t giftId = messageExtra ? messageExtra->giftId : 0;
        PXMLiveStreamNetwork::sendGiftWithRoomId(roomId, count, giftId,
                                                 [completion = std::move(completion)](const PXMResponseResult& result) {
                                                     // Only a failure that brings text counts here.
                                                     // Success refreshes the account and completes with
                                                     // true; a failure with text shows it and completes
                                                     // with false; a failure without text refreshes the
                                                     // account and also completes with false.
                                                     const bool refusedWithMessage =
                                                         !result.isSuccess() && result.responseMessage() &&
                                                         !result.responseMessage()->empty();
                                                     if (refusedWithMessage) {
                                                         showRefusal(result);
                                                     } else {
                                                         PXMMetaTraderACTManager::shardManager().asyncPositionAndCapital();
                                                     }
                                                     // The completion may be empty, and calling an empty
                                                     // std::function would throw.
                                                     if (completion) completion(result.isSuccess());
                                                 });
        return;
    }
    PXMLiveStreamNetwork::sendChatMsgWithRoomId(roomId, content, messageType,
                                                [completion = std::move(completion)](const PXMResponseResult& result) {
                                                    // Called for every result, because showRefusal
                                                    // itself returns at once on success.
                                                    showRefusal(result);
                                                    if (completion) completion(result.isSuccess());
                                                });
}

std::string PXMLiveStreamManager::livePageLinkWithStatus(const std::optional<std::string>& status,
                                                         const std::string& recordId) {
    const bool realTimeRoom = status == kStatusLiving || status == kStatusNotice;
    // The parentheses matter: + binds tighter than ?:, so without them the id would be added to
    // the playback link alone. With id "42", "NOTICE" gives the broadcast link ending in
    // "recordId=42", while "END" or a missing status gives the playback link with the same ending.
    return (realTimeRoom ? kLiveBroadcastLink : kLivingLink) + recordId;
}

void PXMLiveStreamManager::jumpToLivePageWithStatus(const std::optional<std::string>& status,
                                                    const std::string& recordId) {
    PXMRouter::openURLString(livePageLinkWithStatus(status, recordId));
}
