#include "support/TestBrokerPages.h"

#include "support/TestBroker.h"

#include <string>

namespace {

// The paths of the web pages the app links to (fragments are not sent).
constexpr const char* kPagePaths[] = {
    "/protocol/client.html", "/protocol/cookie.html", "/protocol/legal.html", "/protocol/risk.html",
    "/help-center/",         "/invite/info",          "/guide/",              "/case/index",
    "/tutorial/",            "/tutorial",             "/team-confrontation/", "/red-package",
    "/invite/invite-rule/",  "/invite/raiders/",      "/upload-sample",       "/live-share",
    "/economic-calendar/",   "/customer-service/",
};

constexpr const char* kPageHtml = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>PAGE_TITLE</title>
<script>
function record(fn, arg) {
  fetch('/page/record?fn=' + encodeURIComponent(fn) + '&arg=' + encodeURIComponent(arg));
}
function onLoginChanged(token) { record('onLoginChanged', typeof token === 'string' ? token : '<not a text>'); }
function onAccountChanged(account) { record('onAccountChanged', JSON.stringify(account)); }
</script></head>
<body><h1>PAGE_TITLE</h1><a id="second" href="/invite/info">next</a></body></html>
)";

TestAnswer page(const std::string& title) {
    std::string html = kPageHtml;
    for (auto at = html.find("PAGE_TITLE"); at != std::string::npos; at = html.find("PAGE_TITLE", at)) {
        html.replace(at, 10, title);
    }
    return {200, {{"Content-Type", "text/html; charset=utf-8"}}, html};
}

}  // namespace

void TestBrokerPages::serve(TestBroker& broker) {
    for (const char* path : kPagePaths) {
        broker.on("GET", path, [title = std::string(path)](const TestBrokerRequest&) { return page(title); });
    }
    broker.on("GET", kRecordPath, [](const TestBrokerRequest&) { return TestAnswer::text(204, ""); });
}
