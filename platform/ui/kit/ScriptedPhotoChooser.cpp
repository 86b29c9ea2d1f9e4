/*
 * Copies the file path into the posted closure, so the answer does not depend on the chooser still
 * existing.
 */
#include "ui/kit/ScriptedPhotoChooser.h"

#include "core/RunLoop.h"

#include <utility>

namespace kit {

void ScriptedPhotoChooser::choose(int maxCount, Completion completion) {
    (void)maxCount;
    core::dispatchMain([file = file_, completion = std::move(completion)] {
        if (completion) completion({file});
    });
}

}  // namespace kit
