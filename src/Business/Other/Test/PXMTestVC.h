#pragma once

#include "Business/Other/Test/PXMTestTableVC.h"

#include <string>

// The developer list of web test pages and tools: the test environment's
// pages, a page at a typed address, the share test, a copy of the
// signed-in user's stored preferences, the milestone pop-ups and the funding
// screens no tap reaches without a payment on the way (a bank-transfer order
// and its report, the saved cards and the card sheet, the withdrawal amount
// and its sheet). Only developer builds contain it.
class PXMTestVC : public PXMTestTableVC {
public:
    static constexpr const char* kConfirmTitle = "Confrim";
    static constexpr const char* kCopiedText = "已复制到粘贴板";

    PXMTestVC();

protected:
    void didSelectRow(const Row& row, int index) override;

private:
    // The in-app web page for the address, without a title.
    void pushWebPage(const std::string& address);
    // The alert with the address to open, filled with the row's value.
    void askForAddress(const std::string& address);
    // The share sheet with a sample text, picture and link.
    void shareTest();
    // Puts the signed-in user's stored preferences on the pasteboard, one
    // "key: value" line each, and says so.
    void copyUserDefaults();
};
