#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct PXMMasterFollowListDTO;
namespace ui {
class ViewController;
}

// Where copying a master's order starts, whichever screen offers it: the
// checks in a fixed order (signed in, the market open, a usable trading
// account), the explanation shown once per device, then the follow sheet.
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

private:
    static void openSheet(const std::shared_ptr<ui::ViewController>& host, const PXMMasterFollowListDTO& model,
                          int64_t side, const std::string& volume);
};
