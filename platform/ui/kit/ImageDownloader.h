#pragma once

#include "ui/graphics/Image.h"
#include "ui/kit/DecodedImageCache.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {
class KeyValueCache;
}
namespace net {
class HttpClient;
class HttpTask;
struct HttpResponse;
}  // namespace net

namespace ui {

// Where a stored image is kept.
enum class ImageCacheType {
    // Memory only: gone once memory lets it go or the application ends.
    // For pictures that must not reach the disk, such as identity documents.
    memory,
    memoryAndDisk,
};

// Loads pictures by their http or https address: from the cache when it has
// them, else downloaded once and kept, in memory and on disk, as the bytes
// that came. Requests for an address already on its way share that download.
// A failed download, an answer over the size limit or bytes that are no
// image report failure and keep nothing. Main thread only; completions run on
// the main loop, never inside the call that asked.
class ImageDownloader {
public:
    // The loaded image, or nothing when the address is not usable or the load failed.
    using Completion = std::function<void(const ImagePtr& image)>;

    static constexpr int64_t kDefaultMaxImageBytes = 20 * 1024 * 1024;

    // The application's downloader: its cache "images" in the cache folder,
    // the shared HTTP client.
    static ImageDownloader& shared();
    // Replaces what shared() returns, for tests; nullptr returns to the application's own.
    static void setShared(std::shared_ptr<ImageDownloader> downloader);

    // Keeps images in cache and downloads with client; both must outlive the downloader.
    ImageDownloader(std::shared_ptr<core::KeyValueCache> cache, net::HttpClient& client);
    ~ImageDownloader();
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    // Whether address is an absolute https address with a host, or an http
    // one of this machine (a local test server): pictures come over https
    // only, and a redirect may lead only to such an address too.
    static bool isLoadableAddress(const std::string& address);

    // The pixels' bytes the decoded pictures kept for scrolling back may take.
    static constexpr std::size_t kDecodedImageBytes = 32 * 1024 * 1024;

    // The most bytes a downloaded image may have.
    int64_t maxImageBytes() const { return maxImageBytes_; }
    void setMaxImageBytes(int64_t bytes) { maxImageBytes_ = bytes; }

    void loadImage(const std::string& address, Completion completion);
    // The same, keeping a downloaded image as type says: memory only for
    // pictures that must not reach the disk (a download shared with such a
    // request stays in memory too).
    void loadImage(const std::string& address, ImageCacheType type, Completion completion);
    // The image the cache holds for address, without downloading; nothing when it has none.
    ImagePtr cachedImage(const std::string& address) const;
    // Keeps image under address, so that loading that address needs no
    // download. Images under other addresses are not kept.
    void storeImage(const ImagePtr& image, const std::string& address,
                    ImageCacheType type = ImageCacheType::memoryAndDisk);
    void removeImage(const std::string& address);
    // Empties the cache, memory and disk; downloads on their way still complete.
    void clear();

    // Whether a download for address is on its way.
    bool isDownloading(const std::string& address) const { return downloads_.count(address) != 0; }

private:
    struct Download {
        std::shared_ptr<net::HttpTask> task;
        std::vector<Completion> completions;
        ImageCacheType type = ImageCacheType::memoryAndDisk;
    };

    void startDownload(const std::string& address);
    void finishDownload(const std::string& address, const net::HttpResponse& response);
    static void completeSoon(Completion completion, ImagePtr image);

    // The bytes of the pictures, in memory and on disk.
    std::shared_ptr<core::KeyValueCache> cache_;
    // The last pictures handed out, decoded.
    mutable DecodedImageCache decodedImages_{kDecodedImageBytes};
    net::HttpClient& client_;
    int64_t maxImageBytes_ = kDefaultMaxImageBytes;
    std::map<std::string, Download> downloads_;
    // Lets completions of downloads tell whether the downloader still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
