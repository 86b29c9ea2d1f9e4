#pragma once

#include <string>

class PXMNormalInputVW;

// The look the account-opening and identity forms give their labelled
// inputs: a 12-point caption in the title colour, a 16-point placeholder in
// the caption colour and 16-point typed text in the title colour.
void styleOpeningInput(PXMNormalInputVW& input, const std::string& caption, const std::string& placeholder);
