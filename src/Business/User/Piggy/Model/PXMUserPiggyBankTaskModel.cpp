/*
 * Builds a task's title as styled runs on the first read and hands out the kept result afterwards.
 * The reference points into the object, so a call of setU_titleAttr ends its use. After a change
 * of name, finished or total, the kept title has to be set to nothing before the new values show.
 */
#include "Business/User/Piggy/Model/PXMUserPiggyBankTaskModel.h"

#include "Info/PXMThemeManager.h"

namespace {

constexpr double kPiggyTaskTitleLineSpacing = 5;
constexpr double kPiggyTaskTitleFont = 14;

}  // namespace

const ui::AttributedString& PXMUserPiggyBankTaskModel::u_titleAttr() const {
    if (u_titleAttr_) return *u_titleAttr_;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kPiggyTaskTitleLineSpacing;
    paragraph.alignment = ui::TextAlignment::left;
    paragraph.lineBreakMode = ui::LineBreakMode::wordWrap;
    const ui::Font font = ui::Font::system(kPiggyTaskTitleFont, ui::FontWeight::medium);
    const ui::TextAttributes plain{.font = font, .foregroundColor = theme.titleColor, .paragraphStyle = paragraph};
    const ui::TextAttributes highlight{.font = font, .foregroundColor = theme.mainColor, .paragraphStyle = paragraph};
    // With name "Deposit", finished 1 and total 3 the runs read "Deposit(1/3)", only the 1 in the
    // main colour; with finished 0 all runs are plain.
    ui::AttributedString title(name.value_or(""), plain);
    if (total > 0) {
        title.append(ui::AttributedString("(", plain));
        title.append(ui::AttributedString(std::to_string(finished), finished > 0 ? highlight : plain));
        title.append(ui::AttributedString("/" + std::to_string(total) + ")", plain));
    }
    u_titleAttr_ = std::move(title);
    return *u_titleAttr_;
}
