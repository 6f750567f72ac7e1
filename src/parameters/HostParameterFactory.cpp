/*
 * Turns one entry of the definition table into an APVTS parameter: its ID with version hint 1, its
 * name, range and default, and attributes that make it automatable, not meta and continuous. The
 * index must be valid in every array of the table.
 */
#include "parameters/HostParameterFactory.h"

std::unique_ptr<juce::AudioProcessorValueTreeState::Parameter>
    makeHostParameter (const ParamDefinitionTable& table, int index)
{
    const auto& name = table.names[index];
    const auto range = table.ranges[index];

    // The display shows the normalised value, so 2 on a 0..4 range reads "0.50"; typed text is
    // taken in the parameter's own units, and non-numeric text gives 0.
    auto attributes = juce::AudioProcessorValueTreeStateParameterAttributes()
                          .withLabel (name)
                          .withStringFromValueFunction ([range] (float value, int)
                                                        { return juce::String (range.convertTo0to1 (value), 2); })
                          .withValueFromStringFunction ([] (const juce::String& text)
                                                        { return text.getFloatValue(); })
                          .withAutomatable (true)
                          .withMeta (false)
                          .withDiscrete (false);

    return std::make_unique<juce::AudioProcessorValueTreeState::Parameter> (juce::ParameterID { table.ids[index], 1 },
                                                                            name,
                                                                            range,
                                                                            table.defaults[index],
                                                                            attributes);
}
