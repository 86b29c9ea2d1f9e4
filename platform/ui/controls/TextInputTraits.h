#pragma once

namespace ui {

// Which keys the keyboard offers for a text input. The keyboard does not
// filter what reaches the input: pasted text can hold anything, so inputs
// that need digits only check what they get. Values as the phone platform
// numbers them.
enum class KeyboardType {
    defaultType = 0,
    asciiCapable = 1,
    numbersAndPunctuation = 2,
    url = 3,
    numberPad = 4,
    phonePad = 5,
    namePhonePad = 6,
    emailAddress = 7,
    decimalPad = 8,
    twitter = 9,
    webSearch = 10,
    asciiCapableNumberPad = 11,
};

// The label of the keyboard's return key.
enum class ReturnKeyType {
    defaultType = 0,
    go = 1,
    google = 2,
    join = 3,
    next = 4,
    route = 5,
    search = 6,
    send = 7,
    yahoo = 8,
    done = 9,
    emergencyCall = 10,
    continueType = 11,
};

}  // namespace ui
