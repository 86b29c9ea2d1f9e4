#pragma once

#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"

// Whether a symbol's analysis tab not yet shown holds an answer to show.
class PXMMainpageAssessVCTestAccess {
public:
    static bool holdsAnswer(const PXMMainpageAssessVC& list) { return list.answerBeforeLoad_.has_value(); }
};
