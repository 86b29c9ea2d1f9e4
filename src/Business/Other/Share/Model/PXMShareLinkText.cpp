/*
 * Walks the parts in order and puts the newline before a part only when text already holds
 * something.
 */
#include "Business/Other/Share/Model/PXMShareLinkText.h"

std::string shareLinkText(const std::optional<std::string>& title, const std::optional<std::string>& link) {
    std::string text;
    for (const auto* part : {&title, &link}) {
        if (!*part || (*part)->empty()) continue;
        if (!text.empty()) text += "\n";
        text += **part;
    }
    return text;
}
