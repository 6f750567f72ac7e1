/*
 * Copies one snapshot's step values slot by slot onto another through the model's getters and
 * setters, then recalls the target if it is the one playing.
 */
#include "editor/VkSnapshotCopyPaste.h"

#include "parameters/VkParamBase.h"

namespace
{
bool isSnapshot (int index) { return index >= 0 && index < VkParamBase::numSnapshots; }
} // namespace

bool VkSnapshotCopyPaste::copy (VkParamBase& model, int source, int target)
{
    if (! isSnapshot (source) || ! isSnapshot (target) || source == target)
        return false;

    // Read once, before the loop, so the recall below depends on the snapshot that was current
    // when copying began.
    const auto current = model.currentSnapshot.load();

    for (int slot = 0; slot < VkParamBase::numStepParams; ++slot)
        model.setSnapshotValue (target, slot, model.getSnapshotValue (source, slot));

    if (target == current)
        model.recallSnapshot();

    return true;
}
