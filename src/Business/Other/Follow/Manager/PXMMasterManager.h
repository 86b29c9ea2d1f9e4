#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PXMResponseResult;
struct PXMMasterFollowListDTO;
namespace ui {
class ViewController;
}

// Where copying a master's order starts, whichever screen offers it: the
// checks in a fixed order (signed in, the market open, a usable trading
// account), the explanation shown once per device, then the follow sheet.
// Also where a master publishes an open position of his for copying.
class PXMMasterManager {
public:
    // Set once the explanation of copying has been closed; shared by every user of the device.
    static constexpr const char* kGeniusFollowAlertKey = "kGeniusFollowAlertKey";

    PXMMasterManager() = delete;

    // Whether the signed-in user holds the master title.
    static bool isGenius();
    // Copies model on the side and lots given, from host.
    static void follow(const std::shared_ptr<ui::ViewController>& host, const PXMMasterFollowListDTO& model,
                       int64_t side, const std::string& volume);

    using PublishCompletion = std::function<void(const PXMResponseResult& result)>;
    // Asks on host whether to publish the user's open position orderId; on
    // "publish" sends it under the loading indicator and hands the answer,
    // whatever its code, to completionBlock (which may be empty).
    static void showPublishAlert(const std::shared_ptr<ui::ViewController>& host, const std::string& orderId,
                                 PublishCompletion completionBlock);
    // Publishes the position orderId of the current trading account.
    static void publish(const std::string& orderId, PublishCompletion onCompletionBlock);

private:
    static void openSheet(const std::shared_ptr<ui::ViewController>& host, const PXMMasterFollowListDTO& model,
                          int64_t side, const std::string& volume);
};
