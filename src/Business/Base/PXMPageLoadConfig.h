#pragma once

#include "ui/text/AttributedString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMResponseResult;

// What a page state shows over a view that has nothing to show: the
// loading indicator alone, or a picture, a text and a button. An absent
// text, picture or button is hidden. Callers may change any value of a
// factory's result before showing it.
class PXMPageLoadConfig {
public:
    using ActionBlock = std::function<void()>;

    static std::shared_ptr<PXMPageLoadConfig> config(bool isLoading, std::optional<ui::AttributedString> titleAttr,
                                                     std::optional<std::string> imageName,
                                                     std::optional<std::string> buttonTitle, ActionBlock buttonAction);
    // The animated indicator alone.
    static std::shared_ptr<PXMPageLoadConfig> loadingConfig();
    // The standard states; the texts are localised, in black at half alpha.
    // The empty, no-message and no-position states have no button, so their
    // action runs only once a caller gives them a button title.
    static std::shared_ptr<PXMPageLoadConfig> emptyConfig(ActionBlock action);
    static std::shared_ptr<PXMPageLoadConfig> failedConfig(ActionBlock action);
    static std::shared_ptr<PXMPageLoadConfig> netErrorConfig(ActionBlock action);
    // The failed state in the server's own words ("Load_Tip_Failed" when it
    // gave none) over the no-data picture, without a button: what it refused
    // it would refuse again.
    static std::shared_ptr<PXMPageLoadConfig> refusedConfig(const std::optional<std::string>& message);
    // What a failed answer shows: no answer at all is the network's fault,
    // the no-network state whose button runs retry; an answer that refused
    // shows the refused state in the server's words.
    static std::shared_ptr<PXMPageLoadConfig> answerFailedConfig(const PXMResponseResult& result, ActionBlock retry);
    static std::shared_ptr<PXMPageLoadConfig> noMessageConfig(ActionBlock action);
    static std::shared_ptr<PXMPageLoadConfig> noPositionConfig(ActionBlock action);
    // The empty state of the reward lists: the no-data picture over
    // "Empty_Tip_NoData" in the theme's subtitle colour, 14 regular, with no
    // button.
    static std::shared_ptr<PXMPageLoadConfig> noDataConfig();

    bool isLoading = false;
    std::optional<ui::AttributedString> titleAttr;
    // A picture of the bundle's images.
    std::optional<std::string> imageName;
    std::optional<std::string> buttonTitle;
    ActionBlock buttonActionBlock;
    // How far below the covered view's centre the content's centre sits (points).
    double offsetY = 0;
};
