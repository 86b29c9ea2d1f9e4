#pragma once

class TestBroker;

// The broker's web pages that the app opens in its in-app web page: the
// agreements, help, guides, invitation and share pages, each titled with its
// path. Every page defines the page functions the app calls
// ("onLoginChanged", "onAccountChanged") and reports each call it receives
// to the broker as "GET /page/record?fn=NAME&arg=TEXT", so a test reads what
// a page was told from the broker's recorded requests. Beside them: an
// activity page that offers itself for sharing through the page bridge, and
// the customer chat page of a client without a chat service.
class TestBrokerPages {
public:
    static constexpr const char* kRecordPath = "/page/record";
    // The activity page whose offer the app shares.
    static constexpr const char* kShareActivityPath = "/activity/share";

    static void serve(TestBroker& broker);
};
