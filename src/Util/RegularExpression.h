#pragma once

#include <string>
#include <string_view>

typedef struct _GRegex GRegex;

// A compiled regular expression in the usual Perl-like syntax, Unicode-aware:
// \d is any decimal digit, \s any white space including line ends, \b a word
// boundary, and lengths count characters. Texts that are not valid UTF-8
// never match.
class RegularExpression {
public:
    enum class Options { None, CaseInsensitive };

    // An invalid pattern gives an expression that matches nothing.
    explicit RegularExpression(const std::string& pattern, Options options = Options::None);
    ~RegularExpression();
    RegularExpression(const RegularExpression&) = delete;
    RegularExpression& operator=(const RegularExpression&) = delete;

    bool isValid() const { return regex_ != nullptr; }
    // Whether the expression matches the entire text.
    bool matchesWhole(std::string_view text) const;
    // Whether the expression matches anywhere in the text.
    bool hasMatch(std::string_view text) const;

private:
    static bool matches(GRegex* regex, std::string_view text);

    GRegex* regex_ = nullptr;
    GRegex* wholeRegex_ = nullptr;  // the pattern anchored at both ends of the text
};
