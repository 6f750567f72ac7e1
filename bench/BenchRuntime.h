#pragma once

/** What a benchmark needs before it may build the processor or an editor
    panel: the framework's message manager and a temporary HOME, so that the
    processor's per-user files never touch the user's own.

        BenchRuntime::start();
        { ... the benchmark ... }
        BenchRuntime::shutDownAtExit();

    start() does its work once per process. The framework's own statics come
    into being while benchmarks run; shutDownAtExit registers the tear-down
    (runtime gone, HOME removed) after them, so it runs before they are
    destroyed. */
namespace BenchRuntime
{
void start();
void shutDownAtExit();

/** Handles every message waiting on the message thread (deferred updates,
    value notifications, repaints), then returns: what building or closing
    posted, handled outside the timing so the queue does not grow from one
    round to the next. */
void dispatchPendingMessages();
} // namespace BenchRuntime
