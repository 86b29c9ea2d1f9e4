/*
 * Copies a libsoup server message into plain values that a test can keep after the message is
 * gone. The body is read once as raw bytes and again as multipart when its content type says so.
 * The query is decoded while recording, the body's form fields only when a test asks for them,
 * both through decodeForm.
 */
#include "support/RecordedRequest.h"

#include "net/HttpSyntax.h"

#include <libsoup/soup.h>

namespace {

net::HttpHeaders headersOf(SoupMessageHeaders* soupHeaders) {
    net::HttpHeaders headers;
    SoupMessageHeadersIter iter;
    soup_message_headers_iter_init(&iter, soupHeaders);
    const char* name = nullptr;
    const char* value = nullptr;
    while (soup_message_headers_iter_next(&iter, &name, &value)) headers.emplace_back(name, value);
    return headers;
}

std::string textOf(GBytes* bytes) {
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    // GLib gives a null pointer for empty bytes, which std::string must not be built from. The
    // explicit size keeps zero bytes inside binary data.
    return std::string(data ? data : "", size);
}

// Keeps an absent value apart from an empty one.
std::optional<std::string> optionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

RecordedPart partOf(SoupMessageHeaders* headers, GBytes* body) {
    RecordedPart part;
    char* disposition = nullptr;
    GHashTable* params = nullptr;
    // The disposition and its table are handed over only on success, so they are freed in this
    // branch, after the texts are copied out.
    if (soup_message_headers_get_content_disposition(headers, &disposition, &params)) {
        part.name = optionalText(static_cast<const char*>(g_hash_table_lookup(params, "name"))).value_or("");
        part.fileName = optionalText(static_cast<const char*>(g_hash_table_lookup(params, "filename")));
        g_free(disposition);
        g_hash_table_destroy(params);
    }
    part.contentType = optionalText(soup_message_headers_get_content_type(headers, nullptr));
    part.data = textOf(body);
    return part;
}

std::vector<RecordedPart> partsOf(SoupMessageHeaders* headers, GBytes* body) {
    std::vector<RecordedPart> parts;
    const char* contentType = soup_message_headers_get_content_type(headers, nullptr);
    // The type comes back without its parameters, so the boundary does not disturb the comparison,
    // and g_strcmp0 accepts the null of a missing header.
    if (g_strcmp0(contentType, SOUP_FORM_MIME_TYPE_MULTIPART) != 0) return parts;
    SoupMultipart* multipart = soup_multipart_new_from_message(headers, body);
    if (!multipart) return parts;
    for (int i = 0; i < soup_multipart_get_length(multipart); ++i) {
        // Both stay owned by the multipart object, so partOf copies them before it is freed.
        SoupMessageHeaders* partHeaders = nullptr;
        GBytes* partBody = nullptr;
        soup_multipart_get_part(multipart, i, &partHeaders, &partBody);
        parts.push_back(partOf(partHeaders, partBody));
    }
    soup_multipart_free(multipart);
    return parts;
}

}  // namespace

RecordedRequest RecordedRequest::of(SoupServerMessage* message) {
    RecordedRequest request;
    request.method = soup_server_message_get_method(message);
    GUri* uri = soup_server_message_get_uri(message);
    request.path = g_uri_get_path(uri);
    request.rawQuery = g_uri_get_query(uri) ? g_uri_get_query(uri) : "";
    request.query = decodeForm(request.rawQuery);
    SoupMessageHeaders* headers = soup_server_message_get_request_headers(message);
    request.headers = headersOf(headers);
    GBytes* body = soup_message_body_flatten(soup_server_message_get_request_body(message));
    request.body = textOf(body);
    request.parts = partsOf(headers, body);
    g_bytes_unref(body);
    return request;
}

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    return net::HttpSyntax::headerValue(headers, name);
}

std::optional<std::string> RecordedRequest::queryItem(std::string_view name) const {
    // The first of repeated items wins: "a=1&a=2" gives "1" for "a".
    for (const auto& [itemName, value] : query) {
        if (itemName == name) return value;
    }
    return std::nullopt;
}

net::FormFields RecordedRequest::formFields() const { return decodeForm(body); }

net::FormFields RecordedRequest::decodeForm(std::string_view text) {
    net::FormFields fields;
    GUriParamsIter iter;
    // The length is passed because a string_view need not end in a null. "a=1&b=x+y" gives a as
    // "1" and b as "x y"; an item that cannot be decoded ends the loop, keeping those before it.
    g_uri_params_iter_init(&iter, text.data(), static_cast<gssize>(text.size()), "&", G_URI_PARAMS_WWW_FORM);
    char* name = nullptr;
    char* value = nullptr;
    while (g_uri_params_iter_next(&iter, &name, &value, nullptr)) {
        fields.emplace_back(name, value);
        g_free(name);
        g_free(value);
    }
    return fields;
}
