/*
 * Builds a two-button alert, presents it over the key window's top controller and passes the
 * button tapped to the caller's answer as true or false. A single weak reference, shared by show
 * and dismiss, tells whether an alert is still around.
 */
#include "ui/kit/RecordPermissionPrompt.h"

#include "core/Paths.h"
#include "core/SmallFile.h"
#include "ui/controller/AlertController.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace kit {

namespace {

constexpr const char* kInfoResource = "Info.json";
constexpr const char* kDisplayNameKey = "CFBundleDisplayName";
constexpr std::size_t kMaxInfoBytes = 64 * 1024;
constexpr const char* kRefuse = "Don't Allow";
constexpr const char* kAllow = "OK";

// Weak, so this reference does not keep the alert alive: once its other owners let go, show can
// put up a new one even if dismiss never ran.
std::weak_ptr<ui::AlertController>& shownPrompt() {
    static std::weak_ptr<ui::AlertController> prompt;
    return prompt;
}

std::string displayName() {
    const core::SmallFile info = core::SmallFile::read(core::Paths::resource(kInfoResource), kMaxInfoBytes);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so the name comes out empty and the title says "This app".
    const nlohmann::json parsed = nlohmann::json::parse(info.contents, nullptr, false);
    if (!parsed.is_object()) return {};
    const auto name = parsed.find(kDisplayNameKey);
    return name != parsed.end() && name->is_string() ? name->get<std::string>() : std::string();
}

}  // namespace

std::string RecordPermissionPrompt::title() {
    const std::string name = displayName();
    const std::string app = name.empty() ? "This app" : "\u201C" + name + "\u201D";
    return app + " Would Like to Access the Microphone";
}

void RecordPermissionPrompt::show(Answer answer) {
    // Neither early return calls answer, so a caller must not count on hearing back.
    if (!shownPrompt().expired()) return;
    const auto window = ui::Application::shared().keyWindow();
    const auto top = window ? window->topViewController() : nullptr;
    if (!top) return;
    auto prompt = std::make_shared<ui::AlertController>(title(), std::nullopt, ui::AlertControllerStyle::alert);
    prompt->addAction(std::make_shared<ui::AlertAction>(kRefuse, ui::AlertActionStyle::defaultStyle,
                                                        [answer](ui::AlertAction&) { answer(false); }));
    prompt->addAction(std::make_shared<ui::AlertAction>(kAllow, ui::AlertActionStyle::defaultStyle,
                                                        [answer](ui::AlertAction&) { answer(true); }));
    shownPrompt() = prompt;
    top->presentViewController(prompt, true);
}

void RecordPermissionPrompt::dismiss() {
    const auto prompt = shownPrompt().lock();
    // The strong copy above keeps the alert alive while it is dismissed.
    shownPrompt().reset();
    if (prompt && prompt->presentingViewController()) prompt->dismissViewController(false);
}

}  // namespace kit
