/*
 * Reads the steady clock, which never goes backwards, in whole milliseconds.
 */
#include "processor/UndoChangeStamp.h"

#include <chrono>

std::int64_t UndoChangeStamp::nowMs() noexcept
{
    using namespace std::chrono;
    return duration_cast<milliseconds> (steady_clock::now().time_since_epoch()).count();
}
