#pragma once

#include <chrono>

// A moment, to the millisecond: times travel as milliseconds since 1970 (UTC),
// and this range reaches far beyond any date a server could send.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;
