# JUCE's module code for everything that is not the plug-in itself (tests,
# benchmarks, fuzzers), compiled with exactly the plug-in's definitions so the
# product library sees one JUCE.
if(TARGET vkb_juce)
    return()
endif()

add_library(vkb_juce STATIC)
target_link_libraries(vkb_juce
    PRIVATE ${VKB_JUCE_MODULES} juce::juce_audio_plugin_client_utils
    PUBLIC juce::juce_recommended_config_flags)
target_compile_definitions(vkb_juce PRIVATE $<TARGET_PROPERTY:VKBrindle,COMPILE_DEFINITIONS>)
target_include_directories(vkb_juce INTERFACE $<TARGET_PROPERTY:VKBrindle,INCLUDE_DIRECTORIES>)
target_compile_definitions(vkb_juce INTERFACE $<TARGET_PROPERTY:VKBrindle,COMPILE_DEFINITIONS>)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VKB_LINUX_DEPS REQUIRED IMPORTED_TARGET freetype2 fontconfig libpng libjpeg zlib)
target_link_libraries(vkb_juce PUBLIC PkgConfig::VKB_LINUX_DEPS dl pthread rt)
