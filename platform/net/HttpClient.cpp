/*
 * Checks a request, builds a SoupMessage from its URL, query, headers and body, and hands that to
 * a task which runs it on the client's one session. The checks come first because the later steps
 * lean on them: uriWithQuery, for one, uses the parsed URL without testing it. A request that
 * fails them gets a task too, but one that is failed from the main loop and never reaches libsoup.
 */
#include "net/HttpClient.h"

#include "net/HttpSyntax.h"
#include "net/HttpTaskImpl.h"

#include <libsoup/soup.h>

#include <optional>

namespace net {

namespace {

// The same flags HttpSyntax parses with, so a URL that passed the check there also parses here.
constexpr auto kUriFlags = static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS);
// Parallel connections to one host; libsoup's default of 2 would queue a
// screen's requests behind each other.
constexpr int kMaxConnectionsPerHost = 6;
// Shared by all hosts: four hosts with 6 connections each use it up.
constexpr int kMaxConnections = 24;

// Gives the first problem found, which becomes the message of the InvalidRequest error.
std::optional<std::string> problemWith(const HttpRequest& request) {
    if (!HttpSyntax::isToken(request.method)) return "The method is not a valid HTTP method";
    if (!HttpSyntax::areHeaders(request.headers)) return "A header has an invalid name or value";
    if (request.timeoutMs <= 0) return "The time-out must be positive";
    // A limit of 0 is valid and lets only an empty body through.
    if (request.maxResponseBytes && *request.maxResponseBytes < 0) return "The answer size limit must not be negative";
    return HttpSyntax::problemWithUrl(request.url, {"http", "https"});
}

// Leaves just letters, digits and -._~ as they are, so an & or = inside a value cannot split it:
// "a b&c" becomes "a%20b%26c".
std::string percentEncoded(const std::string& text) {
    char* escaped = g_uri_escape_string(text.c_str(), nullptr, FALSE);
    std::string result(escaped);
    g_free(escaped);
    return result;
}

// Serves both the URL's query and form bodies. The pairs (q, "a b") and (n, "") give "q=a%20b&n=".
std::string formEncoded(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += percentEncoded(name) + '=' + percentEncoded(value);
    }
    return encoded;
}

// The request's URL with its query items added to the query it has already.
GUri* uriWithQuery(const HttpRequest& request) {
    // The URL's own query stays in its encoded form under these flags, so it is not encoded a
    // second time.
    GUri* base = g_uri_parse(request.url.c_str(), kUriFlags, nullptr);
    std::string query = g_uri_get_query(base) ? g_uri_get_query(base) : "";
    const std::string added = formEncoded(request.query);
    // A query of a=1 with an added b=2 gives a=1&b=2; with either side empty no stray & appears.
    if (!query.empty() && !added.empty()) query += '&';
    query += added;
    const char* path = g_uri_get_path(base);
    // An empty query is passed as null, which keeps a bare "?" off the URL. The fragment is left
    // out.
    GUri* uri = g_uri_build(g_uri_get_flags(base), g_uri_get_scheme(base), g_uri_get_userinfo(base),
                            g_uri_get_host(base), g_uri_get_port(base), *path ? path : "/",
                            query.empty() ? nullptr : query.c_str(), nullptr);
    g_uri_unref(base);
    return uri;
}

// Null bytes mean there is no body. Otherwise the receiver owns the reference and must release it,
// as attachBody does.
struct EncodedBody {
    GBytes* bytes = nullptr;
    std::string contentType;
    bool contentTypeRequired = false;  // the multipart boundary must reach the server
};

// Copies the text with its length, so NULs survive. An empty text still gives a non-null result
// and thus counts as a body.
GBytes* bytesOf(const std::string& text) { return g_bytes_new(text.data(), text.size()); }

EncodedBody multipartEncoded(const MultipartBody& body) {
    SoupMultipart* multipart = soup_multipart_new(SOUP_FORM_MIME_TYPE_MULTIPART);
    for (const auto& part : body.parts) {
        GBytes* data = bytesOf(part.data);
        // Text fields take this call too, since it accepts bytes with a length; the string variant
        // would cut a value at its first NUL.
        soup_multipart_append_form_file(multipart, part.name.c_str(),
                                        part.isFile() ? part.fileName.c_str() : nullptr,
                                        part.isFile() && !part.contentType.empty() ? part.contentType.c_str() : nullptr,
                                        data);
        g_bytes_unref(data);
    }
    // Needed only to receive the Content-Type that libsoup writes, which carries the boundary it
    // chose.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_MULTIPART);
    EncodedBody encoded;
    soup_multipart_to_message(multipart, headers, &encoded.bytes);
    encoded.contentType = soup_message_headers_get_one(headers, "Content-Type");
    encoded.contentTypeRequired = true;
    soup_message_headers_unref(headers);
    soup_multipart_free(multipart);
    return encoded;
}

EncodedBody encodedBody(const HttpBody& body) {
    if (const auto* form = std::get_if<FormBody>(&body)) {
        return {bytesOf(formEncoded(form->fields)), "application/x-www-form-urlencoded; charset=utf-8"};
    }
    if (const auto* json = std::get_if<JsonBody>(&body)) return {bytesOf(json->text), "application/json"};
    if (const auto* multipart = std::get_if<MultipartBody>(&body)) return multipartEncoded(*multipart);
    return {};
}

// Sets the body and returns its size.
int64_t attachBody(SoupMessage* message, const HttpRequest& request) {
    EncodedBody body = encodedBody(request.body);
    if (!body.bytes) return 0;
    // A null type leaves the caller's Content-Type in place, while a given one replaces it. The
    // request's headers must therefore be on the message before this runs.
    const bool useOwnType = body.contentTypeRequired || !HttpSyntax::headerValue(request.headers, "Content-Type");
    soup_message_set_request_body_from_bytes(message, useOwnType ? body.contentType.c_str() : nullptr,
                                             body.bytes);
    const auto size = static_cast<int64_t>(g_bytes_get_size(body.bytes));
    g_bytes_unref(body.bytes);
    return size;
}

}  // namespace

HttpClient& HttpClient::shared() {
    // Never destroyed: requests may still complete while the process ends.
    static auto* client = new HttpClient();
    return *client;
}

struct HttpClient::Impl {
    // No session-wide I/O time-out: each request has a time-out of its own.
    Impl()
        : session(soup_session_new_with_options("max-conns-per-host", kMaxConnectionsPerHost, "max-conns",
                                                kMaxConnections, "timeout", 0, nullptr)) {}
    ~Impl() {
        soup_session_abort(session);
        g_object_unref(session);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    SoupSession* session;
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTask> HttpClient::send(const HttpRequest& request, HttpTask::Completion completion,
                                           HttpTask::UploadProgress progress) {
    std::shared_ptr<HttpTask> task(
        new HttpTask(request.method, request.url, std::move(completion), std::move(progress)));
    // Set before the checks, because finish reads it for a malformed request as well.
    task->logsOutcome_ = request.logsOutcome;
    if (auto problem = problemWith(request)) {
        task->failSoon({HttpErrorKind::InvalidRequest, *problem});
        return task;
    }
    GUri* uri = uriWithQuery(request);
    SoupMessage* message = soup_message_new_from_uri(request.method.c_str(), uri);
    g_uri_unref(uri);
    // The session sends a PUT or DELETE again by itself when a reused
    // connection drops before the answer, as methods safe to repeat; a
    // cancel or a change the server has already made must not go twice. On
    // a connection of its own a request is never sent again.
    if (request.method == "PUT" || request.method == "DELETE") {
        soup_message_add_flags(message, SOUP_MESSAGE_NEW_CONNECTION);
    }
    SoupMessageHeaders* headers = soup_message_get_request_headers(message);
    // Appended rather than replaced, so a repeated name is sent once for each entry.
    for (const auto& [name, value] : request.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
    const int64_t bodySize = attachBody(message, request);
    // The task takes over the reference to message and drops it in its Impl's destructor.
    HttpTask::Impl::start(*task, impl_->session, message, request, bodySize);
    return task;
}

}  // namespace net
