# Tests, tools and benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

include(${CMAKE_SOURCE_DIR}/cmake/VkbJuceLibrary.cmake)

# The allocation counter every allocation test uses: malloc, calloc, realloc
# and free are wrapped at link time, which catches JUCE's containers (they
# allocate with malloc) in every static library linked, and operator new is
# replaced. Linked as objects into every unit-test executable.
add_library(vkb_allocation_counter OBJECT ${CMAKE_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_options(vkb_allocation_counter INTERFACE
    -Wl,--wrap=malloc -Wl,--wrap=calloc -Wl,--wrap=realloc -Wl,--wrap=free)

# Helpers shared by the test executables (temporary HOME, fixtures, ...).
file(GLOB VKB_TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
list(REMOVE_ITEM VKB_TEST_SUPPORT_SOURCES
    ${CMAKE_SOURCE_DIR}/tests/support/AllocationCounter.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/NoEditor.cpp)
add_library(vkb_test_support STATIC ${VKB_TEST_SUPPORT_SOURCES})
# In an object of its own, so that tools with their own main can link the rest.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(vkb_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(vkb_test_support PUBLIC vkbrindle_core vkb_juce GTest::gtest GTest::gmock)
target_compile_definitions(vkb_test_support PUBLIC VKB_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")

# The harness for tests of everything drawn (tests/support/gui): offscreen
# rendering, pixel probes, text comparison, gallery sheets and the on-screen
# fixture. Areas listed in VKB_GUI_TEST_AREAS link it; the others link only
# the core. Gallery sheets go to <build>/gallery.
pkg_check_modules(VKB_X11 REQUIRED IMPORTED_TARGET x11)
file(GLOB VKB_GUI_TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/gui/*.cpp)
add_library(vkb_gui_test_support STATIC ${VKB_GUI_TEST_SUPPORT_SOURCES})
# The drawn library before the core and the framework's code, which it uses.
# The executables link the entry source themselves (it gives the processor its
# editor): an object library's objects go only to targets that name it.
target_link_libraries(vkb_gui_test_support PUBLIC vkbrindle_gui vkb_test_support PRIVATE PkgConfig::VKB_X11)
target_compile_options(vkb_gui_test_support PRIVATE -Wall -Wextra -Wno-unused-parameter)
target_compile_definitions(vkb_gui_test_support PUBLIC VKB_GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")
vkb_compile_in_batches(vkb_test_support vkb_gui_test_support)
set(VKB_GUI_TEST_AREAS lookandfeel gui editor)

# One GoogleTest executable per area below tests/, named <area>_tests.
# Test suites whose name ends in "OnScreen" need a real X display (run them
# under xvfb-run -a): they carry the label "onscreen" in place of the area's
# (gtest_discover_tests passes one label through intact) and run one at a
# time, as they share the one pointer.
file(GLOB VKB_TEST_AREAS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(area_dir IN LISTS VKB_TEST_AREAS)
    get_filename_component(area ${area_dir} NAME)
    if(NOT IS_DIRECTORY ${area_dir} OR area STREQUAL "support" OR area STREQUAL "fixtures")
        continue()
    endif()
    if(area STREQUAL "integration" AND NOT VKB_INTEGRATION_TESTS AND NOT VKB_EDITOR_CLOSE_TESTS)
        continue()
    endif()
    if(EXISTS ${area_dir}/CMakeLists.txt)
        add_subdirectory(${area_dir})
        continue()
    endif()
    file(GLOB_RECURSE area_sources CONFIGURE_DEPENDS ${area_dir}/*.cpp)
    if(NOT area_sources)
        continue()
    endif()
    add_executable(${area}_tests ${area_sources})
    if(area IN_LIST VKB_GUI_TEST_AREAS)
        target_link_libraries(${area}_tests PRIVATE vkb_gui_test_support vkb_plugin_entry vkb_allocation_counter)
    else()
        target_link_libraries(${area}_tests PRIVATE vkb_test_support vkb_no_editor vkb_allocation_counter)
    endif()
    target_compile_options(${area}_tests PRIVATE -Wall -Wextra -Wno-unused-parameter)
    vkb_compile_in_batches(${area}_tests)
    gtest_discover_tests(${area}_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-*OnScreen.*"
        PROPERTIES LABELS ${area})
    gtest_discover_tests(${area}_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "*OnScreen.*"
        PROPERTIES LABELS onscreen RUN_SERIAL TRUE)
endforeach()

# Benchmarks (the looks' repaints among them, hence the drawn library).
file(GLOB VKB_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(VKB_BENCH_SOURCES)
    add_executable(vkb_bench ${VKB_BENCH_SOURCES})
    target_link_libraries(vkb_bench PRIVATE vkb_plugin_entry vkbrindle_gui vkbrindle_core vkb_juce benchmark::benchmark_main)
    target_include_directories(vkb_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    vkb_compile_in_batches(vkb_bench)
endif()

# Tools.
# Writes the recorded-output fixtures (scripts/record-output-fixtures.sh).
add_executable(record_output_fixtures ${CMAKE_SOURCE_DIR}/tools/record-output/RecordOutputFixtures.cpp)
target_link_libraries(record_output_fixtures PRIVATE vkb_test_support vkb_no_editor)

# Draws the whole editor into a PNG (render-editor OUT.png --size 1252x760 --skin 0 --tab 0).
add_executable(render_editor ${CMAKE_SOURCE_DIR}/tools/render-editor/RenderEditor.cpp)
target_link_libraries(render_editor PRIVATE vkb_gui_test_support vkb_plugin_entry)
set_target_properties(render_editor PROPERTIES OUTPUT_NAME render-editor)
# The editor's on-screen tests hold its picture against the live window.
target_compile_definitions(editor_tests PRIVATE VKB_RENDER_EDITOR="$<TARGET_FILE:render_editor>")
add_dependencies(editor_tests render_editor)

if(EXISTS ${CMAKE_SOURCE_DIR}/tools/vst2host/CMakeLists.txt)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tools/vst2host ${CMAKE_BINARY_DIR}/tools/vst2host)
endif()
