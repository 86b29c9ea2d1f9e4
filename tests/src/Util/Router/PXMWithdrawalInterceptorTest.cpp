/*
 * Gives PXMWithdrawalInterceptor::choiceForChannels lists of channels that differ only in their
 * type, and checks the screen it picks together with the channels it keeps.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Util/Router/PXMWithdrawalInterceptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Next = PXMWithdrawalInterceptor::NextScreen;

// A nullopt makes a channel that has no type at all, which is a different input from an empty
// type.
PXMWithdrawalInterceptor::Channels channelsOfTypes(const std::vector<std::optional<std::string>>& types) {
    PXMWithdrawalInterceptor::Channels channels;
    for (const auto& type : types) {
        auto channel = std::make_shared<PXMCashOutChannelDTO>();
        channel->type = type;
        channels.push_back(channel);
    }
    return channels;
}

TEST(PXMWithdrawalInterceptorTest, OnlyKnownChannelsCountTowardsTheNextScreen) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> types;
        Next next;
        std::vector<std::string> kept;
    };
    // The number left after filtering decides, not the number given: BANK and EPAY leave one
    // channel and go to the amount, while ZOTA, CRYPTO and EPAY leave two and go to the list. Kept
    // channels stay in their given order, and "epay" in small letters is unknown.
    const Case cases[] = {
        {"three with one unknown", {"ZOTA", "CRYPTO", "EPAY"}, Next::channelList, {"ZOTA", "EPAY"}},
        {"two with one unknown", {"BANK", "EPAY"}, Next::amount, {"EPAY"}},
        {"two known", {"EPAY", "ZOTA"}, Next::channelList, {"EPAY", "ZOTA"}},
        {"only unknown or untyped", {"epay", std::nullopt, ""}, Next::none, {}},
        {"none", {}, Next::none, {}},
    };
    for (const Case& test : cases) {
        const auto choice = PXMWithdrawalInterceptor::choiceForChannels(channelsOfTypes(test.types));
        EXPECT_EQ(choice.next, test.next) << test.name;
        std::vector<std::string> kept;
        for (const auto& channel : choice.channels) kept.push_back(channel->type.value_or("<none>"));
        EXPECT_EQ(kept, test.kept) << test.name;
    }
}

}  // namespace
