#pragma once

#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Stands in for the editor's combo-box listener, which panels are handed at
    construction: records each report as (component ID, selected item ID).
    Message thread.

        ComboReports reports;
        Panel panel (&reports);
        MessagePump::run (50);                       // async selections arrive
        EXPECT_EQ (reports.of ("basemidinote"), std::vector<int> { 3 }); */
class ComboReports : public juce::ComboBox::Listener
{
public:
    struct Report
    {
        juce::String componentID;
        int itemID;
    };

    void comboBoxChanged (juce::ComboBox* combo) override
    {
        reports.push_back ({ combo->getComponentID(), combo->getSelectedId() });
    }

    /** The item IDs reported by the menu of that component ID, in order. */
    std::vector<int> of (const juce::String& componentID) const
    {
        std::vector<int> ids;
        for (const auto& r : reports)
            if (r.componentID == componentID)
                ids.push_back (r.itemID);
        return ids;
    }

    std::vector<Report> reports;
};
