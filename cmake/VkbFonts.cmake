# The typefaces the looks draw with, compiled into the program from the font
# files of Debian packages (scripts/deps.sh installs them). No font file is
# kept in the repository; a missing one stops the configure step with the name
# of the package that brings it.

set(VKB_FONT_FILES
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf|fonts-roboto-unhinted"
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf|fonts-roboto-unhinted"
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf|fonts-roboto-unhinted"
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BoldItalic.ttf|fonts-roboto-unhinted"
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf|fonts-dseg"
    "/usr/share/fonts/truetype/dseg/DSEG14ClassicMini-Regular.ttf|fonts-dseg"
    "/usr/share/fonts/opentype/ferrite-core/FerriteCoreDX-Display.otf|fonts-ferrite-core"
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf|fonts-league-spartan")

set(vkb_font_paths)
set(vkb_missing_fonts)
foreach(entry IN LISTS VKB_FONT_FILES)
    string(REPLACE "|" ";" entry_parts "${entry}")
    list(GET entry_parts 0 font_path)
    list(GET entry_parts 1 font_package)
    if(NOT EXISTS "${font_path}")
        list(APPEND vkb_missing_fonts "  ${font_path} (Debian package ${font_package})")
    endif()
    list(APPEND vkb_font_paths "${font_path}")
endforeach()

if(vkb_missing_fonts)
    list(JOIN vkb_missing_fonts "\n" vkb_missing_text)
    message(FATAL_ERROR "Font files needed by the build are missing:\n${vkb_missing_text}\n"
                        "Install them with scripts/deps.sh.")
endif()

# Font bytes in the VkbFontData namespace (header VkbFontData.h), one pointer
# and size per file, named after the file (Roboto-Bold.ttf -> RobotoBold_ttf).
juce_add_binary_data(vkbrindle_fonts
    NAMESPACE VkbFontData
    HEADER_NAME VkbFontData.h
    SOURCES ${vkb_font_paths})
