#pragma once

#include "net/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _SoupServerMessage SoupServerMessage;

// One part of a multipart body as the test server read it.
struct RecordedPart {
    std::string name;
    std::optional<std::string> fileName;
    std::optional<std::string> contentType;
    std::string data;
};

// A request as the test server received it.
struct RecordedRequest {
    std::string method;
    std::string path;
    // The query as it came, still percent-encoded, and its items decoded in order.
    std::string rawQuery;
    net::FormFields query;
    net::HttpHeaders headers;
    std::string body;
    // The parts of a multipart/form-data body, in order; empty for any other body.
    std::vector<RecordedPart> parts;

    // The first header of that name, compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
    std::optional<std::string> queryItem(std::string_view name) const;
    // The body read as application/x-www-form-urlencoded fields, in order.
    net::FormFields formFields() const;

    // What message brought: its line, headers and whole body.
    static RecordedRequest of(SoupServerMessage* message);
    // Decodes application/x-www-form-urlencoded text ("+" is a space).
    static net::FormFields decodeForm(std::string_view text);
};
