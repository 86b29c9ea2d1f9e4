/*
 * Exercises a set of static helpers: masking and formatting of text, colours, fonts and images,
 * bundle information, opening addresses, and asking for the microphone or for photos. The pure
 * helpers run through tables of input and expected result. The others act on process-wide objects
 * such as the application, the audio session and the photo picker, so their fixtures put that
 * shared state back around each test. Where an answer comes through the run loop, a test first
 * checks that nothing has arrived, then runs the loop and checks again.
 */
#include "Util/CommonKit.h"

#include "Info/PXMSystemProfile.h"
#include "core/Device.h"
#include "core/Paths.h"
#include "core/RunLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/kit/AudioSession.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct TextCase {
    std::string text;
    std::string expected;
};

// Every further character of a word becomes one star, so the mask keeps the word's length: "cde"
// gives "c**". Runs of spaces shrink to one and those at either end go, which is why text made
// only of spaces comes back empty.
TEST(CommonKitMaskTest, NameKeepsTheFirstCharacterOfEachWord) {
    const TextCase cases[] = {
        {"ab cde", "a* c**"},
        {"ab", "a*"},
        {"a", "a"},
        {"  Ann   Lee  ", "A** L**"},
        {"", ""},
        {"   ", ""},
        // One emoji, one letter with a combining accent: one character each.
        {"\xF0\x9F\x98\x80xy", "\xF0\x9F\x98\x80**"},
        {"e\xCC\x81va", "e\xCC\x81**"},
        {"Zo\xC3\xAB", "Z**"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CommonKit::nameMarkedFormatterWith(text), expected) << text;
    }
}

// Only the part after the last hyphen counts: "44-12-3456789" is cut to "3456789", then shown as
// 345, four stars and 6789. The number of stars is fixed and does not tell how much was left out.
// A part with fewer than seven characters comes back unmasked, so six is the last length without
// stars and seven the first with them.
TEST(CommonKitMaskTest, PhoneKeepsThreeLeadingAndFourTrailingCharacters) {
    const TextCase cases[] = {
        {"44-12-3456789", "345****6789"},
        {"86-abcdefghijk", "abc****hijk"},
        {"abcdef", "abcdef"},
        {"abcdefg", "abc****defg"},
        {"86-", ""},
        {"", ""},
        // Characters, not bytes: the emoji counts once and stays whole.
        {"\xF0\x9F\x98\x80" "bcdefg", "\xF0\x9F\x98\x80" "bc****defg"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CommonKit::phoneMarkedFormatterWith(text), expected) << text;
    }
}

// Another person's number never shows whole, however short.
TEST(CommonKitMaskTest, AnotherPersonsShortNumberKeepsOnlyItsLastTwoCharacters) {
    // From seven characters on, the result has the same form as above. Shorter parts get one star
    // for each character before the last two: "123456" gives four stars and 56, while the emoji
    // with "bcd" gives two stars and "cd". One or two characters leave nothing to replace.
    const TextCase cases[] = {
        {"44-7700900123", "770****0123"},
        {"44-123456", "****56"},
        {"12", "12"},
        {"7", "7"},
        {"86-", ""},
        {"", ""},
        {"\xF0\x9F\x98\x80" "bcd", "**cd"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CommonKit::otherPhoneMarkedFormatterWith(text), expected) << text;
    }
}

TEST(CommonKitImportantTextTest, FindsTheShortestMarkedPartsInOrder) {
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    // A part runs from the first opening mark to the nearest closing one. That is why "{{a}}}}"
    // ends after "a", and why a second opening mark inside a part is kept as text. Empty marks
    // yield no part, and neither does a pair split by a line break, though the search goes on
    // after it and still finds "ok".
    const Case cases[] = {
        {"no marks here", {}},
        {"empty {{}} mark", {}},
        {"Pay {{10}} now", {"10"}},
        {"{{first}} and {{second}}", {"first", "second"}},
        {"{{a}}}}", {"a"}},
        {"{{ {{x}}", {" {{x"}},
        {"{{broken\nline}}", {}},
        {"{{broken\r\nline}} then {{ok}}", {"ok"}},
        {"{{\xE2\x82\xAC" "5}}", {"\xE2\x82\xAC" "5"}},
        {"unmatched {{ tag", {}},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(CommonKit::findImportantTextIn(text), parts) << text;
    }
}

TEST(CommonKitImportantTextTest, RemovesEveryTag) {
    EXPECT_EQ(CommonKit::removeImportantTagIn("Pay {{10}} now"), "Pay 10 now");
    // Marks are dropped without being paired up. The two spaces left here are the one between the
    // groups and the one inside the second group; single braces, as in the next line, are not
    // marks.
    EXPECT_EQ(CommonKit::removeImportantTagIn("{{{{a}}}} {{ }}"), "a  ");
    EXPECT_EQ(CommonKit::removeImportantTagIn("{ } {x}"), "{ } {x}");
}

TEST(CommonKitNumberTextTest, SeparatorsFollowTheDevicesLocale) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {{"en_GB", "1,234,567"}, {"de_DE", "1.234.567"}, {"es_ES", "1.234.567"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Stops the test if the locale is refused, since the comparison below would then run under
        // some other locale.
        ASSERT_TRUE(core::Device::current().setLocaleOverride(std::string(c.locale)));
        EXPECT_EQ(CommonKit::number2SeparatorWithNumber(1234567), c.expected);
    }
    // The override outlives the call that set it, so it is lifted again for the tests that follow.
    core::Device::current().setLocaleOverride(std::nullopt);
}

TEST(CommonKitNumberTextTest, ThousandsAndElapsedTime) {
    EXPECT_EQ(CommonKit::number2ThousandsWithNumber(0), "0");
    EXPECT_EQ(CommonKit::number2ThousandsWithNumber(999), "999");
    // From 1000 on, the number is divided by 1000 and written with one decimal, even when that is
    // zero: 12345 is 12.345 thousand and gives 12.3k. Negative numbers are written out in full,
    // whatever their size.
    EXPECT_EQ(CommonKit::number2ThousandsWithNumber(1000), "1.0k");
    EXPECT_EQ(CommonKit::number2ThousandsWithNumber(1500), "1.5k");
    EXPECT_EQ(CommonKit::number2ThousandsWithNumber(12345), "12.3k");
    EXPECT_EQ(CommonKit::number2ThousandsWithNumber(-5000), "-5000");

    // Start and end are in milliseconds: 3,723,000 is 3,600,000 for one hour, 120,000 for two
    // minutes and 3,000 for three seconds. A part of a second is dropped, so 59,999 still reads 59
    // seconds, and hours may grow beyond two digits instead of turning into days.
    EXPECT_EQ(CommonKit::liveDurationFrom(0, 3'723'000), "01:02:03");
    EXPECT_EQ(CommonKit::liveDurationFrom(1000, 1000 + 59'999), "00:00:59");
    EXPECT_EQ(CommonKit::liveDurationFrom(0, 100LL * 3'600'000), "100:00:00");
    EXPECT_EQ(CommonKit::liveDurationFrom(5'000, 5'000 + 3'599'999), "00:59:59");
}

TEST(CommonKitColourTest, LerpMixesWholeComponentSteps) {
    // Both inputs are translucent with different alphas, yet the expected colours below name none:
    // the mix does not carry either alpha over, not even at the ends 0 and 1.
    const ui::Color from = ui::Color::rgb255(0, 100, 255, 0.2);
    const ui::Color to = ui::Color::rgb255(255, 200, 0, 0.4);
    EXPECT_EQ(CommonKit::lerpWith(from, to, 0), ui::Color::rgb255(0, 100, 255));
    EXPECT_EQ(CommonKit::lerpWith(from, to, 1), ui::Color::rgb255(255, 200, 0));
    // 127.5, 150 and 127.5 cut to whole numbers; alpha 1.
    EXPECT_EQ(CommonKit::lerpWith(from, to, 0.5), ui::Color::rgb255(127, 150, 127));
}

TEST(CommonKitFontTest, UnknownFontNameFallsBackToTheSystemFont) {
    const ui::Font font = CommonKit::numberFontWithFontName("No-Such-Font-Anywhere", 17);
    EXPECT_EQ(font, ui::Font::system(17));
    EXPECT_DOUBLE_EQ(font.pointSize(), 17);
}

// A 1 x 1 GIF of two frames: red, then blue.
std::vector<uint8_t> twoFrameGif() {
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,
                                0xFF, 0, 0, 0, 0, 0xFF};
    const std::array<uint8_t, 2> firstCodes = {0x44, 0x4C};
    for (const uint8_t code : firstCodes) {
        // The two frames share all their bytes except this code, so the difference in colour
        // checked later comes from that byte alone.
        const std::vector<uint8_t> frame = {0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,
                                            2, 2, code, 0x01, 0};
        gif.insert(gif.end(), frame.begin(), frame.end());
    }
    gif.push_back(0x3B);
    return gif;
}

TEST(CommonKitImagesTest, EveryFrameOfAFileAtTheScreenScale) {
    TemporaryFolder folder;
    const auto gifPath = folder.path() / "two.gif";
    const auto bytes = twoFrameGif();
    // Binary mode keeps the bytes from being translated as text, and the temporary stream closes
    // with this statement, so the file is complete when it is read back.
    std::ofstream(gifPath, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
    const auto frames = CommonKit::imagesFrom(gifPath);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_DOUBLE_EQ(frames[0]->scale(), ui::Screen::main().scale());
    const auto first = frames[0]->colorAtPixel(0, 0);
    const auto second = frames[1]->colorAtPixel(0, 0);
    // The pixel lookup may give nothing, so both results are checked before they are dereferenced.
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->red, 0.9);
    EXPECT_GT(second->blue, 0.9);

    const auto junkPath = folder.path() / "junk.gif";
    std::ofstream(junkPath) << "not an image";
    // A file that cannot be decoded and a file that does not exist give the same result, an empty
    // list.
    EXPECT_TRUE(CommonKit::imagesFrom(junkPath).empty());
    EXPECT_TRUE(CommonKit::imagesFrom(folder.path() / "missing.gif").empty());
}

TEST(CommonKitBundleTest, NameAndLogoComeFromTheBundleInformation) {
    struct Case {
        const char* name;
        std::optional<std::string> info;  // nothing: no Info.json at all
        std::string appName;
        bool hasLogo;
    };
    // Only Logo gets a picture in the bundle below. Missing stands first in the list, so finding a
    // logo shows that the search does not stop at the first name.
    const std::string icons = R"("CFBundleIcons":{"CFBundlePrimaryIcon":{"CFBundleIconFiles":["Missing","Logo"]}})";
    // The fallback name is spelled in lower case, unlike the display name in the application's own
    // bundle checked at the end, so the two sources can be told apart. Name and logo are judged
    // separately: a missing name leaves the logo alone.
    const std::vector<Case> cases = {
        {"both given", R"({"CFBundleDisplayName":"Broker One",)" + icons + "}", "Broker One", true},
        {"no display name", "{" + icons + "}", "vexlin", true},
        {"a name that is no text", R"({"CFBundleDisplayName":7})", "vexlin", false},
        {"an empty icon list", R"({"CFBundleIcons":{"CFBundlePrimaryIcon":{"CFBundleIconFiles":[]}}})", "vexlin", false},
        {"icons of the wrong shape", R"({"CFBundleIcons":["Logo"]})", "vexlin", false},
        {"no JSON object", "[1,2]", "vexlin", false},
        {"no file", std::nullopt, "vexlin", false},
    };
    TemporaryFolder temporary;
    const auto bundle = temporary.path() / "bundle";
    std::filesystem::create_directories(bundle / "images");
    std::ofstream(bundle / "images" / "Logo.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#E51B1D"/></svg>)";
    core::Paths::setResourceDirOverride(bundle);
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears the file of the case before; removing a file that is not there is no error, so
        // this also works in the first round. Without it, the case with no file would read the
        // previous JSON.
        std::filesystem::remove(bundle / "Info.json");
        if (testCase.info) std::ofstream(bundle / "Info.json") << *testCase.info;
        EXPECT_EQ(CommonKit::appName(), testCase.appName);
        EXPECT_EQ(PXMSystemProfile::appBundleName(), testCase.appName) << "one name under the logo and in the title";
        const ui::ImagePtr logo = CommonKit::appLogo();
        EXPECT_EQ(logo != nullptr, testCase.hasLogo);
        if (logo) {
            EXPECT_EQ(logo->size(), (ui::Size{20, 10})) << "the last file of the list";
        }
    }
    // An empty path ends the override, after which name and logo come from the real bundle again.
    core::Paths::setResourceDirOverride({});
    EXPECT_EQ(CommonKit::appName(), "Vexlin") << "the application's own bundle";
    EXPECT_NE(CommonKit::appLogo(), nullptr);
}

// Works on the one shared application object. The list of openable schemes is saved before it is
// replaced by a known pair, and put back afterwards.
class CommonKitOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = app().openableSchemes();
        app().setOpenableSchemes({"tel", "https"});
        app().clearOpenedURLs();
    }
    void TearDown() override {
        // Openers set by the tests may hold references to local variables of the test body, so
        // they must be gone before the next test opens something.
        app().setURLOpener(nullptr);
        app().setOpenableSchemes(saved_);
        app().clearOpenedURLs();
    }
    static ui::Application& app() { return ui::Application::shared(); }

    std::set<std::string> saved_;
};

TEST_F(CommonKitOpenTest, OpensWhatTheSystemCanOpen) {
    EXPECT_FALSE(CommonKit::openUrl(std::nullopt));
    EXPECT_FALSE(CommonKit::openUrl(std::string("whatsapp://send")));
    EXPECT_TRUE(CommonKit::openUrl(std::string("tel:123")));
    // Refused addresses leave no trace in the record: neither the absent one nor the one whose
    // scheme is not listed.
    EXPECT_EQ(app().openedURLs(), std::vector<std::string>{"tel:123"});
}

TEST_F(CommonKitOpenTest, FallbackRunsOnlyWhenNothingOpens) {
    using Opt = std::optional<std::string>;
    // Each case wraps one call in open, so the forms with one address and with two share a single
    // loop. The field fallbacks is the number of times the last resort is expected to run.
    struct Case {
        const char* name;
        std::function<void(const CommonKit::Action&)> open;
        int fallbacks;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"one address that cannot open", [](const auto& f) { CommonKit::openUrlOtherwise(Opt("whatsapp://send"), f); },
         1, {}},
        {"one address that opens", [](const auto& f) { CommonKit::openUrlOtherwise(Opt("tel:1"), f); }, 0, {"tel:1"}},
        {"no address", [](const auto& f) { CommonKit::openUrlOtherwise(std::nullopt, f); }, 1, {}},
        {"neither of two", [](const auto& f) { CommonKit::openUrl(Opt("whatsapp://send"), std::nullopt, f); }, 1, {}},
        {"the second of two",
         [](const auto& f) { CommonKit::openUrl(Opt("whatsapp://send"), Opt("https://wa.me/1"), f); }, 0,
         {"https://wa.me/1"}},
        {"the first of two, the second not tried",
         [](const auto& f) { CommonKit::openUrl(Opt("tel:1"), Opt("https://wa.me/2"), f); }, 0, {"tel:1"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        app().clearOpenedURLs();
        int fallbacks = 0;
        // The counter is compared right after the call, so the fallback has to run before the call
        // returns, not later from the run loop.
        testCase.open([&] { ++fallbacks; });
        EXPECT_EQ(fallbacks, testCase.fallbacks);
        EXPECT_EQ(app().openedURLs(), testCase.opened);
    }
    CommonKit::openUrlOtherwise(std::nullopt, nullptr);  // no fallback given: nothing to run, no crash
}

TEST_F(CommonKitOpenTest, CompletionRunsAfterASuccessfulOpen) {
    bool completed = false;
    EXPECT_TRUE(CommonKit::openUrl(std::string("https://example.com"), [&] { completed = true; }));
    // The completion may come later than the return value, so the loop runs until it has been
    // called or the limit is reached.
    EXPECT_TRUE(core::runUntil([&] { return completed; }, 2000));

    bool refusedCompleted = false;
    EXPECT_FALSE(CommonKit::openUrl(std::string("nope://x"), [&] { refusedCompleted = true; }));
    // Handed over, but no program of the system takes it: that is no success.
    app().setURLOpener([](const std::string&) { return false; });
    EXPECT_FALSE(CommonKit::openUrl(std::string("https://example.com/fails"), [&] { refusedCompleted = true; }));
    EXPECT_FALSE(CommonKit::openUrl(std::string("https://example.com/fails")));
    // The condition is never true, so the loop runs for the whole limit and gives a wrongly queued
    // completion the time to show itself.
    core::runUntil([] { return false; }, 50);
    EXPECT_FALSE(refusedCompleted);
}

// When no program takes an address, the caller's fallback runs: the second
// address, then the last resort.
TEST_F(CommonKitOpenTest, AnAddressNoProgramTakesFallsBackAsOneThatCannotOpen) {
    std::vector<std::string> offered;
    // Accepts only addresses that begin with "tel:". The https ones pass the scheme check and are
    // handed over, but then fail here, which is the second way an open can go wrong.
    app().setURLOpener([&](const std::string& url) {
        offered.push_back(url);
        return url.rfind("tel:", 0) == 0;
    });
    int fallbacks = 0;
    CommonKit::openUrlOtherwise(std::string("https://example.com/a"), [&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);
    CommonKit::openUrl(std::string("https://example.com/b"), std::string("tel:1"), [&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1) << "the second address opened";
    // Both addresses are refused in turn, and only then does the fallback run: once for the pair,
    // not once for each address.
    CommonKit::openUrl(std::string("https://example.com/c"), std::string("https://example.com/d"), [&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 2);
    EXPECT_EQ(offered, (std::vector<std::string>{"https://example.com/a", "https://example.com/b", "tel:1",
                                                 "https://example.com/c", "https://example.com/d"}));
    // The record lists addresses at hand-over, whether or not a program took them, so it matches
    // what the opener was offered.
    EXPECT_EQ(app().openedURLs(), offered) << "every address handed over is recorded";
}

// Permission and waiting requests live in a shared session; resetting on both sides keeps a
// decision made in one test out of the next.
class CommonKitMicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override { kit::AudioSession::shared().reset(); }
    void TearDown() override { kit::AudioSession::shared().reset(); }
};

TEST_F(CommonKitMicrophoneTest, DecidedPermissionAnswersAtOnce) {
    for (const auto& [permission, expected] : {std::pair{kit::RecordPermission::granted, true},
                                               std::pair{kit::RecordPermission::denied, false}}) {
        kit::AudioSession::shared().setRecordPermission(permission);
        std::optional<bool> answer;
        CommonKit::requestMicrophonePermissionWithCompletion([&](bool granted) { answer = granted; });
        // No run loop is needed here: with the permission already decided, the callback has run by
        // the time the request returns, and no question is left waiting.
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(kit::AudioSession::shared().pendingRequestCount(), 0u);
    }
}

TEST_F(CommonKitMicrophoneTest, UndecidedAsksAndAnswersOnTheMainThread) {
    for (const bool personSays : {true, false}) {
        // Puts the session back to undecided, so that the second round has to ask again instead of
        // reusing the answer of the first.
        kit::AudioSession::shared().reset();
        std::optional<bool> answer;
        std::optional<std::thread::id> answeredOn;
        CommonKit::requestMicrophonePermissionWithCompletion([&](bool granted) {
            answer = granted;
            answeredOn = std::this_thread::get_id();
        });
        EXPECT_FALSE(answer) << "waits for the person";
        ASSERT_EQ(kit::AudioSession::shared().pendingRequestCount(), 1u);

        // Answering only hands the result on. The callback waits for the run loop, which this test
        // thread runs below, and that is why the recorded thread must equal the current one.
        kit::AudioSession::shared().answerPendingRequests(personSays);
        EXPECT_FALSE(answer) << "not on the system's thread";
        ASSERT_TRUE(core::runUntil([&] { return answer.has_value(); }, 2000));
        EXPECT_EQ(*answer, personSays);
        EXPECT_EQ(*answeredOn, std::this_thread::get_id());
    }
}

// Settings turned on through one call stay in the shared picker for later ones, so it is reset
// before and after each test.
class CommonKitPhotoTest : public ::testing::Test {
protected:
    void SetUp() override { picker().reset(); }
    void TearDown() override { picker().reset(); }
    static kit::PhotoPicker& picker() { return kit::PhotoPicker::shared(); }

    std::vector<ui::ImagePtr> pickedImages(int count) {
        std::vector<ui::ImagePtr> images;
        for (int i = 0; i < count; ++i) {
            // Widths of 1, 2, 3 and so on make the pictures distinct in size as well as in
            // identity.
            images.push_back(ui::Image::fromSurface(
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, i + 1, 1), 1));
        }
        return images;
    }

    std::shared_ptr<ui::ViewController> screen_ = std::make_shared<ui::ViewController>();
    // Optional, so that "nothing was delivered" can be told from "an empty list was delivered".
    std::optional<std::vector<ui::ImagePtr>> delivered_;
    CommonKit::ImagesCompletion record_ = [this](const auto& images) { delivered_ = images; };
};

TEST_F(CommonKitPhotoTest, ShowsThePickerWithTheSharedSettingsAndDeliversThePicksInOrder) {
    CommonKit::doImageSelectOn(screen_, 3, false, false, record_);
    ASSERT_TRUE(picker().isShowing());
    EXPECT_EQ(picker().presenter(), screen_);
    const auto& shown = picker().shownConfiguration();
    EXPECT_EQ(shown.languageCode, "en");
    EXPECT_EQ(shown.maxSelectCount, 3);
    EXPECT_EQ(shown.maxPreviewCount, 10);
    EXPECT_FALSE(shown.allowSelectVideo);
    EXPECT_FALSE(shown.editAfterSelect);
    EXPECT_TRUE(shown.allowTakePhotoInLibrary);

    // One picture more than the limit of 3: the surplus one is dropped from the end, and the order
    // of the others is kept.
    const auto images = pickedImages(4);
    picker().pick(images);
    ASSERT_TRUE(delivered_);
    EXPECT_EQ(*delivered_, std::vector<ui::ImagePtr>(images.begin(), images.begin() + 3));
    EXPECT_FALSE(picker().isShowing());
}

TEST_F(CommonKitPhotoTest, AvatarAndAlbumSettingsStayForLaterPickers) {
    CommonKit::doImageSelectOn(screen_, 1, true, true, record_);
    const auto images = pickedImages(1);
    picker().pick(images);
    EXPECT_TRUE(picker().isEditing()) << "an avatar is cropped first";
    EXPECT_FALSE(delivered_);
    // A new picture, separate from the one picked, so the check below can tell that the editor's
    // result is delivered and not the original.
    const auto cropped = pickedImages(2)[1];
    picker().finishEditing(cropped);
    ASSERT_TRUE(delivered_);
    EXPECT_EQ(*delivered_, std::vector<ui::ImagePtr>{cropped});

    // A general picker later in the process keeps both settings.
    delivered_.reset();
    CommonKit::doImageSelectOn(screen_, 9, false, false, record_);
    // The call passed false for both flags, but false does not turn a setting off; only true
    // changes it. Picking therefore leads to the editor once more.
    EXPECT_TRUE(picker().shownConfiguration().editAfterSelect);
    EXPECT_FALSE(picker().shownConfiguration().allowTakePhotoInLibrary);
    picker().pick(images);
    EXPECT_TRUE(picker().isEditing());
}

// A journey's photo library: each sheet shows first, then picks the
// scripted pictures by itself (an avatar through its editor).
TEST_F(CommonKitPhotoTest, ScriptedPicturesArePickedOnceTheSheetHasShown) {
    const auto library = pickedImages(1);
    picker().setScriptedPictures(library);
    const struct {
        const char* name;
        // The order of the cases matters: the avatar setting stays on once used, so the plain case
        // has to come first to be picked without the editor.
        bool isAvatar;
    } cases[] = {{"a voucher", false}, {"an avatar", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        delivered_.reset();
        CommonKit::doImageSelectOn(screen_, 1, test.isAvatar, false, record_);
        EXPECT_TRUE(picker().isShowing()) << "the sheet shows before anything is picked";
        EXPECT_FALSE(delivered_);
        // The scripted pick waits in the run loop. Before this line the sheet is merely showing;
        // draining runs the pick and, for an avatar, the editor, which hands the picture back
        // unchanged.
        core::RunLoop::main().drain();
        ASSERT_TRUE(delivered_);
        EXPECT_EQ(*delivered_, library);
        EXPECT_FALSE(picker().isShowing());
    }

    picker().cancel();
    // An empty list turns scripting off, so draining the loop no longer picks anything.
    picker().setScriptedPictures({});
    delivered_.reset();
    CommonKit::doImageSelectOn(screen_, 1, false, false, record_);
    core::RunLoop::main().drain();
    EXPECT_TRUE(picker().isShowing()) << "without scripted pictures the sheet waits for the person";
    EXPECT_FALSE(delivered_);
}

TEST_F(CommonKitPhotoTest, CancelOrDeniedAccessDeliversNothing) {
    CommonKit::doImageSelectOn(screen_, 1, false, false, record_);
    picker().cancel();
    EXPECT_FALSE(picker().isShowing());

    picker().setAccess(kit::PhotoLibraryAccess::denied);
    CommonKit::doImageSelectOn(screen_, 1, false, false, record_);
    EXPECT_FALSE(picker().isShowing());
    EXPECT_EQ(picker().deniedCount(), 1);
    // No sheet is open after the denial, so this pick has nowhere to go. The final check covers
    // both the cancelled and the denied request.
    picker().pick(pickedImages(1));
    EXPECT_FALSE(delivered_);
}

}  // namespace
