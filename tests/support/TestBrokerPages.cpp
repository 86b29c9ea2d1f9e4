/*
 * Answers the app's web page requests with fixed HTML held in memory. The agreement, help and
 * invitation pages share one template that is filled with the requested path, while the share
 * offer and the customer chat each have their own document. No handler keeps state: what the app
 * tells a page leaves that page as a request to the record path, which gets an empty answer. All
 * routes are put in place by one call to serve, which must run before the app opens a page.
 */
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

// Both arguments are percent-encoded because an account's JSON may hold "&" or "=", which would
// split the query: {"id":1} travels as %7B%22id%22%3A1%7D. A token that is no string is recorded
// as a marker text, so a test can tell a wrong type from an empty token. The link leads to another
// page of the same template, which gives a test a second page to navigate to.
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

// The broker's customer chat where no chat service can be installed: the
// service team greets the customer of the chat group in the query and
// answers each message.
constexpr const char* kLiveChatPath = "/test/livechat";
// The chat runs wholly in the page and sends nothing to the broker. preventDefault stops the form
// from reloading the page, which would drop the conversation; textContent shows typed markup as
// plain text. Blank input is ignored, and the reply follows 800 ms after each message.
constexpr const char* kLiveChatHtml = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Live chat</title>
<style>
body { font-family: sans-serif; margin: 0; display: flex; flex-direction: column; height: 100vh; }
#messages { flex: 1; overflow-y: auto; padding: 12px; }
.agent, .customer { margin: 6px 0; padding: 8px 12px; border-radius: 12px; max-width: 75%; }
.agent { background: #eef1f6; }
.customer { background: #1f6fe5; color: white; margin-left: auto; }
form { display: flex; padding: 8px; border-top: 1px solid #ddd; }
input { flex: 1; padding: 8px; }
</style></head>
<body>
<div id="messages"><div class="agent">Hello, this is the Vexlin service team. How can we help you today?</div></div>
<form id="send"><input id="text" placeholder="Type a message" autocomplete="off"><button>Send</button></form>
<script>
function say(kind, text) {
  const line = document.createElement('div');
  line.className = kind;
  line.textContent = text;
  document.getElementById('messages').appendChild(line);
}
document.getElementById('send').addEventListener('submit', function (event) {
  event.preventDefault();
  const box = document.getElementById('text');
  if (!box.value.trim()) return;
  say('customer', box.value);
  box.value = '';
  setTimeout(function () { say('agent', 'Thank you, an agent is looking into it.'); }, 800);
});
</script></body></html>
)html";

// An activity page with the broker's share offer: on load it asks for the
// share button in the bar, and its own button opens the share screen.
constexpr const char* kShareActivityHtml = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Share &amp; win</title>
<style>
body { font-family: sans-serif; margin: 0; padding: 24px; background: #f4f0ff; color: #241a3d; }
button { width: 100%; padding: 14px; border: 0; border-radius: 24px; background: #6d3fe0; color: white; font-size: 17px; }
</style></head>
<body>
<h1>Share &amp; win</h1>
<p>Share Vexlin with your friends. When a friend signs up and trades, you both get a cash reward.</p>
<button id="share" onclick="shareOffer()">Share with friends</button>
<script>
const offer = {
  title: 'Trade with me on Vexlin',
  link: location.origin + '/invite/info',
  imgUrl: location.origin + '/static/activity-share.png'
};
function post(name, body) {
  const handlers = window.webkit && window.webkit.messageHandlers;
  if (handlers && handlers[name]) handlers[name].postMessage(body);
}
function shareOffer() { post('showShareDialog', offer); }
post('showShareMenu', Object.assign({isShow: true}, offer));
</script></body></html>
)html";

// The title goes in as raw HTML, so it has to be free of markup characters.
TestAnswer page(const std::string& title) {
    std::string html = kPageHtml;
    // The placeholder stands in both the title and the heading, hence the loop. The search resumes
    // where the inserted title begins, so a title must not contain the placeholder itself.
    for (auto at = html.find("PAGE_TITLE"); at != std::string::npos; at = html.find("PAGE_TITLE", at)) {
        // 10 is the length of "PAGE_TITLE"; the two have to change together.
        html.replace(at, 10, title);
    }
    return {200, {{"Content-Type", "text/html; charset=utf-8"}}, html};
}

}  // namespace

void TestBrokerPages::serve(TestBroker& broker) {
    for (const char* path : kPagePaths) {
        // The handler owns a copy of the path and builds the page anew for each request.
        broker.on("GET", path, [title = std::string(path)](const TestBrokerRequest&) { return page(title); });
    }
    // The page posts to window.webkit.messageHandlers and does nothing where a handler is absent.
    // Its links start with location.origin, so they follow whatever host and port the broker has.
    // The raw string needs its "html" delimiter, as the button's onclick contains the two
    // characters that would end a plain one.
    broker.on("GET", kShareActivityPath, [](const TestBrokerRequest&) {
        return TestAnswer{200, {{"Content-Type", "text/html; charset=utf-8"}}, kShareActivityHtml};
    });
    broker.on("GET", kLiveChatPath, [](const TestBrokerRequest&) {
        return TestAnswer{200, {{"Content-Type", "text/html; charset=utf-8"}}, kLiveChatHtml};
    });
    // 204 fits a fetch whose answer the page never reads.
    broker.on("GET", kRecordPath, [](const TestBrokerRequest&) { return TestAnswer::text(204, ""); });
}
