#pragma once

#include <cstdint>
#include <string>

// The share targets, by the number every share sheet uses for them.
enum PXMShareTargetType : uint64_t {
    PXMShareTargetFacebook = 0,
    PXMShareTargetTwitter = 1,
    PXMShareTargetTelegram = 2,
    PXMShareTargetWhatsApp = 3,
    PXMShareTargetInstagram = 4,
    PXMShareTargetMore = 5,
};

// One share target of a share row: its title and icon come from its type;
// whether the row lists it is asked of the system on every read (a social
// app is listed when the system can open its scheme's address). More, the
// system share sheet, is always listed, Twitter never; any other type has
// no title or icon and is never listed.
class PXMShareItemModel {
public:
    explicit PXMShareItemModel(uint64_t type) { setType(type); }

    uint64_t type() const { return type_; }
    void setType(uint64_t type);
    const std::string& title() const { return title_; }
    const std::string& imageName() const { return imageName_; }
    bool installed() const;

private:
    uint64_t type_ = 0;
    std::string title_;
    std::string imageName_;
};
