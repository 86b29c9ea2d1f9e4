/*
 * Answers a request for a picture from decoded images first, then from stored bytes, and last from
 * the network. Requests for one address gather in a single entry of downloads_, which
 * finishDownload() removes before it calls the waiting completions. Answers that need no download
 * are posted to the main loop, so callers meet the same order of events either way. A shared flag,
 * watched weakly by each request, keeps late responses from touching a destroyed downloader.
 */
#include "ui/kit/ImageDownloader.h"

#include "core/KeyValueCache.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Url.h"
#include "net/HttpClient.h"
#include "net/HttpTask.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <utility>

namespace ui {

namespace {

constexpr const char* kDownloaderTag = "images";
constexpr const char* kCacheName = "images";
// Decoded pictures take far more room than their bytes: memory keeps the
// bytes of the pictures on screen and a few more.
constexpr std::size_t kMemoryCountLimit = 100;
constexpr std::size_t kMemoryByteLimit = 50 * 1024 * 1024;

// Empty until setShared() fills it; while it is empty, shared() uses the application's own
// downloader.
std::shared_ptr<ImageDownloader>& sharedReplacement() {
    static std::shared_ptr<ImageDownloader> downloader;
    return downloader;
}

// The file an address names, without its kind: "activity-share" for
// https://host/static/activity-share.png?v=2. A picture keeps it as its
// name, so that a journey finds it as it finds a bundle image, by name.
std::string fileStemOf(const std::string& address) {
    // The query is cut before the last slash is sought, since a query such as ?from=a/b has
    // slashes of its own.
    const std::string path = address.substr(0, address.find_first_of("?#"));
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // taken.
    const std::string file = path.substr(path.find_last_of('/') + 1);
    // Cuts at the first dot: "photo.small.png" becomes "photo".
    return file.substr(0, file.find('.'));
}

ImagePtr decoded(const std::string& bytes, const std::string& address) {
    ImagePtr image = Image::fromData(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return image ? image->withName(fileStemOf(address)) : nullptr;
}

}  // namespace

// The application's downloader and its cache are made only on the first call that finds no
// replacement.
ImageDownloader& ImageDownloader::shared() {
    if (const auto& replacement = sharedReplacement()) return *replacement;
    // Never destroyed: downloads may still complete while the process ends.
    static auto* application = [] {
        auto cache = std::make_shared<core::KeyValueCache>(kCacheName);
        cache->setCountLimit(kMemoryCountLimit);
        cache->setCostLimit(kMemoryByteLimit);
        return new ImageDownloader(std::move(cache), net::HttpClient::shared());
    }();
    return *application;
}

void ImageDownloader::setShared(std::shared_ptr<ImageDownloader> downloader) {
    sharedReplacement() = std::move(downloader);
}

ImageDownloader::ImageDownloader(std::shared_ptr<core::KeyValueCache> cache, net::HttpClient& client)
    : cache_(std::move(cache)), client_(client) {}

// Completions still waiting for a download are dropped without being called.
ImageDownloader::~ImageDownloader() {
    // The completions of the cancelled tasks find the downloader gone and do nothing.
    alive_.reset();
    for (auto& [address, download] : downloads_) download.task->cancel();
}

bool ImageDownloader::isLoadableAddress(const std::string& address) {
    const auto url = core::Url::parse(address);
    if (!url || !url->scheme() || !url->host() || url->host()->empty()) return false;
    std::string scheme = *url->scheme();
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "https" || (scheme == "http" && core::Url::isLoopbackHost(*url->host()));
}

void ImageDownloader::loadImage(const std::string& address, Completion completion) {
    loadImage(address, ImageCacheType::memoryAndDisk, std::move(completion));
}

void ImageDownloader::loadImage(const std::string& address, ImageCacheType type, Completion completion) {
    if (!isLoadableAddress(address)) {
        completeSoon(std::move(completion), nullptr);
        return;
    }
    if (ImagePtr image = cachedImage(address)) {
        completeSoon(std::move(completion), std::move(image));
        return;
    }
    // Must be asked before the next line, whose operator[] creates the entry that isDownloading()
    // looks for.
    const bool started = isDownloading(address);
    Download& download = downloads_[address];
    download.completions.push_back(std::move(completion));
    // The type only ever narrows to memory: whichever of two sharing requests comes first, one
    // asking for memory keeps the download off the disk.
    if (type == ImageCacheType::memory) download.type = ImageCacheType::memory;
    if (!started) startDownload(address);
}

// A picture found only as bytes is decoded and put among the decoded ones, so the next call for it
// skips the decoding. Bytes that do not decode count as not cached.
ImagePtr ImageDownloader::cachedImage(const std::string& address) const {
    if (ImagePtr kept = decodedImages_.imageForAddress(address)) return kept;
    const auto bytes = cache_->objectForKey(address);
    ImagePtr image = bytes ? decoded(*bytes, address) : nullptr;
    if (image) decodedImages_.setImage(image, address);
    return image;
}

void ImageDownloader::storeImage(const ImagePtr& image, const std::string& address, ImageCacheType type) {
    if (!image || !isLoadableAddress(address)) return;
    // The bytes cache needs encoded data, so the image is written as PNG; if that yields nothing,
    // neither cache is changed.
    const std::vector<uint8_t> png = image->pngData();
    if (png.empty()) return;
    const std::string bytes(png.begin(), png.end());
    decodedImages_.setImage(image, address);
    if (type == ImageCacheType::memory) {
        cache_->setObjectInMemory(bytes, address);
    } else {
        cache_->setObject(bytes, address);
    }
}

void ImageDownloader::removeImage(const std::string& address) {
    // Both stores must drop it, as cachedImage() would otherwise still answer from the decoded
    // pictures. A download on its way is not stopped and stores its picture when it ends.
    decodedImages_.remove(address);
    cache_->removeObjectForKey(address);
}

void ImageDownloader::clear() {
    decodedImages_.clear();
    cache_->removeAllObjects();
}

void ImageDownloader::startDownload(const std::string& address) {
    net::HttpRequest request;
    request.url = address;
    request.maxResponseBytes = maxImageBytes_;
    // Redirect targets must pass the same test as the first address, so an https address cannot
    // lead to plain http on another host.
    request.allowsRedirectTo = isLoadableAddress;
    std::weak_ptr<bool> alive = alive_;
    downloads_[address].task = client_.send(request, [this, alive, address](const net::HttpResponse& response) {
        // The flag is tested before any member is used, because the captured this may be gone by
        // then.
        if (alive.lock()) finishDownload(address, response);
    });
}

void ImageDownloader::finishDownload(const std::string& address, const net::HttpResponse& response) {
    const auto found = downloads_.find(address);
    if (found == downloads_.end()) return;
    // Completions and type are taken out before the entry is erased, since they live in it.
    std::vector<Completion> completions = std::move(found->second.completions);
    const ImageCacheType type = found->second.type;
    downloads_.erase(found);

    ImagePtr image = response.ok() ? decoded(response.body, address) : nullptr;
    if (image) decodedImages_.setImage(image, address);
    if (image && type == ImageCacheType::memory) {
        // The bytes are stored as they came, without encoding the image again.
        cache_->setObjectInMemory(response.body, address);
    } else if (image) {
        cache_->setObject(response.body, address);
    } else if (response.ok()) {
        // Only a successful response that does not decode is logged; other failures reach the
        // callers as a null image.
        core::Log::warning(kDownloaderTag, "a downloaded answer is no image");
    }
    // Callers may ask again from their completion; they start afresh.
    for (Completion& completion : completions) {
        if (completion) completion(image);
    }
}

// Uses nothing of the downloader, so a posted completion still runs if the downloader is destroyed
// first.
void ImageDownloader::completeSoon(Completion completion, ImagePtr image) {
    if (!completion) return;
    core::dispatchMain([completion = std::move(completion), image = std::move(image)] { completion(image); });
}

}  // namespace ui
