#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPresentedAlertView.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/VC/PXMChannelListVC.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VC/PXMTopUpRecordListVC.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Business/Other/Quel/VC/Remit/PXMRemitInfoVC.h"
#include "Business/Other/Quel/VC/Remit/PXMRemitUserInfoSubmitVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTListVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTRechargeInfoVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTUserInfoSubmitVC.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMRemitUserSubmitRequiredCL.h"
#include "Business/Other/Quel/VW/InfoSubmit/PXMVoucherButton.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpAmountTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpRecordListTVCL.h"
#include "Business/Other/Quel/VW/USDT/PXMUSDTReceiverTVCL.h"
#include "Business/Other/Quel/VW/USDT/PXMUSDTUserInfoTVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Info/BundleEx.h"
#include "Info/KeyChainManager.h"
#include "Info/PXMKeychainCache.h"
#include "Business/Other/Quel/Manager/PXMRemitDraftArchive.h"
#include "Util/CommonKit.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "Util/Router/PXMRouter.h"
#include "core/PhotoAlbum.h"
#include "core/PicturesFolderPhotoAlbum.h"
#include "core/RunLoop.h"
#include "support/TestBrokerDeposit.h"
#include "support/TestBrokerRemittance.h"
#include "support/TestBrokerUsers.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/AlertAction.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "core/KeyValueCache.h"
#include "net/HttpClient.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/kit/PopupController.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRemitAmountRoute = "vexlin://qzr/account/recharge";
constexpr int64_t kRemitTransitionMs = 1000;

ui::ImagePtr voucherPhoto() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0.1, 0.5, 0.8);
    cairo_paint(context);
    cairo_destroy(context);
    ui::ImagePtr image = ui::Image::fromSurface(surface, 1);
    cairo_surface_destroy(surface);
    return image;
}

// The client launched against the broker and signed in as the sample user.
class RemittanceDepositIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        waitFor([&] { return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel(); });
        broker().on("GET", "/activity/deposit/info",
                    [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    }
    void TearDown() override {
        core::PhotoAlbum::setShared(nullptr);
        LaunchedAppTest::TearDown();
    }

    static std::shared_ptr<ui::NavigationController> navigation() {
        const auto screen = CommonKit::currentViewController();
        return screen ? screen->navigationController() : nullptr;
    }
    static std::string userId() { return TestBrokerUsers::kSampleUserId; }

    // The amount screen of the channel, with amount typed, after Next.
    void nextOnAmountScreen(int64_t channelId, const std::string& amount) {
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kRemitAmountRoute)));
        waitFor([] { return top<PXMChannelListVC>() && !top<PXMChannelListVC>()->channels().empty(); });
        advance(kRemitTransitionMs);
        const auto channels = top<PXMChannelListVC>();
        channels->setSelectIndex(static_cast<int>(channelId - 1));
        channels->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kRemitTransitionMs);
        const auto amountScreen = top<PXMTopUpVC>();
        ASSERT_NE(amountScreen, nullptr);
        waitFor([&] { return amountScreen->rateChannelModel().has_value(); });
        amountScreen->view()->layoutIfNeeded();
        amountScreen->amountCell()->inputV()->setText(amount);
        amountScreen->nexButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kRemitTransitionMs);
    }
    std::shared_ptr<PXMRemitInfoVC> openNewRemittance(const std::string& amount) {
        nextOnAmountScreen(TestBrokerDeposit::kRemittanceChannel, amount);
        waitFor([] { return top<PXMRemitInfoVC>() && top<PXMRemitInfoVC>()->infoModel(); });
        advance(kRemitTransitionMs);
        return top<PXMRemitInfoVC>();
    }
    // Taps the button of the alert presented on screen at index.
    void answerAlert(ui::ViewController& screen, std::size_t index) {
        const auto presenter = std::dynamic_pointer_cast<ui::PopupController>(screen.presentedViewController());
        ASSERT_NE(presenter, nullptr);
        const auto alert = std::dynamic_pointer_cast<PXMPresentedAlertView>(presenter->popupView());
        ASSERT_NE(alert, nullptr);
        alert->buttons().at(index)->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kRemitTransitionMs);
    }
    static std::shared_ptr<PXMAlertVW> shownAlert() {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto found = std::dynamic_pointer_cast<PXMAlertVW>(task)) return found;
        }
        return nullptr;
    }
    void type(PXMTextFieldAnimationVW& input, const std::string& text) {
        ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
        ASSERT_TRUE(input.textField()->becomeFirstResponder());
        ASSERT_TRUE(driver.typeText(text));
    }
    // Picks a voucher photo for upload and waits until uploaded() holds.
    void pickVoucher(const std::function<void()>& upload, const std::function<bool()>& uploaded) {
        auto& picker = kit::PhotoPicker::shared();
        picker.reset();
        upload();
        picker.pick({voucherPhoto()});
        waitFor(uploaded);
        advance(kRemitTransitionMs);
    }
    void fillRemitReport(PXMRemitUserInfoSubmitVC& report) {
        const auto& cell = report.requiredCell();
        type(*cell->nameView(), "Ada Payer");
        type(*cell->accountView(), "6222000011112222");
        cell->p_showPickerView();
        advance(kRemitTransitionMs);
        cell->pickerView()->datePicker()->setDate(1766052000000);  // 2025-12-18 10:00 UTC
        cell->pickerView()->doneButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kRemitTransitionMs);
        pickVoucher([&] { report.doUpLoadImageAction(); }, [&] { return report.imageUrl().has_value(); });
        EXPECT_EQ(report.name(), "Ada Payer");
        EXPECT_EQ(report.account(), "6222000011112222");
        EXPECT_TRUE(report.time().has_value());
    }
    // Taps the action of the standard alert shown over the screens.
    void tapAlertAction(std::size_t index) {
        const auto alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        alert->buttons().at(index)->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kRemitTransitionMs);
    }
    const Json& brokerOrder(std::size_t index) { return broker().remittance().ordersOf(userId()).at(index); }
};

TEST_F(RemittanceDepositIntegrationTest, ANewTransferIsOrderedReportedWithItsVoucherAndEndsOnTheProgressScreen) {
    // Pictures load into a cache of this test, whose disk can be looked at.
    net::HttpClient pictureClient;
    const auto pictureCache = std::make_shared<core::KeyValueCache>("images", scratchFolder() / "voucher-images");
    pictureCache->removeAllObjects();
    ui::ImageDownloader::setShared(std::make_shared<ui::ImageDownloader>(pictureCache, pictureClient));
    struct SharedDownloaderBack {
        ~SharedDownloaderBack() { ui::ImageDownloader::setShared(nullptr); }
    } sharedDownloaderBack;
    const auto order = openNewRemittance("100");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->infoModel()->u_remitStatus, 1);
    ASSERT_NE(order->buttons().okButton, nullptr);
    ASSERT_NE(order->buttons().recordButton, nullptr) << "a new order offers the records";

    order->buttons().okButton->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    answerAlert(*order, 1);
    const auto report = top<PXMRemitUserInfoSubmitVC>();
    ASSERT_NE(report, nullptr);
    const auto& cell = report->requiredCell();
    EXPECT_EQ(cell->amountView()->textField()->text(), "100.00") << "the ordered amount fills the form";
    EXPECT_EQ(cell->nameView()->textField()->text(), "");

    // Nothing goes out until the form is complete and a voucher is uploaded.
    report->p_onSubmitAction();
    EXPECT_EQ(requestsTo("/pay/remittance/transferInfo"), 0);
    fillRemitReport(*report);
    waitFor([&] { return cell->uploadButton()->showsVoucher(); });
    // The voucher shows from memory and never reaches the disk.
    ASSERT_TRUE(report->imageUrl());
    EXPECT_TRUE(ui::ImageDownloader::shared().cachedImage(*report->imageUrl()));
    pictureCache->removeAllObjectsFromMemory();
    EXPECT_FALSE(pictureCache->containsObjectForKey(*report->imageUrl())) << "no voucher on disk";
    const auto upload = broker().lastRequest("/common/upload");
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->parameter("uploadType"), "USER_IDENTITY");
    EXPECT_TRUE(upload->recorded.header("GeneralParam").has_value());
    EXPECT_TRUE(upload->recorded.header("Authorization").has_value());

    // A draft of this order, as leaving the form halfway would have kept.
    const std::string orderNo = order->infoModel()->orderNo.value_or("");
    ASSERT_FALSE(orderNo.empty());
    PXMKeychainCache(PXMKeychainCache::kRemitDraftStore, userId())
        .setObject(PXMRemitDraftArchive::archive(*order->infoModel(), PXMRemitUserInfoSubmitVC::kDraftClass), orderNo);
    report->p_onSubmitAction();
    waitFor([] { return top<PXMTopUpAuditResultVC>() != nullptr; });
    advance(kRemitTransitionMs);
    EXPECT_FALSE(PXMKeychainCache(PXMKeychainCache::kRemitDraftStore, userId()).objectForKey(orderNo))
        << "an accepted report leaves no draft of its order";
    const auto sent = broker().lastRequest("/pay/remittance/transferInfo");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->parameter("actualMoney"), "100.00");
    EXPECT_EQ(sent->parameter("name"), "Ada Payer");
    EXPECT_EQ(sent->parameter("cardNo"), "6222000011112222");
    EXPECT_TRUE(sent->parameter("time").has_value());
    EXPECT_TRUE(sent->parameter("pictureVoucher").has_value());
    EXPECT_EQ(brokerOrder(0)["remittanceStatus"], "WAIT");
    // The accepted payer fills the next order's form, for this user only.
    EXPECT_EQ(PXMKeychainCache::userValue(PXMKeychainCache::kRemitPayerNameKey, userId()), "Ada Payer");
    EXPECT_FALSE(PXMKeychainCache::userValue(PXMKeychainCache::kRemitPayerNameKey, std::string("someone else")));
}

TEST_F(RemittanceDepositIntegrationTest, AnUnsentReportIsKeptAsTheOrdersDraftWhileTheOrderWaitsForPayment) {
    struct Case {
        const char* label;
        const char* status;
        const char* draftOf;  // order number of the stored draft; nullptr for none
        const char* typed;    // the name typed before leaving; nullptr for no edit
        const char* shownName;
        bool editable;
        std::optional<std::string> keptName;  // the draft's name after leaving; none: no draft
    };
    const Case cases[] = {
        {"a draft of a waiting order comes back", "ORDER", "RM-T", nullptr, "Draft Name", true, "Draft Name"},
        {"an edit is kept", "ORDER", nullptr, "Typed Name", "", true, "Typed Name"},
        {"a draft of another order is dropped", "ORDER", "RM-OTHER", nullptr, "", true, ""},
        {"a reported order drops its draft", "WAIT", "RM-T", "Late Edit", "", true, std::nullopt},
        {"a finished order is read-only", "SUCCESS", "RM-T", nullptr, "", false, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        PXMKeychainCache::onSignedInUserChanged(std::nullopt);
        auto record = std::make_shared<PXMRemitListDTO>(*PXMBaseDTO::modelWithJSON<PXMRemitListDTO>(
            Json{{"id", 77}, {"orderNo", "RM-T"}, {"remittanceStatus", each.status}, {"orderMoney", "50"},
                 {"currencyType", "USD"}, {"remittanceNo", "RT77"}}));
        if (each.draftOf) {
            PXMRemitListDTO draft = *record;
            draft.orderNo = each.draftOf;
            draft.userName = "Draft Name";
            PXMKeychainCache(PXMKeychainCache::kRemitDraftStore, userId())
                .setObject(PXMRemitDraftArchive::archive(draft, PXMRemitUserInfoSubmitVC::kDraftClass), "RM-T");
        }
        auto report = std::make_shared<PXMRemitUserInfoSubmitVC>(record, false);
        navigation()->pushViewController(report, false);
        report->view()->layoutIfNeeded();
        const auto& cell = report->requiredCell();
        EXPECT_EQ(cell->nameView()->textField()->text(), each.shownName);
        EXPECT_EQ(cell->isUserInteractionEnabled(), each.editable);
        EXPECT_EQ(report->submitButton()->isHidden(), !each.editable);
        if (each.typed) type(*cell->nameView(), each.typed);
        navigation()->popViewController(false);
        report.reset();
        core::RunLoop::main().drain();
        const auto kept = PXMRemitDraftArchive::unarchive<PXMRemitListDTO>(
            PXMKeychainCache(PXMKeychainCache::kRemitDraftStore, userId()).objectForKey("RM-T"),
            PXMRemitUserInfoSubmitVC::kDraftClass);
        EXPECT_EQ(kept.has_value(), each.keptName.has_value());
        if (kept && each.keptName) {
            EXPECT_EQ(kept->userName.value_or(""), *each.keptName);
        }
    }
    // Signing out takes every draft off the device.
    session().logout();
    EXPECT_FALSE(KeyChainManager::load(PXMKeychainCache::kRemitDraftStore));
}

TEST_F(RemittanceDepositIntegrationTest, CancellingAsksFirstAndClosesTheOrder) {
    const auto order = openNewRemittance("80");
    ASSERT_NE(order, nullptr);
    order->buttons().cancelButton->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    {
        const auto presenter = std::dynamic_pointer_cast<ui::PopupController>(order->presentedViewController());
        ASSERT_NE(presenter, nullptr);
        const auto alert = std::dynamic_pointer_cast<PXMPresentedAlertView>(presenter->popupView());
        ASSERT_NE(alert, nullptr);
        EXPECT_DOUBLE_EQ(alert->frame().width(), order->view()->bounds().width() * 0.8);
        ASSERT_EQ(alert->buttons().size(), 2u);
        EXPECT_EQ(alert->buttons()[0]->backgroundColor(), std::optional<ui::Color>(ui::Color::fromRgbValue(0xC9C9C9))) << "keep on grey";
        EXPECT_EQ(alert->buttons()[1]->backgroundColor(), std::optional<ui::Color>(PXMThemeManager::sharedManager().mainColor));
        EXPECT_EQ(alert->buttons()[0]->frame().height(), 30);
        EXPECT_EQ(alert->buttons()[1]->frame().x() - alert->buttons()[0]->frame().maxX(), 20) << "20 apart";
    }
    answerAlert(*order, 0);  // keep the order
    EXPECT_EQ(requestsTo("/pay/remittance/cancelTransfer"), 0);
    order->buttons().cancelButton->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    answerAlert(*order, 1);
    waitFor([] { return top<PXMTopUpVC>() != nullptr; });
    EXPECT_EQ(brokerOrder(0)["remittanceStatus"], "CANCEL");
}

TEST_F(RemittanceDepositIntegrationTest, TheRecordsPageByTwentyAndAReportFromThemReturnsToTheRefreshedList) {
    for (int index = 0; index < 24; ++index) broker().remittance().addOrder(userId(), "60", "TIMEOUT");
    broker().remittance().addOrder(userId(), "75", "ORDER");
    auto list = std::make_shared<PXMTopUpRecordListVC>(2);
    navigation()->pushViewController(list, false);
    waitFor([&] { return list->dataSourceArray().size() == 20; });
    advance(kRemitTransitionMs);
    startInfiniteScrolling(*list->tableView());
    waitFor([&] { return list->dataSourceArray().size() == 25; });
    EXPECT_EQ(list->pageNo(), 2u);
    // A refresh from a later page shows page 1 only.
    list->setPageNo(3);
    list->refreshRecorredList();
    waitFor([&] { return list->dataSourceArray().size() == 20; });
    EXPECT_EQ(list->pageNo(), 1u);

    // The newest order, still open, comes first and reopens in record mode.
    list->view()->layoutIfNeeded();
    const auto row = std::dynamic_pointer_cast<PXMTopUpRecordListTVCL>(
        list->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->checkButton()->isHidden());
    row->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    waitFor([] { return top<PXMRemitInfoVC>() && top<PXMRemitInfoVC>()->infoModel(); });
    const auto order = top<PXMRemitInfoVC>();
    EXPECT_TRUE(order->isFromRecord());
    EXPECT_EQ(order->buttons().recordButton, nullptr) << "record mode offers no records button";
    order->p_onGotoUserSubmitInfoController();
    advance(kRemitTransitionMs);
    const auto report = top<PXMRemitUserInfoSubmitVC>();
    ASSERT_NE(report, nullptr);
    fillRemitReport(*report);
    const int listLoads = requestsTo("/pay/remittance/transferList");
    report->p_onSubmitAction();
    waitFor([&] { return top<PXMTopUpRecordListVC>() == list && requestsTo("/pay/remittance/transferList") > listLoads; });
    // The list shows the reported order's new status once the refresh answers.
    waitFor([&] {
        const auto& rows = list->dataSourceArray();
        const auto first = rows.empty() ? nullptr : std::dynamic_pointer_cast<const PXMBaseRemitDTO>(rows.front());
        return first && first->u_remitStatus == 2;
    });
    EXPECT_EQ(list->dataSourceArray().size(), 20u);
}

TEST_F(RemittanceDepositIntegrationTest, AUSDTOrderShowsItsAddressAsAQRCodeThatIsSavedAndOpensTheReport) {
    const auto pictures = scratchFolder() / "pictures";
    core::PhotoAlbum::setShared(std::make_shared<core::PicturesFolderPhotoAlbum>(pictures));
    nextOnAmountScreen(TestBrokerDeposit::kCryptoChannel, "150");
    waitFor([] { return top<PXMUSDTListVC>() && top<PXMUSDTListVC>()->isLoaded(); });
    const auto networks = top<PXMUSDTListVC>();
    EXPECT_EQ(networks->availableList().size(), 3u);
    EXPECT_EQ(networks->unavailableList().size(), 1u) << "150 is above one network's maximum";
    ASSERT_TRUE(networks->selectChannel());
    EXPECT_EQ(networks->selectChannel()->name, "USDT-TRC20") << "the first network is chosen at once";
    EXPECT_TRUE(networks->nextButton()->isEnabled());
    networks->p_onNextButtonAction();
    waitFor([] { return top<PXMUSDTRechargeInfoVC>() != nullptr; });
    advance(kRemitTransitionMs);
    const auto order = top<PXMUSDTRechargeInfoVC>();
    EXPECT_EQ(order->infoModel()->payChannel, "USDT-TRC20");
    EXPECT_FALSE(order->autoConfirmFlag());

    order->view()->layoutIfNeeded();
    const auto receiver = std::dynamic_pointer_cast<PXMUSDTReceiverTVCL>(
        order->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 1)));
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(receiver->aImageView()->image(), nullptr);
    receiver->p_onSaveAction();
    // The album writes a ".part" file and renames it once whole: wait for the picture itself.
    std::filesystem::path picture;
    waitFor([&] {
        if (!std::filesystem::exists(pictures)) return false;
        for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
            if (entry.path().extension() == ".png") picture = entry.path();
        }
        return !picture.empty();
    });
    std::ifstream file(picture, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto saved = ui::Image::fromData(bytes, 1);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->size(), receiver->aImageView()->image()->size()) << "the code is saved as drawn";

    order->buttons().okButton->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->content(), BundleEx::localized("Remit_OKAlert_Content"));
    tapAlertAction(1);
    const auto report = top<PXMUSDTUserInfoSubmitVC>();
    ASSERT_NE(report, nullptr);
    const auto& cell = report->requiredCell();
    type(*cell->fromView(), "TSenderWallet111");
    type(*cell->txtView(), "0xfeed");
    pickVoucher([&] { report->doUpLoadImageAction(); }, [&] { return report->imageUrl().has_value(); });
    report->p_onSubmitAction();
    waitFor([] { return top<PXMTopUpAuditResultVC>() != nullptr; });
    const auto sent = broker().lastRequest("/pay/digital/currency/transferInfo");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->parameter("from"), "TSenderWallet111");
    EXPECT_EQ(sent->parameter("txID"), "0xfeed");
}

TEST_F(RemittanceDepositIntegrationTest, ANetworkThatConfirmsByItselfEndsWithANoticeInsteadOfAReport) {
    nextOnAmountScreen(TestBrokerDeposit::kCryptoChannel, "150");
    waitFor([] { return top<PXMUSDTListVC>() && top<PXMUSDTListVC>()->isLoaded(); });
    const auto networks = top<PXMUSDTListVC>();
    const auto& available = networks->availableList();
    const auto automatic = std::find_if(available.begin(), available.end(), [](const PXMChannelDTO& network) {
        return network.autoConfirmFlag;
    });
    ASSERT_NE(automatic, available.end());
    networks->didSelectRowAtIndexPath(*networks->tableView(),
                                      ui::IndexPath::indexPathForRow(static_cast<int>(automatic - available.begin()), 0));
    networks->p_onNextButtonAction();
    waitFor([] { return top<PXMUSDTRechargeInfoVC>() != nullptr; });
    advance(kRemitTransitionMs);
    const auto order = top<PXMUSDTRechargeInfoVC>();
    EXPECT_TRUE(order->autoConfirmFlag());
    ASSERT_NE(order->buttons().recordButton, nullptr);
    EXPECT_TRUE(order->buttons().recordButton->isHidden());
    order->buttons().okButton->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    const auto notice = shownAlert();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->content(), BundleEx::localized("Deposit_USDT_Tips"));
    tapAlertAction(1);
    EXPECT_EQ(top<PXMUSDTUserInfoSubmitVC>(), nullptr);
    EXPECT_EQ(navigation()->viewControllers().size(), 1u) << "the notice returns to the root";

    // Reopened from the crypto records, the order still confirms by itself:
    // Confirm brings the notice again, not the report form.
    auto list = std::make_shared<PXMTopUpRecordListVC>(PXMTopUpHelper::kChannelCrypto);
    navigation()->pushViewController(list, false);
    waitFor([&] { return !list->dataSourceArray().empty(); });
    advance(kRemitTransitionMs);
    list->view()->layoutIfNeeded();
    const auto row = std::dynamic_pointer_cast<PXMTopUpRecordListTVCL>(
        list->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 0)));
    ASSERT_NE(row, nullptr);
    row->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    const auto reopened = top<PXMUSDTRechargeInfoVC>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->autoConfirmFlag());
    reopened->buttons().okButton->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kRemitTransitionMs);
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->content(), BundleEx::localized("Deposit_USDT_Tips"));
}

}  // namespace
