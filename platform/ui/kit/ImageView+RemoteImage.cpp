/*
 * Gives each load of a view a fresh ticket, recorded in a table by view, and lets a picture in
 * only while its ticket is still the recorded one. A newer load overwrites the ticket and a cancel
 * erases it, so the older answer is ignored, its completion included.
 */
#include "ui/kit/ImageView+RemoteImage.h"

#include "core/RunLoop.h"
#include "ui/controls/ImageView.h"
#include "ui/kit/ImageDownloader.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace ui {

namespace {

// The load a view waits for, by a number that no other load of any view shares.
struct WantedLoad {
    // Tells when the view is gone, so that forgetGoneViews() can drop the entry; the raw pointer
    // used as key cannot tell.
    std::weak_ptr<const ImageView> view;
    uint64_t ticket = 0;
};

std::unordered_map<const ImageView*, WantedLoad>& wantedLoads() {
    static std::unordered_map<const ImageView*, WantedLoad> loads;
    return loads;
}

void forgetGoneViews() {
    std::erase_if(wantedLoads(), [](const auto& entry) { return entry.second.view.expired(); });
}

uint64_t want(const std::shared_ptr<ImageView>& view) {
    static uint64_t lastTicket = 0;
    wantedLoads()[view.get()] = {view, ++lastTicket};
    return lastTicket;
}

bool stillWants(const ImageView& view, uint64_t ticket) {
    const auto found = wantedLoads().find(&view);
    return found != wantedLoads().end() && found->second.ticket == ticket;
}

}  // namespace

void setRemoteImage(const std::shared_ptr<ImageView>& view, const std::optional<std::string>& address,
                    ImagePtr placeholder, std::function<void(const ImagePtr&)> completion) {
    forgetGoneViews();
    ImageDownloader& downloader = ImageDownloader::shared();
    const std::string wanted = address.value_or("");
    ImagePtr cached = ImageDownloader::isLoadableAddress(wanted) ? downloader.cachedImage(wanted) : nullptr;
    view->setImage(cached ? cached : std::move(placeholder));

    // Recorded before the load begins, so that the answer finds its ticket.
    const uint64_t ticket = want(view);
    auto arrived = [weakView = std::weak_ptr<ImageView>(view), ticket,
                    completion = std::move(completion)](const ImagePtr& image) {
        const auto shown = weakView.lock();
        if (!shown || !stillWants(*shown, ticket)) return;
        // Erased before the completion runs: a completion that starts another load for this view
        // then keeps its new ticket.
        wantedLoads().erase(shown.get());
        if (image) shown->setImage(image);
        if (completion) completion(image);
    };
    if (cached) {
        // The picture already shows, but the completion still waits for the main loop and is
        // skipped if the view has moved on by then.
        core::dispatchMain([arrived = std::move(arrived), cached = std::move(cached)] { arrived(cached); });
        return;
    }
    downloader.loadImage(wanted, std::move(arrived));
}

void cancelRemoteImage(const ImageView& view) { wantedLoads().erase(&view); }

}  // namespace ui
