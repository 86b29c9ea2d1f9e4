/*
 * Turns an address into a file name and keeps the downloaded bytes under it. cacheSVGA first tests
 * the address, then looks on disk, and only then sends a request whose body svgaWriteWhole stores.
 * getCache finds a file by computing the same name again, so the folder itself is the only record
 * and nothing is kept in memory between calls.
 */
#include "Business/Other/Live/New/Other/SVGAManager.h"

#include "Info/PXMDeploymentSettings.h"
#include "core/Crypto.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/Url.h"
#include "net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace {

constexpr const char* kSvgaTag = "SVGA";

std::string svgaLowerScheme(const core::Url& url) {
    // Schemes are case-insensitive, so "HTTPS" has to compare equal to "https". The unsigned char
    // parameter keeps tolower defined for bytes above 127.
    std::string scheme = url.scheme().value_or("");
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

// Written beside the file under a name of its own, then moved over it.
bool svgaWriteWhole(const std::filesystem::path& file, const std::string& bytes) {
    // The error_code overloads keep file errors from throwing. A folder that could not be created
    // shows up below as a stream that failed to open.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".download";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk sets the fail state before it is
        // tested. Testing before the close could miss it.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // Both names lie in the same folder, so the rename stays on one volume and replaces an older
    // file in one step.
    std::filesystem::rename(temporary, file, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace

std::filesystem::path SVGAManager::cacheFolder() { return core::Paths::cacheDir() / "svga"; }

std::string SVGAManager::fileNameOf(const std::string& address) {
    return core::Crypto::hex(core::Crypto::sha256(address)) + ".svga";
}

std::optional<std::filesystem::path> SVGAManager::getCache(const std::optional<std::string>& address) {
    if (!address || address->empty()) return std::nullopt;
    const std::filesystem::path file = cacheFolder() / fileNameOf(*address);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

bool SVGAManager::isFetchableAddress(const std::string& address) {
    return isFetchableAddress(address, PXMDeploymentSettings::shared().frontDomain());
}

bool SVGAManager::isFetchableAddress(const std::string& address, const std::string& apiDomain) {
    const auto url = core::Url::parse(address);
    if (!url || !url->host() || url->host()->empty()) return false;
    const std::string scheme = svgaLowerScheme(*url);
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    const auto api = core::Url::parse(apiDomain);
    return api && api->host() && core::Url::isLoopbackHost(*api->host());
}

void SVGAManager::cacheSVGA(const std::optional<std::string>& address, Completion completion) {
    if (!address || address->empty() || !isFetchableAddress(*address)) {
        if (completion) completion(false);
        return;
    }
    if (getCache(address)) {
        core::Log::info(kSvgaTag, "SVGA已下载");
        if (completion) completion(true);
        return;
    }
    net::HttpRequest request;
    request.url = *address;
    request.maxResponseBytes = kMaxFileBytes;
    // Redirect targets go through the same rule, so an https address cannot lead to plain http
    // unless the API host is loopback.
    request.allowsRedirectTo = [](const std::string& to) { return isFetchableAddress(to); };
    const std::filesystem::path file = cacheFolder() / fileNameOf(*address);
    net::HttpClient::shared().send(request, [file, completion](const net::HttpResponse& response) {
        // The order matters: an empty body counts as a failure and is never written, or getCache
        // would later find an empty file.
        const bool cached = response.ok() && !response.body.empty() && svgaWriteWhole(file, response.body);
        if (cached) {
            core::Log::info(kSvgaTag, "SVGA下载成功");
        } else {
            core::Log::warning(kSvgaTag, "SVGA下载失败: " + std::to_string(response.status));
        }
        if (completion) completion(cached);
    });
}
