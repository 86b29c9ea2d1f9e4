/*
 * Runs the image and voice-file upload helper against the local test broker and checks both sides:
 * what the caller's callback receives and what the broker recorded. Most cases go through the
 * fixture's upload(), which starts an upload, turns the loop until the callback has run and hands
 * back its three arguments. Tests that need to look at the screen or the picker midway call the
 * helper directly with a callback of the same shape. The fixture installs its own shared image
 * downloader, so pictures kept after an upload can be read back. A test that needs a different
 * answer replaces the broker's handler for the upload path before it starts the upload.
 */
#include "IntegrationBrokerTest.h"

#include "Info/BundleEx.h"
#include "Util/Upload/PXMImageUploadHelper.h"
#include "core/KeyValueCache.h"
#include "net/HttpClient.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/kit/RoundProgressView.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Draws a plain 40 by 30 pixel picture; the cache test recognises it by its width of 40. The
// context goes first because it holds its own reference to the surface, and the surface is
// released only once the image has been made from it.
ui::ImagePtr samplePhoto() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0.8, 0.2, 0.1);
    cairo_paint(context);
    cairo_destroy(context);
    ui::ImagePtr image = ui::Image::fromSurface(surface, 1);
    cairo_surface_destroy(surface);
    return image;
}

// The three arguments of the upload callback, kept for checking after it has returned. A picture
// upload that succeeds has an image and an address and no message; a failure has only a message;
// with nothing to upload, all three are empty. A voice file succeeds with an address but no image.
struct UploadOutcome {
    ui::ImagePtr image;
    std::optional<std::string> address;
    std::optional<std::string> message;
};

class ImageUploadIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        downloader = makeDownloader();
        // The scratch folder lasts for the whole run, so pictures stored by an earlier test would
        // still be on disk here without this.
        downloader->clear();
        // Must come before any upload: the cache checks look for uploaded pictures through this
        // very object.
        ui::ImageDownloader::setShared(downloader);
    }
    void TearDown() override {
        // The shared downloader is static and would otherwise carry over into tests of other
        // fixtures.
        ui::ImageDownloader::setShared(nullptr);
        IntegrationBrokerTest::TearDown();
    }
    // A downloader over this test's image cache, as the application finds it after a restart.
    std::shared_ptr<ui::ImageDownloader> makeDownloader() {
        auto cache = std::make_shared<core::KeyValueCache>("images", scratchFolder() / "images");
        return std::make_shared<ui::ImageDownloader>(cache, net::HttpClient::shared());
    }

    // Uploads with the progress over hudView, when given; hudWasGone tells
    // whether that view showed no HUD any more when the caller heard.
    UploadOutcome upload(const ui::ImagePtr& image, uint64_t type, const std::shared_ptr<ui::View>& hudView = nullptr,
                         bool* hudWasGone = nullptr) {
        // The callback writes to this local by reference, so the function must not return before
        // the callback has run; the wait below sees to that.
        std::optional<UploadOutcome> outcome;
        PXMImageUploadHelper::doUploadImage(image, type, hudView,
                                            [&](const ui::ImagePtr& uploaded, const std::optional<std::string>& address,
                                                const std::optional<std::string>& message) {
                                                outcome = UploadOutcome{uploaded, address, message};
                                                // Looked up inside the callback, because a failure
                                                // puts its own message over the view once the
                                                // callback has returned. Passing hudWasGone
                                                // therefore requires a hudView, which is
                                                // dereferenced here.
                                                if (hudWasGone) *hudWasGone = !ui::ProgressHUD::HUDForView(*hudView);
                                            });
        waitFor([&] { return outcome.has_value(); });
        return *outcome;
    }

    // Read from the bundle rather than spelled out, so the expectation holds in whichever language
    // is in force.
    static std::string netError() { return BundleEx::mainBundle().localizedStringForKey("Net_Error"); }

    std::shared_ptr<ui::ImageDownloader> downloader;
};

TEST_F(ImageUploadIntegrationTest, AnUploadedPictureShowsFromTheCacheWithoutADownload) {
    struct Case {
        uint64_t type;
        bool keptOnDisk;
    };
    // The third type is the exception: its picture is served from memory after the upload but must
    // not be written to disk.
    for (const Case& testCase : {Case{0, true}, Case{4, true}, Case{PXMImageUploadHelper::kUserIdentityType, false}}) {
        SCOPED_TRACE(testCase.type);
        const UploadOutcome outcome = upload(samplePhoto(), testCase.type);
        ASSERT_TRUE(outcome.address.has_value());
        const std::string path = outcome.address->substr(broker().url().size());
        int downloads = 0;
        // A download would be counted and answered with 404, so a picture missing from the cache
        // shows up both as a null image and as a count above zero.
        broker().on("GET", path, [&](const TestBrokerRequest&) {
            ++downloads;
            return TestAnswer::text(404, "not here");
        });

        // The optional tells "not heard yet" from "heard with a null image"; a plain pointer would
        // leave the wait below unable to end on a failure.
        std::optional<ui::ImagePtr> shown;
        downloader->loadImage(*outcome.address, [&](const ui::ImagePtr& image) { shown = image; });
        waitFor([&] { return shown.has_value(); });
        ASSERT_NE(*shown, nullptr);
        EXPECT_EQ((*shown)->pixelWidth(), 40);
        EXPECT_EQ(downloads, 0);

        // A second downloader on the same folder starts with nothing in memory, so what it finds
        // can only have come from disk.
        EXPECT_EQ(makeDownloader()->cachedImage(*outcome.address) != nullptr, testCase.keptOnDisk);
    }
}

TEST_F(ImageUploadIntegrationTest, IdentityDocumentGoesOutAsJpegWithTheStandardHeaders) {
    const ui::ImagePtr photo = samplePhoto();
    const UploadOutcome outcome = upload(photo, 3);

    // Compares pointers: the caller gets back the very image it passed in, not a re-encoded one.
    EXPECT_EQ(outcome.image, photo);
    EXPECT_EQ(outcome.message, std::nullopt);
    ASSERT_TRUE(outcome.address.has_value());

    const TestBrokerRequest* sent = broker().lastRequest("/common/upload");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->recorded.method, "POST");
    // Pins the number of fields in the JSON header, so adding or dropping one fails here and has
    // to be a deliberate change.
    EXPECT_EQ(Json::parse(sent->recorded.header("GeneralParam").value()).size(), 19u);
    EXPECT_TRUE(sent->recorded.header("Authorization").has_value());
    const auto& parts = sent->recorded.parts;
    // The parts are checked by position below, so their count has to be certain first; the type
    // goes ahead of the file.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "uploadType");
    EXPECT_EQ(parts[0].data, "USER_IDENTITY");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].fileName, "upload.png");
    // Encodes the same photo again at the helper's own quality and compares byte for byte, which
    // covers both the format and the compression.
    const std::vector<uint8_t> jpeg = photo->jpegData(PXMImageUploadHelper::kCompressionQuality);
    EXPECT_EQ(parts[1].data, std::string(jpeg.begin(), jpeg.end()));
    EXPECT_EQ(broker().uploadedFiles().at(*outcome.address), parts[1].data);
}

TEST_F(ImageUploadIntegrationTest, TypeOutsideTheTableSendsAnEmptyUploadType) {
    upload(samplePhoto(), 42);
    // Comparing with an empty text is stricter than it looks: a field left out altogether would
    // give an empty optional, which does not equal "".
    EXPECT_EQ(broker().lastRequest("/common/upload")->parameter("uploadType"), "");
}

TEST_F(ImageUploadIntegrationTest, AnswerWithoutAUsableAddressIsAFailure) {
    struct Case {
        const char* name;
        TestAnswer answer;
        std::string message;
    };
    // A success code alone is not enough: the data must be a list whose first element is a
    // non-empty text. In the list of 42 and a valid address, the second element is not tried in
    // place of the first. A refusal's own message reaches the caller when there is one; otherwise,
    // and for an HTTP error whatever its body, the general network text is used.
    const std::vector<Case> cases = {
        {"no data", TestBroker::envelope(200, "success"), netError()},
        {"empty list", TestBroker::envelope(200, "success", Json::array()), netError()},
        {"first element no text", TestBroker::envelope(200, "success", Json::array({42, "https://x/a.jpg"})),
         netError()},
        {"first element empty", TestBroker::envelope(200, "success", Json::array({""})), netError()},
        {"address as an object", TestBroker::envelope(200, "success", {{"url", "https://x/a.jpg"}}), netError()},
        {"server refusal", TestBroker::envelope(413, "File too large"), "File too large"},
        {"server refusal without a message", TestAnswer::json(R"({"code":413})"), netError()},
        {"HTTP error", TestAnswer::text(500, "oops"), netError()},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Replaces the previous case's handler. It holds testCase by reference, which is fine
        // because upload() waits for the answer within the same iteration.
        broker().on("POST", "/common/upload", [&](const TestBrokerRequest&) { return testCase.answer; });
        const UploadOutcome outcome = upload(samplePhoto(), 4);
        EXPECT_EQ(outcome.image, nullptr);
        EXPECT_EQ(outcome.address, std::nullopt);
        EXPECT_EQ(outcome.message, testCase.message);
    }
}

TEST_F(ImageUploadIntegrationTest, NoImageSendsNothing) {
    bool called = false;
    // There is no wait after this call, so the callback has to run before it returns. A missing
    // image is reported with no message, unlike a failed upload.
    PXMImageUploadHelper::doUploadImage(nullptr, 0, nullptr,
                                        [&](const ui::ImagePtr& image, const std::optional<std::string>& address,
                                            const std::optional<std::string>& message) {
                                            called = true;
                                            EXPECT_EQ(image, nullptr);
                                            EXPECT_EQ(address, std::nullopt);
                                            EXPECT_EQ(message, std::nullopt);
                                        });
    EXPECT_TRUE(called);
    EXPECT_TRUE(broker().requests().empty());
}

TEST_F(ImageUploadIntegrationTest, TheProgressShowsOverTheViewUntilTheCallerHearsAndAFailureIsShownAfter) {
    const auto screen = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 812));
    std::optional<UploadOutcome> outcome;
    bool hudWasGone = false;
    // Called directly rather than through upload(), which would return only after the progress had
    // gone.
    PXMImageUploadHelper::doUploadImage(samplePhoto(), 4, screen,
                                        [&](const ui::ImagePtr& image, const std::optional<std::string>& address,
                                            const std::optional<std::string>& message) {
                                            outcome = UploadOutcome{image, address, message};
                                            hudWasGone = !ui::ProgressHUD::HUDForView(*screen);
                                        });
    // The loop has not turned since the call, so the progress must be put up before doUploadImage
    // returns.
    const auto hud = ui::ProgressHUD::HUDForView(*screen);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::determinate);
    ASSERT_NE(hud->progressView(), nullptr);
    EXPECT_EQ(hud->progressView()->color(), ui::Color::white());
    EXPECT_EQ(hud->label()->text(), "Uploading...");
    waitFor([&] { return outcome.has_value(); });
    EXPECT_TRUE(outcome->address.has_value());
    EXPECT_TRUE(hudWasGone);
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen), nullptr) << "success leaves nothing over the view";

    broker().on("POST", "/common/upload",
                [](const TestBrokerRequest&) { return TestBroker::envelope(413, "File too large"); });
    hudWasGone = false;
    const UploadOutcome failed = upload(samplePhoto(), 4, screen, &hudWasGone);
    EXPECT_EQ(failed.message, "File too large");
    EXPECT_TRUE(hudWasGone) << "the progress went before the caller heard";
    // The callback saw no HUD, so this one was put up after it: the caller hears first, then the
    // person reads the message.
    const auto message = ui::ProgressHUD::HUDForView(*screen);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->mode(), ui::ProgressHUD::Mode::text);
    EXPECT_EQ(message->label()->text(), "File too large");
}

TEST_F(ImageUploadIntegrationTest, APickedPhotoIsUploadedForItsTypeAndNothingPickedSendsNothing) {
    auto& picker = kit::PhotoPicker::shared();
    const auto screen = std::make_shared<ui::ViewController>();
    struct Case {
        uint64_t type;
        bool avatar;
    };
    // Types 0, 1 and 7 let the person edit the photo after choosing it; 3 and 4 take it as it is.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{7, true}, Case{3, false}, Case{4, false}}) {
        // Clears the previous case's picker, which would otherwise satisfy the isShowing() check
        // below.
        picker.reset();
        PXMImageUploadHelper::selectAndUploadImageWithType(c.type, screen, nullptr, [](auto&&...) {});
        ASSERT_TRUE(picker.isShowing()) << c.type;
        EXPECT_EQ(picker.shownConfiguration().maxSelectCount, 1);
        EXPECT_EQ(picker.shownConfiguration().editAfterSelect, c.avatar) << c.type;
    }

    picker.reset();
    const ui::ImagePtr photo = samplePhoto();
    ui::ImagePtr selected;
    std::optional<UploadOutcome> outcome;
    const auto record = [&](const ui::ImagePtr& image, const std::optional<std::string>& address,
                            const std::optional<std::string>& message) {
        outcome = UploadOutcome{image, address, message};
    };
    PXMImageUploadHelper::selectAndUploadImageWithType(
        3, screen, [&](const ui::ImagePtr& image) { selected = image; }, record);
    picker.pick({photo});
    // The selection callback runs during pick(), before the upload has been answered, so a caller
    // can show the photo straight away.
    EXPECT_EQ(selected, photo);
    waitFor([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome->image, photo);
    EXPECT_EQ(broker().lastRequest("/common/upload")->parameter("uploadType"), "USER_IDENTITY");

    // The upload above is already recorded, so the count is compared rather than expected to be
    // zero.
    const std::size_t requestsBefore = broker().requests().size();
    // Without this the outcome of the first upload would pass for an answer to the second pick.
    outcome.reset();
    PXMImageUploadHelper::selectAndUploadImageWithType(3, screen, nullptr, record);
    picker.pick({nullptr});
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->image, nullptr);
    EXPECT_EQ(outcome->address, std::nullopt);
    EXPECT_EQ(outcome->message, std::nullopt);
    EXPECT_EQ(broker().requests().size(), requestsBefore);
}

TEST_F(ImageUploadIntegrationTest, VoiceMessageUploadsTheFileAsAmr) {
    const auto file = scratchFolder() / "message.amr";
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the helper reads it.
    std::ofstream(file, std::ios::binary) << "#!AMR\n\x3c\x00";
    std::optional<UploadOutcome> outcome;
    PXMImageUploadHelper::doUploadDataWithPath(file, 9,
                                               [&](const ui::ImagePtr& image, const std::optional<std::string>& address,
                                                   const std::optional<std::string>& message) {
                                                   outcome = UploadOutcome{image, address, message};
                                               });
    waitFor([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome->image, nullptr);
    EXPECT_TRUE(outcome->address.has_value());
    EXPECT_EQ(outcome->message, std::nullopt);

    const auto& parts = broker().lastRequest("/common/upload")->recorded.parts;
    ASSERT_EQ(parts.size(), 2u);
    // Type 9 maps to this upload type, and the part takes its name from the file on disk, unlike
    // pictures, which go out under a fixed one.
    EXPECT_EQ(parts[0].data, "CHAT_MESSAGE_AUDIO");
    EXPECT_EQ(parts[1].fileName, "message.amr");
    EXPECT_EQ(parts[1].contentType, "audio/amr");
}

TEST_F(ImageUploadIntegrationTest, UnreadableVoiceFileFailsWithoutARequest) {
    std::optional<UploadOutcome> outcome;
    PXMImageUploadHelper::doUploadDataWithPath(scratchFolder() / "missing.amr", 9,
                                               [&](const ui::ImagePtr& image, const std::optional<std::string>& address,
                                                   const std::optional<std::string>& message) {
                                                   outcome = UploadOutcome{image, address, message};
                                               });
    // Checked without waiting: a file that cannot be read is reported before the call returns,
    // with the same text as a network failure.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->message, netError());
    EXPECT_TRUE(broker().requests().empty());
}

}  // namespace
