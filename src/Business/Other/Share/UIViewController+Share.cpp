/*
 * Creates the share sheets, hands them their content and presents them over the calling screen.
 * The variant with an image address ends in shareWithTitle on each path where the screen still
 * exists, with or without a picture.
 */
#include "Business/Other/Share/UIViewController+Share.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Share/VC/PXMPassOnLinkVC.h"
#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"
#include "Extension/NSString+Extension.h"
#include "core/WeakSelf.h"
#include "ui/kit/ImageDownloader.h"

void shareWithTitle(ui::ViewController& receiver, const std::optional<std::string>& title, const ui::ImagePtr& image,
                    const std::optional<std::string>& link, std::function<void()> completion) {
    auto sheet = std::make_shared<PXMPassOnLinkVC>();
    sheet->titleText = title;
    sheet->image = image;
    sheet->link = link;
    sheet->completionBlock = std::move(completion);
    receiver.presentViewController(sheet, false, nullptr);
}

void shareWithTitleImageUrl(ui::ViewController& receiver, const std::optional<std::string>& title,
                            const std::optional<std::string>& imageUrl, const std::optional<std::string>& link) {
    // With no usable address the sheet opens at once, and no loading indicator is shown.
    if (!imageUrl || !judgeStringIsEffectiveWith(*imageUrl)) {
        shareWithTitle(receiver, title, nullptr, link);
        return;
    }
    showHUDLoading(*receiver.view());
    const auto weakReceiver = core::weakSelf(&receiver);
    // Title and link are copied into the closure, as the caller's references may have ended before
    // the download does.
    ui::ImageDownloader::shared().loadImage(*imageUrl, [weakReceiver, title, link](const ui::ImagePtr& image) {
        const auto screen = weakReceiver.lock();
        if (!screen) return;
        // The indicator goes before the sheet comes up, also after a failed download, where image
        // is null and the sheet simply has no picture.
        dismissHUDLoading(*screen->view());
        shareWithTitle(*screen, title, image, link);
    });
}

void showShareWithSnapView(ui::ViewController& receiver, const std::shared_ptr<ui::View>& snapView,
                           double saveButtonRightMargin) {
    auto sheet = std::make_shared<PXMPassOnSnapVC>();
    sheet->snapView = snapView;
    sheet->saveButtonRightMargin = saveButtonRightMargin;
    receiver.presentViewController(sheet, false, nullptr);
}
