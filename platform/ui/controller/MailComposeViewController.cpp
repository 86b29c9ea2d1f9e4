/*
 * Hands the recipients to the system's mail program as a mailto link instead of showing a form of
 * its own. The first appearance opens the link, and the answer reaches the delegate through
 * finish.
 */
#include "ui/controller/MailComposeViewController.h"

#include "core/Url.h"
#include "core/WeakSelf.h"
#include "ui/window/Application.h"

namespace ui {

namespace {

constexpr const char* kMailtoScheme = "mailto:";

const core::UrlAllowedCharacters& mailRecipientAllowedCharacters() {
    static const core::UrlAllowedCharacters allowed = [] {
        core::UrlAllowedCharacters set = core::Url::unreservedCharacters();
        // Left readable in addresses. A comma is still encoded, so it cannot be taken for the
        // separator between recipients: "a b@x" and "c@y" give "mailto:a%20b@x,c@y".
        set.set('@');
        return set;
    }();
    return allowed;
}

}  // namespace

bool MailComposeViewController::canSendMail() { return Application::shared().canOpenURL(kMailtoScheme); }

std::string MailComposeViewController::mailtoURLWithRecipients(const std::vector<std::string>& recipients) {
    std::string url = kMailtoScheme;
    for (std::size_t index = 0; index < recipients.size(); ++index) {
        if (index > 0) url += ",";
        url += core::Url::percentEncode(recipients[index], mailRecipientAllowedCharacters());
    }
    return url;
}

void MailComposeViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (handedOver_) return;
    // Set before the link is opened, so appearing again, as on return from another screen, does
    // not open it twice.
    handedOver_ = true;
    Application::shared().openURL(mailtoURLWithRecipients(toRecipients_),
                                  core::weakCallback(this, [](MailComposeViewController& self, bool opened) {
                                      self.finish(opened);
                                  }));
}

void MailComposeViewController::finish(bool handedOver) {
    const auto delegate = delegate_.lock();
    if (!delegate) return;
    if (handedOver) {
        // Here sent means that the link was opened; what happens in the mail program is not known.
        delegate->mailComposeControllerDidFinish(*this, MailComposeResult::sent, std::nullopt);
    } else {
        delegate->mailComposeControllerDidFinish(*this, MailComposeResult::failed, std::string(kNoMailProgramReason));
    }
}

}  // namespace ui
