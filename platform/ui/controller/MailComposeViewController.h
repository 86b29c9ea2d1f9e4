#pragma once

#include "ui/controller/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class MailComposeViewController;

// How a mail composer ended, values as the phone platform numbers them.
enum class MailComposeResult { cancelled = 0, saved = 1, sent = 2, failed = 3 };

class MailComposeViewControllerDelegate {
public:
    virtual ~MailComposeViewControllerDelegate() = default;
    // failureReason: why a failed mail was not handed over; nothing otherwise.
    // The delegate dismisses the composer.
    virtual void mailComposeControllerDidFinish(MailComposeViewController& controller, MailComposeResult result,
                                                const std::optional<std::string>& failureReason) = 0;
};

// The mail composer. The desktop writes mail in its own mail program, so
// presenting the composer hands that program a "mailto:" link with the
// recipients; the mail counts as sent when the program took the link and as
// failed when nothing did. Mail can be sent when "mailto:" links can be opened.
class MailComposeViewController : public ViewController {
public:
    // The reason given when no mail program took the link.
    static constexpr const char* kNoMailProgramReason = "No mail program took the message.";

    static bool canSendMail();
    // The link for the recipients: "mailto:" and the addresses, each
    // percent-encoded (only letters, digits, "-._~" and "@" stay as they
    // are, so an address cannot add a subject, a copy or a second address),
    // joined by ",".
    static std::string mailtoURLWithRecipients(const std::vector<std::string>& recipients);

    MailComposeViewController() = default;

    const std::vector<std::string>& toRecipients() const { return toRecipients_; }
    void setToRecipients(std::vector<std::string> recipients) { toRecipients_ = std::move(recipients); }
    void setMailComposeDelegate(const std::shared_ptr<MailComposeViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // Hands the link over once, the first time the composer is on screen.
    void viewDidAppear(bool animated) override;

private:
    void finish(bool handedOver);

    std::vector<std::string> toRecipients_;
    std::weak_ptr<MailComposeViewControllerDelegate> delegate_;
    bool handedOver_ = false;
};

}  // namespace ui
