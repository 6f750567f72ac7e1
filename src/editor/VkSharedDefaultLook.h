#pragma once

#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"

/**
    A hold on the one default look of the process. Every open editor keeps
    one: the first hold makes the look, gives it the editor's colours, makes
    it the framework's default and "Robot Bold" the default sans-serif face,
    so alert boxes, menus without a look of their own and tooltips are drawn
    in the plug-in's style. Later holds share it. The last hold to go removes
    it as the default, only if it still is the default, before destroying it,
    and empties the framework's typeface cache so no face resolved through it
    stays in use.

    All instances of the plug-in in a host share the process, and so this
    look: closing one editor leaves the others' fonts, alerts and popups as
    they were.

    Thread contract: message thread only.
*/
class VkSharedDefaultLook
{
public:
    VkSharedDefaultLook() = default;

    VKBrindle_CustomLookAndFeel& getLook() const noexcept { return installed->look; }

private:
    struct InstalledLook
    {
        InstalledLook();
        ~InstalledLook();

        VKBrindle_CustomLookAndFeel look;
    };

    juce::SharedResourcePointer<InstalledLook> installed;

    JUCE_DECLARE_NON_COPYABLE (VkSharedDefaultLook)
};
