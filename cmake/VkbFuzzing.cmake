# The fuzz build: every target (JUCE's module code and the product library
# included) gets libFuzzer's coverage instrumentation with AddressSanitizer
# and UndefinedBehaviorSanitizer, so a fault anywhere on a reader's path is
# reported. It needs clang and a build directory of its own:
#   CC=clang CXX=clang++ cmake -S . -B build/fuzz -DVKB_FUZZ=ON -DVKB_BUILD_TESTS=OFF
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VKB_FUZZ needs clang (configure with CC=clang CXX=clang++ in a new build directory)")
endif()
if(VKB_SANITIZE OR VKB_TSAN)
    message(FATAL_ERROR "VKB_FUZZ brings its own sanitizers: leave VKB_SANITIZE and VKB_TSAN off")
endif()

add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -g1)
add_link_options(-fsanitize=address,undefined)
