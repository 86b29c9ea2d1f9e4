#pragma once

#include <optional>
#include <string>

// The text a link share sends where a target takes one text (messengers,
// the copy icon): the title and the link on lines of their own, each only
// when present and not empty, so that a missing title never drops the link.
std::string shareLinkText(const std::optional<std::string>& title, const std::optional<std::string>& link);
