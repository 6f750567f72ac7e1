#include "gui/elements/BindingPump.h"

#include <algorithm>

#include "gui/elements/ParameterBinding.h"

BindingPump::BindingPump()
{
    startTimer (intervalMs);
}

BindingPump::~BindingPump()
{
    stopTimer();
}

void BindingPump::add (ParameterBinding& binding)
{
    bindings.push_back (&binding);
}

void BindingPump::remove (ParameterBinding& binding)
{
    const auto it = std::find (bindings.begin(), bindings.end(), &binding);

    if (it == bindings.end())
        return;

    // An update may destroy other bindings (a listener rebuilding a panel):
    // during a tick, leave a gap and close it when the tick ends.
    if (ticking)
        *it = nullptr;
    else
        bindings.erase (it);
}

void BindingPump::timerCallback()
{
    if (ticking || ! pending.exchange (false, std::memory_order_acq_rel))
        return;

    ticking = true;

    for (size_t i = 0; i < bindings.size(); ++i)
        if (auto* b = bindings[i])
            b->updateIfMarked();

    ticking = false;
    bindings.erase (std::remove (bindings.begin(), bindings.end(), nullptr), bindings.end());
}
