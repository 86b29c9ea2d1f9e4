/*
 * Plays the broker's HTTP and web socket server for tests, with sample data and endpoints that can
 * be scripted. A request for an endpoint set through on() reaches answer(), which reads and
 * deciphers it, records it and passes it to the handler registered at that moment. Pictures,
 * uploaded files and outside endpoints go straight to the server and skip that path. reset() drops
 * handlers, records and switch states and registers the sample endpoints again, so a test can
 * replace any of them afterwards.
 */
#include "support/TestBroker.h"

#include "SVGAMovies.h"

#include "support/TestBrokerRealtimeRooms.h"
#include "support/TestBrokerPictures.h"
#include "support/TestBrokerVideoClip.h"

#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerLostAnswers.h"
#include "support/TestBrokerMeUsers.h"
#include "support/TestBrokerBonus.h"
#include "support/TestBrokerCommunity.h"
#include "support/TestBrokerCoupons.h"
#include "support/TestBrokerPiggyBank.h"
#include "support/TestBrokerFollow.h"
#include "support/TestBrokerMasterRanking.h"
#include "support/TestBrokerStatistics.h"
#include "support/TestBrokerMasters.h"
#include "support/TestBrokerInvite.h"
#include "support/TestBrokerInvitee.h"
#include "support/TestBrokerMessages.h"
#include "support/TestBrokerProfitRanking.h"
#include "support/TestBrokerHome.h"
#include "support/TestBrokerPages.h"
#include "support/TestBrokerAnalysis.h"
#include "support/TestBrokerTracking.h"
#include "support/TestBrokerNews.h"
#include "support/TestBrokerSymbolSwitches.h"

#include "core/Url.h"
#include "ui/graphics/ImageCodec.h"

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;

// Empty items are kept: "a,,b" gives three items and "a," gives two, the last one empty. A missing
// or empty text gives no items at all, not one empty item.
std::vector<std::string> commaSeparated(const std::optional<std::string>& text) {
    std::vector<std::string> items;
    if (!text || text->empty()) return items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text->find(',', start);
        // Without a further comma the count is npos less start, which substr cuts off at the end
        // of the text, so the last item needs no case of its own.
        items.push_back(text->substr(start, comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

int positiveNumber(const std::optional<std::string>& text, int fallback) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The limit of six digits keeps std::stoi within the range of int, so it cannot throw. "-3",
    // "2x" and "1000000" all give the fallback, while "0" is a number and is raised to 1 below.
    if (!text || text->empty() || text->size() > 6 || !std::all_of(text->begin(), text->end(), isDigit)) {
        return fallback;
    }
    return std::max(1, std::stoi(*text));
}

// The method alone decides whether read() expects an enciphered body; for other methods the
// parameters come from the query. Multipart bodies are taken out before this is asked.
bool isEnciphered(const std::string& method) { return method == "POST" || method == "PUT"; }

bool startsWith(const std::optional<std::string>& text, std::string_view prefix) {
    return text && text->starts_with(prefix);
}

Json fieldsAsObject(const net::FormFields& fields) {
    Json object = Json::object();
    // A name that occurs twice keeps its last value, because the assignment overwrites the earlier
    // one.
    for (const auto& [name, value] : fields) object[name] = value;
    return object;
}

// The close of the newest sample profit post (2026-12-18 08:00 UTC); each older one an hour before.
constexpr int64_t kNewestProfitPostTime = 1797580800000;

// Sample banners and menus; their pictures and pages are the broker's own, so
// that trying the client against it reaches no other host.
Json banners(const std::string& place, const std::function<std::string(std::string_view)>& url,
             const std::string& userId) {
    if (place == "INDEX") {
        // The last link carries a whole address inside its own query, so that address is
        // percent-encoded. The title stands there already encoded: a bare ampersand in place of
        // %26 would end the value after "Share ".
        return Json::array(
            {{{"img", url("/static/activity-gold.png")}, {"link", "vexlin://qzr/quotation/detail?symbolCode=XAUUSD"}},
             {{"img", url("/static/activity-deposit.png")}, {"link", "vexlin://qzr/account/recharge"}},
             {{"img", url("/static/activity-share.png")},
              {"link", "vexlin://qzr/app/browser?url=" + core::Url::percentEncode(url(TestBrokerPages::kShareActivityPath),
                                                                                core::Url::queryItemAllowedCharacters()) +
                           "&title=Share%20%26%20win"}}});
    }
    if (place == "MINE") {
        return Json::array(
            {{{"img", url("/static/banner-invite.png")}, {"link", "vexlin://qzr/invite"}},
             {{"img", url("/static/banner-gold.png")}, {"link", "vexlin://qzr/quotation/detail?symbolCode=XAUUSD"}},
             {{"img", url("/static/banner-bonus.png")}}});
    }
    // The start-up image pop-up only for its own user: it would cover every launched screen.
    if (place == "INDEX_POPUP" && userId == TestBrokerHome::kPopupUserId) {
        return Json::array({{{"img", url("/static/banner-bonus.png")}, {"link", "vexlin://qzr/account/recharge"}}});
    }
    return Json::array();
}

Json menus(const std::string& type, const std::function<std::string(std::string_view)>& url) {
    if (type == "INDEX") {
        // Eight entries: two rows of the function menu.
        const auto entry = [&url](const char* icon, const char* name, const char* link) {
            return Json{{"icon", url(icon)}, {"menuName", name}, {"link", link}};
        };
        return Json::array({entry("/static/menu-deposit.png", "Deposit", "vexlin://qzr/account/recharge"),
                            entry("/static/menu-withdraw.png", "Withdraw", "vexlin://qzr/account/withdrawal"),
                            entry("/static/menu-history.png", "History", "vexlin://qzr/account/history"),
                            entry("/static/menu-card.png", "My cards", "vexlin://qzr/account/card"),
                            entry("/static/menu-markets.png", "Markets", "vexlin://qzr/app/main?tab=quotation"),
                            entry("/static/menu-trade.png", "Trade", "vexlin://qzr/app/main?tab=trade"),
                            entry("/static/menu-live.png", "Live account", "vexlin://qzr/account/open/live"),
                            entry("/static/menu-verify.png", "Verify", "vexlin://qzr/account/kyc")});
    }
    const auto item = [&url](const char* code, const char* icon, const char* name, const std::string& link) {
        Json entry{{"icon", url(icon)}, {"menuName", name}, {"link", link}};
        // Without a code the "menu" key is left out altogether rather than sent as null.
        if (code) entry["menu"] = code;
        return entry;
    };
    if (type == "MINE") {
        return Json::array({item("GROUP", "/static/menu-copy.png", "Community groups", "vexlin://qzr/association/list"),
                            item(nullptr, "/static/menu-help.png", "Help centre", url("/help")),
                            item(nullptr, "/static/menu-history.png", "Feedback", "vexlin://qzr/app/feedback")});
    }
    if (type == "MINE_SERVICE") {
        return Json::array(
            {item(nullptr, "/static/menu-deposit.png", "Top up", "vexlin://qzr/account/recharge"),
             item(nullptr, "/static/menu-withdraw.png", "Cash out", "vexlin://qzr/account/withdrawal"),
             item(nullptr, "/static/menu-history.png", "Funding history", "vexlin://qzr/account/history"),
             item(nullptr, "/static/menu-card.png", "My cards", "vexlin://qzr/account/card"),
             item("COUPONS", "/static/menu-coupon.png", "Coupons", "vexlin://qzr/account/redpackage"),
             item(nullptr, "/static/menu-verify.png", "Verify identity", "vexlin://qzr/account/kyc"),
             item(nullptr, "/static/menu-live.png", "Live account", "vexlin://qzr/account/open/live"),
             item(nullptr, "/static/menu-help.png", "Help centre", url("/help"))});
    }
    return Json::array();
}

// Answers with what make gives, made when first asked for and kept: a run
// shows only a few of the sample pictures, and every broker (one per test
// process, one per journey) would otherwise draw and compress them all.
TestServer::Responder madeWhenFirstAsked(std::function<TestAnswer()> make) {
    // The kept answer lies behind a shared pointer, so copies of the returned lambda share one
    // result. It also lets the lambda fill it in without being mutable.
    auto made = std::make_shared<std::optional<TestAnswer>>();
    return [make = std::move(make), made](const RecordedRequest&) {
        if (!*made) *made = make();
        return **made;
    };
}

TestAnswer pngAnswer(std::string bytes) { return {200, {{"Content-Type", "image/png"}}, std::move(bytes)}; }

// A small square PNG of one colour, for the sample pictures.
std::string samplePicture(double red, double green, double blue) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, red, green, blue);
    cairo_paint(context);
    cairo_destroy(context);
    // The surface must still exist while it is encoded, and the context drawing on it is closed
    // first. The bytes are then copied into a string, the form in which an answer holds its body.
    const std::vector<uint8_t> png = ui::ImageCodec::encodePng(surface);
    cairo_surface_destroy(surface);
    return std::string(png.begin(), png.end());
}

}  // namespace

// The web socket endpoints are asked of server_, and marketFeed_ and live_ are built on market_
// and chat_. The order in which the members are declared decides when each is built, not this
// list, so moving a declaration can hand out a member that does not exist yet.
TestBroker::TestBroker(std::string keyTable, uint16_t port)
    : server_(TestServer::Security::Plain, port),
      decipher_(std::move(keyTable)),
      market_(server_.webSocketEndpoint("/webSocket/market")),
      marketFeed_(market_),
      chat_(server_.webSocketEndpoint("/webSocket/im")),
      live_(chat_) {
    // The pictures are registered once, directly on the server, and are not among the handlers
    // that reset() clears. reset() then does the first scripting as well, so a new broker and a
    // reset one get their endpoints from the same code.
    servePictures();
    reset();
}

void TestBroker::servePictures() {
    struct Picture {
        const char* path;
        double red, green, blue;
    };
    const Picture pictures[] = {
        {"/static/master-M-101.png", 0.95, 0.55, 0.2}, {"/static/master-M-102.png", 0.2, 0.5, 0.8},
        {"/static/master-M-103.png", 0.55, 0.55, 0.6}, {"/static/master-M-104.png", 0.85, 0.7, 0.15},
        {"/static/master-M-105.png", 0.3, 0.3, 0.55},  {"/static/master-M-106.png", 0.8, 0.25, 0.35},
        {"/static/master-10001.png", 0.2, 0.65, 0.45},
        {"/static/live-cover-0.png", 0.12, 0.3, 0.55},  {"/static/live-cover-1.png", 0.55, 0.25, 0.15},
        {"/static/live-cover-2.png", 0.2, 0.45, 0.3},   {"/static/live-cover-3.png", 0.4, 0.2, 0.5},
        {"/static/live-host.png", 0.75, 0.55, 0.4},
        {"/static/news-0.png", 0.85, 0.65, 0.2},    {"/static/news-1.png", 0.2, 0.55, 0.75},
        {"/static/news-2.png", 0.3, 0.6, 0.35},     {"/static/news-3.png", 0.6, 0.3, 0.55},
        {"/static/news-banner.png", 0.15, 0.35, 0.6},
        {"/static/gift-ROSE.png", 0.9, 0.2, 0.35},  {"/static/gift-COFFEE.png", 0.55, 0.35, 0.2},
        {"/static/gift-BULL.png", 0.2, 0.7, 0.3},   {"/static/gift-ROCKET.png", 0.3, 0.45, 0.9},
        {"/static/gift-GOLD.png", 0.95, 0.75, 0.2}, {"/static/gift-CROWN.png", 0.75, 0.3, 0.85},
        {"/static/bonus-task-deposit.png", 0.2, 0.45, 0.95}, {"/static/bonus-task-verify.png", 0.15, 0.7, 0.45},
        {"/static/bonus-task-trade.png", 0.95, 0.55, 0.15},  {"/static/bonus-task-invite.png", 0.85, 0.3, 0.55},
    };
    for (const Picture& picture : pictures) {
        // The picture is captured by value, because the table is local and gone by the time a
        // request first asks for the drawing.
        server_.respond("GET", picture.path, madeWhenFirstAsked([picture] {
            return pngAnswer(samplePicture(picture.red, picture.green, picture.blue));
        }));
    }
    // Here only a reference is captured and used at the first request, so the elements drawn()
    // hands out have to outlive this loop.
    for (const auto& picture : TestBrokerPictures::drawn()) {
        server_.respond("GET", picture.path,
                        madeWhenFirstAsked([&picture] { return pngAnswer(TestBrokerPictures::png(picture)); }));
    }
    server_.respond("GET", TestBrokerVideoClip::kPath, &TestBrokerVideoClip::answer);
    // The animated gifts' full-screen animations, made by the project's animation builder.
    const std::pair<const char*, uint32_t> animations[] = {{"/static/gift-ROCKET.svga", 0xFF6A2B},
                                                           {"/static/gift-CROWN.svga", 0xF7C900}};
    for (const auto& animation : animations) {
        // The colour is copied out for the lambda, which runs long after the local table has gone.
        const uint32_t colour = animation.second;
        server_.respond("GET", animation.first, madeWhenFirstAsked([colour]() -> TestAnswer {
            return {200, {{"Content-Type", "application/octet-stream"}}, SVGAMovies::giftAnimation(colour)};
        }));
    }
}

// The order matters where two of these calls register the same method and path, since on()
// replaces the earlier handler and the last call wins. Parts with a state of their own are reset
// just before they serve. Uploaded files are not touched.
void TestBroker::reset() {
    // This takes no route off the server: a path that was scripted before and is not registered
    // again still reaches answer(), which finds no handler and gives 404.
    handlers_.clear();
    requests_.clear();
    market_.reset();
    // Only these three switches start enabled; a key that is not in the map counts as disabled.
    switches_ = {{"NEWS_ANALYSIS", true}, {"MARKET_FLUCTUATION", true}, {"MARKET_ALARM", true}};
    switchRefusals_.clear();
    serveCommonEndpoints();
    users_.serve(*this);
    TestBrokerPages::serve(*this);
    depositOffer_.reset();
    depositOffer_.serve(*this);
    markets_.serve(*this);
    trading_.serve(*this);
    coupons_.reset();
    coupons_.serve(*this);
    bonus_.reset();
    bonus_.serve(*this);
    TestBrokerPiggyBank::serve(*this);
    TestBrokerCommunity::serve(*this);
    TestBrokerFollow::serve(*this);
    TestBrokerMasters::serve(*this);
    TestBrokerMasterRanking::serve(*this);
    TestBrokerStatistics::serve(*this);
    TestBrokerInvite::serve(*this);
    TestBrokerMessages::serve(*this);
    TestBrokerHome::serve(*this);
    TestBrokerInvitee::serve(*this);
    live_.reset();
    live_.serve(*this);
    TestBrokerRealtimeRooms::serve(*this);
    deposit_.reset();
    deposit_.serve(*this);
    agent_.reset();
    agent_.serve(*this);
    cards_.reset();
    cards_.serve(*this);
    crypto_.reset();
    crypto_.serve(*this);
    remittance_.reset();
    remittance_.serve(*this);
    withdrawal_.reset();
    withdrawal_.serve(*this);
    ownAccount_.reset();
    ownAccount_.serve(*this);
    TestBrokerSymbolSwitches::serve(*this);
    TestBrokerAnalysis::serve(*this);
    TestBrokerTracking::serve(*this);
    TestBrokerNews::serve(*this);
    TestBrokerAccountCards::script(*this);
    TestBrokerLostAnswers::script(*this);
    TestBrokerMeUsers::script(*this);
    TestBrokerProfitRanking::serve(*this);
    TestBrokerDepositOffer::scriptFirstDepositUser(*this);
    TestBrokerAccountOpening::scriptIdentityUser(*this);
    accountOpening_.serve(*this);
    accountDeletion_.serve(*this);
    outsideProviders_.reset();
    outsideProviders_.serve(*this);
    alarms_.reset();
    alarms_.serve(*this);
    calendar_.reset();
    calendar_.serve(*this);
}

// The port is asked for at each call, so the address fits whatever port the server listens on. No
// slash is added: the path has to begin with one.
std::string TestBroker::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + std::string(path);
}

void TestBroker::on(const std::string& method, const std::string& path, Handler handler) {
    handlers_[{method, path}] = std::move(handler);
    // The server's responder holds the method and path, not the handler, and looks the handler up
    // for each request. Registering again therefore takes effect at once. It also holds this
    // broker's address, so the broker must stay in place as long as the server may answer.
    server_.respond(method, path,
                    [this, method, path](const RecordedRequest& recorded) { return answer(method, path, recorded); });
}

// Gives a copy, or an empty Handler when nothing is registered, which must be tested before it is
// called. The copy stays usable after on() has replaced the original, so a new handler can fall
// back on the old one.
TestBroker::Handler TestBroker::handler(const std::string& method, const std::string& path) const {
    const auto found = handlers_.find({method, path});
    return found == handlers_.end() ? Handler() : found->second;
}

// Bypasses handlers_, so such requests are neither deciphered nor recorded, lastRequest() does not
// find them, and clearing the handlers in reset() does not remove them.
void TestBroker::onOutside(const std::string& method, const std::string& path, TestServer::Responder responder) {
    server_.respond(method, path, std::move(responder));
}

TestAnswer TestBroker::answer(const std::string& method, const std::string& path, const RecordedRequest& recorded) {
    const auto found = handlers_.find({method, path});
    // A request without a handler is answered before it is recorded, as plain text and without an
    // envelope.
    if (found == handlers_.end()) return TestAnswer::text(404, "No endpoint " + method + " " + path);
    // A copy: the handler may script the broker anew.
    const Handler handler = found->second;
    // Recorded before the problem is looked at, so a test can also inspect a request that was
    // refused.
    requests_.push_back(read(recorded));
    // Also a copy: a handler that calls reset() empties requests_, and a reference into it would
    // dangle while the handler still reads the request.
    const TestBrokerRequest request = requests_.back();
    if (request.problem) return envelope(400, *request.problem);
    return handler(request);
}

TestAnswer TestBroker::envelope(int64_t code, const std::string& msg, nlohmann::ordered_json data, int64_t delayMs) {
    // The code is part of the JSON body; a refusal such as 400 is told there and is not set as the
    // HTTP status here.
    const Json body = {{"code", code}, {"msg", msg}, {"data", std::move(data)}};
    TestAnswer answer = TestAnswer::json(body.dump());
    answer.delayMs = delayMs;
    return answer;
}

nlohmann::ordered_json TestBroker::paged(nlohmann::ordered_json list, bool haveNext) {
    return {{"list", std::move(list)}, {"haveNext", haveNext}};
}

nlohmann::ordered_json TestBroker::pageInOrder(const nlohmann::ordered_json& records, int64_t pageNo,
                                               int64_t pageSize) {
    // Zero and negative values are raised to 1, so the start index cannot be negative and a page
    // has room for at least one record.
    pageNo = std::max<int64_t>(1, pageNo);
    pageSize = std::max<int64_t>(1, pageSize);
    const auto total = static_cast<int64_t>(records.size());
    Json list = Json::array();
    // With 5 records and a page size of 2, page 2 takes indices 2 and 3 and has a next page, as 4
    // is less than 5. Page 3 takes index 4 alone and has none. A page past the end is an empty
    // list, not an error.
    for (int64_t at = (pageNo - 1) * pageSize; at < std::min(total, pageNo * pageSize); ++at) {
        list.push_back(records[static_cast<std::size_t>(at)]);
    }
    return paged(std::move(list), pageNo * pageSize < total);
}

nlohmann::ordered_json TestBroker::newestFirstPage(const nlohmann::ordered_json& records,
                                                   const TestBrokerRequest& request, int64_t defaultPageSize) {
    const int64_t pageNo = std::max<int64_t>(1, request.number("pageNo", 1));
    const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", defaultPageSize));
    const auto total = static_cast<int64_t>(records.size());
    Json list = Json::array();
    for (int64_t at = (pageNo - 1) * pageSize; at < std::min(total, pageNo * pageSize); ++at) {
        // The records lie oldest first and are read from the back: of 5 records with a page size
        // of 2, page 1 gives indices 4 and 3, and page 3 gives index 0.
        list.push_back(records[static_cast<std::size_t>(total - 1 - at)]);
    }
    return paged(std::move(list), pageNo * pageSize < total);
}

// Searches from the newest request backwards and compares the path only, so a GET and a PUT of one
// path are not told apart. The pointer leads into requests_: reset() invalidates it and a further
// request may, so copy what is needed for longer.
const TestBrokerRequest* TestBroker::lastRequest(std::string_view path) const {
    for (auto request = requests_.rbegin(); request != requests_.rend(); ++request) {
        if (request->recorded.path == path) return &*request;
    }
    return nullptr;
}

TestBrokerRequest TestBroker::read(const RecordedRequest& recorded) const {
    TestBrokerRequest request;
    request.recorded = recorded;
    const auto contentType = recorded.header("Content-Type");
    // This comes first because an upload is a POST too and would otherwise be refused as not
    // enciphered. File parts stay in the recorded request; only plain fields become parameters.
    if (startsWith(contentType, "multipart/form-data")) {
        for (const auto& part : recorded.parts) {
            if (!part.fileName) request.parameters[part.name] = part.data;
        }
        return request;
    }
    if (!isEnciphered(recorded.method)) {
        request.parameters = fieldsAsObject(recorded.query);
        return request;
    }
    // Only the beginning is compared, so a charset after the media type does no harm.
    if (startsWith(contentType, "application/json")) {
        // Parsing without exceptions gives a discarded value for broken JSON. That is no object
        // either, so it ends in the same problem as a body of the wrong shape.
        const Json body = Json::parse(recorded.body, nullptr, false);
        if (!body.is_object() || !body.contains("data") || !body["data"].is_string() || !body.contains("stamp") ||
            !body["stamp"].is_string()) {
            request.problem = "The body is no enciphered JSON body";
            return request;
        }
        readEnciphered(request, body["data"].get<std::string>(), body["stamp"].get<std::string>(), true);
        return request;
    }
    const Json fields = fieldsAsObject(recorded.formFields());
    // The lookups below work on a constant object, where reading a missing key is undefined, so
    // both names have to be proved present first.
    if (!fields.contains("data") || !fields.contains("stamp")) {
        request.problem = "The body is not enciphered";
        return request;
    }
    readEnciphered(request, fields["data"].get<std::string>(), fields["stamp"].get<std::string>(), false);
    return request;
}

void TestBroker::readEnciphered(TestBrokerRequest& request, const std::string& data, const std::string& stamp,
                                bool jsonPlainText) const {
    // The stamp is stored before deciphering, so it can be inspected even when the body turns out
    // to be unreadable.
    request.stamp = stamp;
    request.plainText = decipher_.decipher(data, stamp);
    if (!request.plainText) {
        request.problem = "The body could not be deciphered";
        return;
    }
    if (!jsonPlainText) {
        // The deciphered text of a form body is itself an encoded form, so it is decoded a second
        // time, now into the real parameters.
        request.parameters = fieldsAsObject(RecordedRequest::decodeForm(*request.plainText));
        return;
    }
    // An empty text is a request without parameters. Parsing it as JSON would fail and turn a
    // valid request into a problem.
    if (request.plainText->empty()) return;
    request.parameters = Json::parse(*request.plainText, nullptr, false);
    if (!request.parameters.is_object()) {
        // The parameters go back to an empty object, so the recorded request can still be asked
        // for parameters after its body proved to be an array, a bare value or broken JSON.
        request.parameters = Json::object();
        request.problem = "The deciphered body is no JSON object";
    }
}

void TestBroker::serveCommonEndpoints() {
    // Wraps url() as a plain callable for the helpers outside the class, which have no broker to
    // ask.
    const auto address = [this](std::string_view path) { return url(path); };
    on("PUT", "/front/common/start", [](const TestBrokerRequest&) { return envelope(200, "success"); });
    on("PUT", "/front/common/fcmToken", [](const TestBrokerRequest& request) {
        // A missing token and an empty one are refused alike.
        if (request.parameter("token").value_or("").empty()) return envelope(400, "token is required");
        return envelope(200, "success");
    });
    on("GET", "/front/common/update", [this](const TestBrokerRequest&) {
        return envelope(200, "success",
                        {{"currentVersion", "1.0.0"},
                         {"minVersion", "1.0.0"},
                         {"info", "Faster quotes\nBug fixes"},
                         {"url", url("/download")}});
    });
    serveSwitches();
    on("GET", "/front/common/config", [](const TestBrokerRequest& request) {
        Json config = Json::object();
        // Any key gets a value made from its own name, so "a,b" gives two entries and a request
        // without keys gives an empty object, never a refusal.
        for (const auto& key : commaSeparated(request.parameter("keys"))) config[key] = "sample value of " + key;
        return envelope(200, "success", config);
    });
    on("GET", "/front/common/text", [](const TestBrokerRequest& request) {
        Json texts = Json::object();
        for (const auto& key : commaSeparated(request.parameter("keys"))) texts[key] = "Sample text of " + key;
        return envelope(200, "success", texts);
    });
    on("GET", "/front/common/banner", [this, address](const TestBrokerRequest& request) {
        // The signed-in user is passed on because the start-up pop-up depends on who asks; the
        // other places ignore it.
        return envelope(200, "success",
                        banners(request.parameter("type").value_or(""), address, users_.signedInUser(request)));
    });
    on("GET", "/front/common/menu", [address](const TestBrokerRequest& request) {
        return envelope(200, "success", menus(request.parameter("type").value_or(""), address));
    });
    on("GET", "/front/common/support", [address](const TestBrokerRequest&) {
        // The entries differ in the fields they carry: PHONE has no links, EMAIL has no icon,
        // LIVE_CHAT has no info and only LINE has a reward. A client can count on nothing but the
        // contactType, and in the last element not even on that.
        return envelope(
            200, "success",
            Json::array(
                {{{"contactType", "PHONE"}, {"info", kServicePhone}, {"icon", address("/static/service-phone.png")}},
                 {{"contactType", "EMAIL"}, {"info", kServiceEmail}, {"webLink", "mailto:support@vexlin.test"}, {"appLink", ""}},
                 {{"contactType", "LIVE_CHAT"},
                  {"webLink", address("/support/chat")},
                  {"appLink", ""},
                  {"icon", address("/static/service-live-chat.png")}},
                 {{"contactType", "AGENT"},
                  {"info", "85291234567"},
                  {"appLink", "whatsapp://send?phone=85291234567"},
                  {"webLink", address("/support/agent")},
                  {"icon", address("/static/service-agent.png")}},
                 {{"contactType", "OFFICIAL_GROUP"},
                  {"info", "Vexlin traders"},
                  {"appLink", "tg://resolve?domain=vexlin_traders"},
                  {"webLink", address("/support/group")},
                  {"icon", address("/static/service-group.png")}},
                 {{"contactType", "LINE"},
                  {"contactTypeName", "LINE"},
                  {"info", "@vexlin"},
                  {"appLink", "line://ti/p/@vexlin"},
                  {"webLink", address("/support/line")},
                  {"icon", address("/static/service-line.png")},
                  {"rewardMoney", 5}},
                 {{"contactType", "WHATSAPP"},
                  {"contactTypeName", "WhatsApp"},
                  {"info", "+852 9123 4567"},
                  {"appLink", ""},
                  {"webLink", address("/support/whatsapp")},
                  {"icon", address("/static/service-whatsapp.png")}},
                 // Kinds the app does not know, and an element that is no channel at all.
                 {{"contactType", "TELEGRAM"}, {"contactTypeName", "Telegram"}, {"info", "@vexlin"}},
                 "not a channel"}));
    });
    on("GET", "/front/common/profitPost", [this](const TestBrokerRequest& request) { return profitPosts(request); });
    on("GET", "/common/region/code", [](const TestBrokerRequest&) {
        return envelope(200, "success",
                        Json::array({{{"code", "JP"}, {"desc", "Japan"}, {"phoneCode", "81"}},
                                     {{"code", "GB"}, {"desc", "United Kingdom"}, {"phoneCode", "44"}},
                                     {{"code", "IN"}, {"desc", "India"}, {"phoneCode", "91"}}}));
    });
    on("POST", "/front/survey/submit", [](const TestBrokerRequest&) { return envelope(200, "success"); });
    on("POST", "/common/upload", [this](const TestBrokerRequest& request) { return upload(request); });
    // Feedback takes a description, from a signed-in user or from a device
    // nobody is signed in on; its contact and picture addresses are kept as
    // the request recorded them.
    on("POST", "/front/common/feedback", [](const TestBrokerRequest& request) {
        if (request.parameter("content").value_or("").empty()) return envelope(400, "content is required");
        return envelope(200, "success");
    });
}

void TestBroker::serveSwitches() {
    auto switchRecord = [this](const std::string& type) {
        // The state is looked up at each request, so a change made by updateSwitch shows in the
        // next answer. An unknown type is reported as DISABLE and not refused.
        const auto state = switches_.find(type);
        const bool enabled = state != switches_.end() && state->second;
        return Json{{"type", type}, {"status", enabled ? "ENABLE" : "DISABLE"}};
    };
    on("GET", "/common/switch/getSwitchList", [switchRecord](const TestBrokerRequest& request) {
        Json list = Json::array();
        // The list follows the order of the types asked for and repeats a type that is named
        // twice.
        for (const auto& type : commaSeparated(request.parameter("types"))) list.push_back(switchRecord(type));
        return envelope(200, "success", list);
    });
    on("GET", "/common/switch/getSwitch", [switchRecord](const TestBrokerRequest& request) {
        return envelope(200, "success", switchRecord(request.parameter("type").value_or("")));
    });
    on("PUT", "/common/switch/updateSwitch", [this](const TestBrokerRequest& request) {
        const auto type = request.parameter("type");
        const auto status = request.parameter("status");
        // A missing status differs from both words and so is refused here too. After this check
        // anything other than ENABLE can only be DISABLE, which the assignment below relies on.
        if (!type || type->empty() || (status != "ENABLE" && status != "DISABLE")) {
            return envelope(400, "type and status ENABLE or DISABLE are required");
        }
        // A scripted refusal returns before the assignment, so the switch keeps its old state, and
        // reading it still succeeds.
        if (const auto refusal = switchRefusals_.find(*type); refusal != switchRefusals_.end()) {
            return envelope(refusal->second.first, refusal->second.second);
        }
        switches_[*type] = status == "ENABLE";
        return envelope(200, "success");
    });
}

bool TestBroker::switchEnabled(const std::string& key) const {
    const auto state = switches_.find(key);
    return state != switches_.end() && state->second;
}

void TestBroker::refuseSwitchChanges(const std::string& key, int64_t code, const std::string& message) {
    // The refusal holds for every later change of this switch until reset(); a second call for the
    // same key replaces its code and message.
    switchRefusals_[key] = {code, message};
}

TestAnswer TestBroker::profitPosts(const TestBrokerRequest& request) const {
    const int pageNo = positiveNumber(request.parameter("pageNo"), 1);
    const int pageSize = positiveNumber(request.parameter("pageSize"), 20);
    Json list = Json::array();
    const int first = (pageNo - 1) * pageSize;
    // Page 2 with 20 posts a page covers indices 20 to 39, cut off at the number of samples; a
    // page past the end gives an empty list.
    for (int index = first; index < std::min(first + pageSize, kSampleProfitPostCount); ++index) {
        const bool gold = index % 2 == 0;
        // Each value follows from the index alone, so a post looks the same whatever page size it
        // is fetched with. Index 0 is a XAUUSD sale with a profit of 100.25; index 1 is a EURUSD
        // purchase that closed one hour, 3,600,000 ms, earlier.
        list.push_back({{"id", index + 1},
                        {"nickname", "Trader " + std::to_string(index + 1)},
                        {"profilePhoto", url("/static/menu-copy.png")},
                        {"symbol", gold ? "XAUUSD" : "EURUSD"},
                        {"openDirection", index % 3 == 0 ? "SELL" : "BUY"},
                        {"volume", index % 4 == 0 ? "1.5" : "0.1"},
                        {"openPrice", gold ? "2031.50" : "1.08412"},
                        {"closePrice", gold ? "2045.10" : "1.08950"},
                        {"closeTime", std::to_string(kNewestProfitPostTime - int64_t{index} * 3'600'000)},
                        {"profit", std::to_string(100 + index) + ".25"}});
    }
    return envelope(200, "success", paged(std::move(list), first + pageSize < kSampleProfitPostCount));
}

TestAnswer TestBroker::upload(const TestBrokerRequest& request) {
    // The part must have the name "file" and a file name as well; a plain form field called "file"
    // does not count.
    const auto file = std::find_if(request.recorded.parts.begin(), request.recorded.parts.end(),
                                   [](const RecordedPart& part) { return part.name == "file" && part.fileName; });
    if (file == request.recorded.parts.end()) return envelope(400, "No file part");
    // Numbered from the count of files kept so far, so the first is /uploads/1. As reset() keeps
    // the files, the numbers go on and an address given out earlier is not used again.
    const std::string path = "/uploads/" + std::to_string(uploadedFiles_.size() + 1);
    const std::string address = url(path);
    // The key is the full address that the client receives, so a test can find the bytes by the
    // address a later request sends.
    uploadedFiles_[address] = file->data;
    // Registered on the server itself rather than through on(), so fetching the file is not
    // recorded and the address still works after reset(). A part that names no content type is
    // served as plain bytes.
    server_.answer(
        "GET", path,
        TestAnswer{200, {{"Content-Type", file->contentType.value_or("application/octet-stream")}}, file->data});
    return envelope(200, "success", Json::array({address}));
}
