#include "host/DesktopURLOpener.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Web, mail and phone links leave for the desktop's programs, as a phone
// hands them on; anything else is refused before the desktop is asked, so
// nothing here launches a program.
TEST(DesktopURLOpenerTest, OnlyWebMailAndPhoneLinksLeaveForTheDesktop) {
    struct Case {
        const char* url;
        bool handed;
    };
    const Case cases[] = {
        {"https://example.com/pay?order=1", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com", true},
        {"tel:+441234", true},
        {"sms:+441234", false},
        {"itms-apps://apps.example.com/app/id1", false},
        {"whatsapp://send?phone=1", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"vexlin://qzr/app/login", false},
        {"not a link", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(host::DesktopURLOpener::isHandedToDesktop(c.url), c.handed);
        if (!c.handed) EXPECT_FALSE(host::DesktopURLOpener::open(c.url)) << "refused without asking the desktop";
    }
}

}  // namespace
