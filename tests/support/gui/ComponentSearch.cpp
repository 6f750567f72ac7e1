/*
 * Finds components by component ID through a recursive depth-first walk that findById and
 * findAllById share.
 */
#include "support/gui/ComponentSearch.h"

namespace
{
void collect (juce::Component& parent, const juce::String& id, juce::Array<juce::Component*>& found)
{
    for (auto* child : parent.getChildren())
    {
        if (child->getComponentID() == id)
            found.add (child);

        // Recursion runs after the match check, so a parent comes before its descendants in the
        // results; root itself is never compared.
        collect (*child, id, found);
    }
}
} // namespace

namespace ComponentSearch
{
juce::Array<juce::Component*> findAllById (juce::Component& root, const juce::String& componentID)
{
    juce::Array<juce::Component*> found;
    collect (root, componentID, found);
    return found;
}

juce::Component* findById (juce::Component& root, const juce::String& componentID)
{
    // getFirst yields null when nothing matched.
    return findAllById (root, componentID).getFirst();
}
} // namespace ComponentSearch
