#include "Business/Other/Test/PXMDeveloperBrowser.h"

#include "net/HttpClient.h"

bool PXMDeveloperBrowser::open(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return true;
    net::HttpRequest request;
    request.url = url;
    // The address may carry a sign-in's state: nothing of it is logged.
    request.logsOutcome = false;
    net::HttpClient::shared().send(request, [](const net::HttpResponse&) {});
    return true;
}
