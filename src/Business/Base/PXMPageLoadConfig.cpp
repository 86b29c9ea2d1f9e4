/*
 * Builds the page-state values by one route: the factories choose a text, a picture and a button
 * title and hand them to config(), which fills a fresh object. The refused state instead starts
 * from the failed one and changes it, and answerFailedConfig chooses between the network state and
 * the refused one. As each call makes a new object, a caller's changes to one result don't reach
 * another.
 */
#include "Business/Base/PXMPageLoadConfig.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"

namespace {

// The localised key alone, in black at half alpha, in the overlay's font.
ui::AttributedString stateText(const std::string& key) {
    return ui::AttributedString(BundleEx::mainBundle().localizedStringForKey(key),
                                ui::TextAttributes{.foregroundColor = ui::Color::black(0.5)});
}

}  // namespace

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::config(bool isLoading,
                                                             std::optional<ui::AttributedString> titleAttr,
                                                             std::optional<std::string> imageName,
                                                             std::optional<std::string> buttonTitle,
                                                             ActionBlock buttonAction) {
    auto config = std::make_shared<PXMPageLoadConfig>();
    config->isLoading = isLoading;
    config->titleAttr = std::move(titleAttr);
    config->imageName = std::move(imageName);
    config->buttonTitle = std::move(buttonTitle);
    // May be null; PXMPageLoadVW then hides the button even if there is a title.
    config->buttonActionBlock = std::move(buttonAction);
    return config;
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::loadingConfig() {
    // The text travels with the state, but PXMPageLoadVW keeps its label hidden while isLoading is
    // set.
    return config(true, stateText("Load_Loading"), std::nullopt, std::nullopt, nullptr);
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::emptyConfig(ActionBlock action) {
    return config(false, stateText("Load_Tip_Empty"), "icon_load_nodata", std::nullopt, std::move(action));
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::failedConfig(ActionBlock action) {
    return config(false, stateText("Load_Tip_Failed"), "icon_load_nosignal",
                  BundleEx::mainBundle().localizedStringForKey("Load_Btn_Retry"), std::move(action));
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::refusedConfig(const std::optional<std::string>& message) {
    // Taken for its fallback text. With a null action the button would stay hidden even if a
    // caller gave the title back.
    auto refused = failedConfig(nullptr);
    // An absent and an empty message are treated alike: both keep the localised text of
    // failedConfig.
    if (message && !message->empty()) {
        refused->titleAttr = ui::AttributedString(*message, ui::TextAttributes{.foregroundColor = ui::Color::black(0.5)});
    }
    refused->buttonTitle.reset();
    // Nothing is wrong with the network: the no-data picture, not the no-signal one.
    refused->imageName = "icon_load_nodata";
    return refused;
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::answerFailedConfig(const PXMResponseResult& result,
                                                                         ActionBlock retry) {
    // The local-failure code stands for no answer, so trying again may help and retry is handed
    // on. With any other code retry is dropped, as the refused state has no button to run it.
    if (result.responseCode() == PXMResponseResult::kCodeLocalFailure) return netErrorConfig(std::move(retry));
    return refusedConfig(result.responseMessage());
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::netErrorConfig(ActionBlock action) {
    // Same picture and button title as failedConfig; the text is what tells the two apart.
    return config(false, stateText("Load_Tip_NetError"), "icon_load_nosignal",
                  BundleEx::mainBundle().localizedStringForKey("Load_Btn_Retry"), std::move(action));
}

// This state and noPositionConfig differ from emptyConfig only in their picture.
std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::noMessageConfig(ActionBlock action) {
    return config(false, stateText("Load_Tip_Empty"), "icon_load_message_nodata", std::nullopt, std::move(action));
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::noPositionConfig(ActionBlock action) {
    return config(false, stateText("Load_Tip_Empty"), "icon_load_trade_nodata", std::nullopt, std::move(action));
}

std::shared_ptr<PXMPageLoadConfig> PXMPageLoadConfig::noDataConfig() {
    // Carries its own font and colour, unlike stateText, which leaves the font to the overlay's
    // label.
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(14);
    attributes.foregroundColor = PXMThemeManager::sharedManager().subtitleColor;
    return config(false, ui::AttributedString(BundleEx::localized("Empty_Tip_NoData"), attributes), "icon_load_nodata",
                  std::nullopt, nullptr);
}
