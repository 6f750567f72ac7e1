# JUCE's module code for everything that is not the plug-in itself (tests,
# benchmarks, fuzzers): the plug-in's own compiled module code (its shared-code
# library holds nothing else), so the product library sees one JUCE and the
# large module files are compiled once per build, not twice.
if(TARGET vkb_juce)
    return()
endif()

add_library(vkb_juce STATIC $<TARGET_OBJECTS:VKBrindle>)
target_link_libraries(vkb_juce PUBLIC juce::juce_recommended_config_flags)
target_include_directories(vkb_juce INTERFACE $<TARGET_PROPERTY:VKBrindle,INCLUDE_DIRECTORIES>)
target_compile_definitions(vkb_juce INTERFACE $<TARGET_PROPERTY:VKBrindle,COMPILE_DEFINITIONS>)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VKB_LINUX_DEPS REQUIRED IMPORTED_TARGET freetype2 fontconfig libpng libjpeg zlib)
# The system libraries the modules' code calls (the modules' own targets would
# bring their sources along with them).
target_link_libraries(vkb_juce PUBLIC PkgConfig::VKB_LINUX_DEPS juce::pkgconfig_juce_audio_devices_LINUX_DEPS
    dl pthread rt)

# The processor's createEditor for programs that link the core library alone;
# whatever opens editors links vkb_plugin_entry instead.
add_library(vkb_no_editor OBJECT ${CMAKE_SOURCE_DIR}/tests/support/NoEditor.cpp)
target_include_directories(vkb_no_editor PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vkb_no_editor PRIVATE vkb_juce)
