#include "Business/Quotation/VC/detail/PXMAPITimingRecord.h"

#include "core/Clock.h"
#include "core/RunLoop.h"

PXMAPITimingRecord PXMAPITimingRecord::finished(std::string name, std::string url, int64_t sentMs) {
    const core::Clock& clock = core::RunLoop::main().clock();
    return PXMAPITimingRecord{std::move(name), std::move(url), static_cast<double>(clock.monotonicMs() - sentMs),
                              clock.wallMs()};
}
