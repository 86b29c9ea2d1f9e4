#pragma once

#include "Business/Other/Live/DTO/PXMLiveStreamDetailModel.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The bar across the top of the real-time room: the host capsule (avatar,
// name, like count and, while the user does not follow, a follow button;
// a tap opens the host's page) and, on the right, the viewer count (the
// engine's online count plus the server's base) and the share button.
// It shows what the room gives it; follow and share go to the room's
// blocks, and each of the two buttons shows only once its block is set;
// the share and the host capsule wait for the room's record.
class ORVELZegoLiveNavigationView : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 44;
    static constexpr double kFollowExtraWidth = 22;

    static std::shared_ptr<ORVELZegoLiveNavigationView> initWithModel(const std::optional<PXMLiveStreamDetailModel>& model);
    explicit ORVELZegoLiveNavigationView(Key);

    void setFollowBlock(std::function<void()> block);
    void setShareBlock(std::function<void()> block);

    // Follows the follow flag only when a new record changes it.
    void setModel(const std::optional<PXMLiveStreamDetailModel>& model);
    const std::optional<PXMLiveStreamDetailModel>& model() const { return model_; }
    // The room changes the shown record's like count itself.
    PXMLiveStreamDetailModel* mutableModel() { return model_ ? &*model_ : nullptr; }
    void setRoomUserCount(int64_t count);
    void setBaseUserCount(int64_t count);
    int64_t roomUserCount() const { return roomUserCount_; }
    int64_t baseUserCount() const { return baseUserCount_; }
    void updateLikeNum();
    void adjustUIWhenFollowed(bool followed);
    void gotoTeacherPage();
    // The host page's address for the name.
    static std::string teacherPageAddress(const std::string& teacher);

    const std::shared_ptr<ui::View>& hosterInfoView() const { return hosterInfoView_; }
    const std::shared_ptr<ui::Label>& hosterNicknameLabel() const { return hosterNicknameLabel_; }
    const std::shared_ptr<ui::Label>& likeNumTextLabel() const { return likeNumTextLabel_; }
    const std::shared_ptr<ui::Button>& followButton() const { return followButton_; }
    const std::shared_ptr<ui::Label>& peopleNumTextLabel() const { return peopleNumTextLabel_; }
    const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }

    void layoutSubviews() override;

private:
    void setupViews();
    void setupHostCapsule();
    void setupPeopleCapsule();
    void fillFromModel();
    void showUserCount();
    void showFollowButton(bool followed);
    void showShareButton();

    std::optional<PXMLiveStreamDetailModel> model_;
    std::function<void()> followBlock_;
    std::function<void()> shareBlock_;
    int64_t roomUserCount_ = 0;
    int64_t baseUserCount_ = 0;
    double followButtonRealWidth_ = 0;
    double followButtonWidth_ = 0;
    std::shared_ptr<ui::View> hosterInfoView_;
    std::shared_ptr<ui::ImageView> hosterAvatarImageView_;
    std::shared_ptr<ui::Label> hosterNicknameLabel_;
    std::shared_ptr<ui::ImageView> likeImageView_;
    std::shared_ptr<ui::Label> likeNumTextLabel_;
    std::shared_ptr<ui::Button> followButton_;
    std::shared_ptr<ui::View> peopleContentView_;
    std::shared_ptr<ui::ImageView> peopleImageView_;
    std::shared_ptr<ui::Label> peopleNumTextLabel_;
    std::shared_ptr<ui::Button> shareButton_;
};
