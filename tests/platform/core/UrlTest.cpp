#include "core/Url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using core::Url;
using core::UrlQueryItem;
using Text = std::optional<std::string>;

struct ParseCase {
    const char* text;
    Text scheme;
    Text user;
    Text password;
    Text host;
    std::optional<uint16_t> port;
    std::string path;
    Text query;
    Text fragment;
};

const ParseCase kParseCases[] = {
    {"https://user:pa%20ss@Example.com:8443/a/b%20c?x=1&y#frag", "https", "user", "pa ss", "Example.com", 8443,
     "/a/b c", "x=1&y", "frag"},
    {"vexlin://qzr/market/alarm/detail?jsonParam=%7B%22a%22%3A1%7D&detailFlag=1", "vexlin", {}, {}, "qzr", {},
     "/market/alarm/detail", R"(jsonParam={"a":1}&detailFlag=1)", {}},
    {"http://[::1]:8080/", "http", {}, {}, "::1", 8080, "/", {}, {}},
    {"http://[2001:db8::7]/c=GB?objectClass?one", "http", {}, {}, "2001:db8::7", {}, "/c=GB", "objectClass?one", {}},
    {"mailto:someone@example.com", "mailto", {}, {}, {}, {}, "someone@example.com", {}, {}},
    {"/relative/path?q", {}, {}, {}, {}, {}, "/relative/path", "q", {}},
    {"", {}, {}, {}, {}, {}, "", {}, {}},
    {"file:///tmp/x", "file", {}, {}, "", {}, "/tmp/x", {}, {}},
    {"https://example.com?", "https", {}, {}, "example.com", {}, "", "", {}},
    {"https://example.com#", "https", {}, {}, "example.com", {}, "", {}, ""},
    {"https://ex%C3%A4mple.com/", "https", {}, {}, "exämple.com", {}, "/", {}, {}},
    {"a:b", "a", {}, {}, {}, {}, "b", {}, {}},
    {"//cdn.example.com/x.png", {}, {}, {}, "cdn.example.com", {}, "/x.png", {}, {}},
    {"HTTP://h/", "HTTP", {}, {}, "h", {}, "/", {}, {}},
    {"https://h/p?q=a?b/c#f?/", "https", {}, {}, "h", {}, "/p", "q=a?b/c", "f?/"},
    {"ftp://anonymous@h:0/", "ftp", "anonymous", {}, "h", 0, "/", {}, {}},
    {"ftp://:secret@h/", "ftp", "", "secret", "h", {}, "/", {}, {}},
};

TEST(UrlTest, ParsesEveryComponentAndWritesTheSameTextBack) {
    for (const auto& c : kParseCases) {
        SCOPED_TRACE(c.text);
        const auto url = Url::parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme(), c.scheme);
        EXPECT_EQ(url->user(), c.user);
        EXPECT_EQ(url->password(), c.password);
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->port(), c.port);
        EXPECT_EQ(url->path(), c.path);
        EXPECT_EQ(url->query(), c.query);
        EXPECT_EQ(url->fragment(), c.fragment);
        EXPECT_EQ(url->string(), c.text);
    }
}

TEST(UrlTest, EmptyPortIsNoPort) {
    const auto url = Url::parse("http://host:/p");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host(), "host");
    EXPECT_EQ(url->port(), std::nullopt);
    EXPECT_EQ(url->string(), "http://host/p");
}

TEST(UrlTest, RefusesMalformedText) {
    const char* malformed[] = {
        "http://exa mple.com",       // space
        "http://host/a b",
        "http://host/\xc3\xa9",      // raw non-ASCII must be encoded
        "http://host/a\"b",
        "http://host/<script>",
        "http://host/a|b",
        "http://host/\n",
        "http://host/#a#b",          // a second "#"
        "http://host:65536/",        // port out of range
        "http://host:123456/",
        "http://host:12a/",
        "http://host:-1/",
        "http://[::1/",              // unclosed IPv6
        "http://[zz::]/",
        "http://[::1]x/",
        "http://::1/",               // IPv6 without brackets
        "http://a@b@c/",             // two "@"
        "http://ho%2Fst/",           // encoded "/" in a host
        "http://ho%40st/",
        "http://host/%zz",           // bad escapes
        "http://host/%4",
        "http://host/%",
        "http://host/%e9",           // decodes to bytes that are not UTF-8
        "http://host/%00",           // a NUL byte
        "http://us er@host/",
        "1http://x",                 // scheme must start with a letter
        "ht tp://x",
        ":nothing",                  // empty scheme
        "1a:b",                      // ":" in the first segment of a relative path
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Url::parse(text).has_value());
    }
}

TEST(UrlTest, ReadsQueryItemsKeepingAbsentAndEmptyValuesApart) {
    struct Case {
        const char* text;
        std::vector<UrlQueryItem> items;
    };
    const Case cases[] = {
        {"https://h/", {}},
        {"https://h/?", {}},
        {"https://h/?a=1&b=&c&=d&&e=%26%3D%2B+x",
         {{"a", "1"}, {"b", ""}, {"c", std::nullopt}, {"", "d"}, {"", std::nullopt}, {"e", "&=++x"}}},
        {"https://h/?url=https%3A%2F%2Fx.com%2Fa%3Fb%3D1&q=%E4%BD%A0%E5%A5%BD",
         {{"url", "https://x.com/a?b=1"}, {"q", "你好"}}},
        {"https://h/?a=1=2", {{"a", "1=2"}}},  // only the first "=" divides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = Url::parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->queryItems(), c.items);
    }
}

TEST(UrlTest, PercentEncodesWithTheChosenCharacterSet) {
    const std::string text = "a b/?#[]@!$&'()*+,;=:é~%";
    struct Case {
        const char* setName;
        const core::UrlAllowedCharacters& set;
        const char* encoded;
    };
    const Case cases[] = {
        {"unreserved", Url::unreservedCharacters(),
         "a%20b%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D%3A%C3%A9~%25"},
        {"query", Url::queryAllowedCharacters(), "a%20b/?%23%5B%5D@!$&'()*+,;=:%C3%A9~%25"},
        {"fragment", Url::fragmentAllowedCharacters(), "a%20b/?%23%5B%5D@!$&'()*+,;=:%C3%A9~%25"},
        {"path", Url::pathAllowedCharacters(), "a%20b/%3F%23%5B%5D@!$&'()*+,%3B=:%C3%A9~%25"},
        {"query item", Url::queryItemAllowedCharacters(), "a%20b/?%23%5B%5D@!$%26'()*%2B,;%3D:%C3%A9~%25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setName);
        EXPECT_EQ(Url::percentEncode(text, c.set), c.encoded);
        EXPECT_EQ(Url::percentDecode(c.encoded), text);
    }

    // A caller narrows a set by taking characters out of it.
    auto strictQuery = Url::queryAllowedCharacters();
    for (char c : std::string_view(":#[]@!$&'()*+,;=")) strictQuery.reset(static_cast<std::size_t>(c));
    EXPECT_EQ(Url::percentEncode("x y&1+1=2", strictQuery), "x%20y%261%2B1%3D2");
}

TEST(UrlTest, PercentDecodingRefusesBrokenEscapesAndNonText) {
    struct Case {
        const char* text;
        std::optional<std::string> decoded;
    };
    const Case cases[] = {
        {"%41%c3%A9+", "Aé+"},  // either case of hex digits; "+" stays
        {"", ""},
        {"%", std::nullopt},
        {"%4", std::nullopt},
        {"%4g", std::nullopt},
        {"%FF", std::nullopt},
        {"%C3", std::nullopt},  // half a character
        {"%00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Url::percentDecode(c.text), c.decoded);
    }
}

TEST(UrlTest, BuildsFromPartsEncodingEachForItsPlace) {
    Url url;
    ASSERT_TRUE(url.setScheme("https"));
    url.setUser("trader@home");
    url.setPassword("p:w");
    ASSERT_TRUE(url.setHost("api.example.com"));
    url.setPort(8443);
    url.setPath("/v1/orders/ä b");
    const std::vector<UrlQueryItem> items = {
        {"symbol", "EUR/USD"}, {"note", "a&b=c+d"}, {"flag", std::nullopt}, {"empty", ""}};
    url.setQueryItems(items);
    url.setFragment("top part");

    const auto text = url.string();
    EXPECT_EQ(text,
              "https://trader%40home:p%3Aw@api.example.com:8443/v1/orders/%C3%A4%20b"
              "?symbol=EUR/USD&note=a%26b%3Dc%2Bd&flag&empty=#top%20part");

    const auto parsed = Url::parse(text.value_or(""));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->user(), "trader@home");
    EXPECT_EQ(parsed->password(), "p:w");
    EXPECT_EQ(parsed->path(), "/v1/orders/ä b");
    EXPECT_EQ(parsed->queryItems(), items);
    EXPECT_EQ(parsed->fragment(), "top part");
}

TEST(UrlTest, HostSetterTakesAddressesAndNamesButRefusesWhatWouldBreakTheAuthority) {
    struct Case {
        const char* host;
        std::optional<std::string> written;
    };
    const Case cases[] = {
        {"::1", "http://[::1]/"},
        {"[::1]", "http://[::1]/"},
        {"127.0.0.1", "http://127.0.0.1/"},
        {"exämple.com", "http://ex%C3%A4mple.com/"},
        {"evil.com/x", std::nullopt},
        {"user@host", std::nullopt},
        {"host:80", std::nullopt},
        {"two words", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        auto url = *Url::parse("http://before/");
        EXPECT_EQ(url.setHost(c.host), c.written.has_value());
        EXPECT_EQ(url.string(), c.written.value_or("http://before/"));
    }
}

TEST(UrlTest, RefusesPartsThatCannotBeWrittenTogether) {
    Url withHost;
    ASSERT_TRUE(withHost.setHost("h"));
    withHost.setPath("relative");
    EXPECT_EQ(withHost.string(), std::nullopt);
    withHost.setPath("/absolute");
    EXPECT_EQ(withHost.string(), "//h/absolute");

    Url withoutHost;
    ASSERT_TRUE(withoutHost.setPercentEncodedPath("//looks/like/a/host"));
    EXPECT_EQ(withoutHost.string(), std::nullopt);

    Url relative;
    relative.setPath("a:b");
    EXPECT_EQ(relative.string(), std::nullopt);
    ASSERT_TRUE(relative.setScheme("x"));
    EXPECT_EQ(relative.string(), "x:a:b");

    EXPECT_FALSE(relative.setScheme("1x"));
    EXPECT_FALSE(relative.setScheme(""));
    EXPECT_EQ(relative.scheme(), "x");
}

TEST(UrlTest, EncodedSettersRefuseTextThatIsNotValidForTheirPart) {
    auto url = *Url::parse("https://h/p?q#f");
    EXPECT_FALSE(url.setPercentEncodedPath("/a b"));
    EXPECT_FALSE(url.setPercentEncodedPath("/a?b"));
    EXPECT_FALSE(url.setPercentEncodedQuery("a#b"));
    EXPECT_FALSE(url.setPercentEncodedQuery("%zz"));
    EXPECT_FALSE(url.setPercentEncodedFragment("a#b"));
    EXPECT_EQ(url.string(), "https://h/p?q#f");

    EXPECT_TRUE(url.setPercentEncodedQuery("a=%20"));
    EXPECT_TRUE(url.setPercentEncodedFragment(std::nullopt));
    EXPECT_EQ(url.string(), "https://h/p?a=%20");
    EXPECT_EQ(url.queryItems(), (std::vector<UrlQueryItem>{{"a", " "}}));
}

}  // namespace

namespace {

TEST(UrlTest, LoopbackHostsAreThisMachineOnly) {
    struct Case {
        const char* host;
        bool loopback;
    };
    for (const Case test :
         {Case{"localhost", true}, Case{"::1", true}, Case{"127.0.0.1", true}, Case{"127.255.10.3", true},
          Case{"128.0.0.1", false}, Case{"127.0.0", false}, Case{"127.0.0.1.5", false}, Case{"127.0.0.256", false},
          Case{"127.0.0.1.example.com", false}, Case{"127.0..1", false}, Case{"127.0.0.0001", false},
          Case{"0127.0.0.1", false}, Case{"", false}, Case{"example.com", false}, Case{"::2", false}}) {
        EXPECT_EQ(core::Url::isLoopbackHost(test.host), test.loopback) << test.host;
    }
}

}  // namespace
