# The libFuzzer build (ZS_BUILD_FUZZ): clang only, in a build folder of its
# own (scripts/fuzz configures build/fuzz). Every target of that build gets
# AddressSanitizer and UndefinedBehaviorSanitizer; coverage instrumentation
# goes only to the code under test (fuzz/CMakeLists.txt), because libFuzzer
# walks every coverage counter of the program after each input and the
# engine and game would triple that walk for paths the fuzzers never reach.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ZS_BUILD_FUZZ needs clang (configure with CC=clang CXX=clang++, or run scripts/fuzz)")
endif()
if(ZS_SANITIZE)
  message(FATAL_ERROR "ZS_BUILD_FUZZ brings its own sanitizers; configure it with ZS_SANITIZE=OFF")
endif()
# -O1 keeps the fuzzers fast enough in a Debug build without losing the stack
# traces. clang 14 cannot emit the function-type check's prologue data next to
# the coverage sections of some functions ("Cannot represent a difference
# across sections"), so that one check of UBSan stays off here.
add_compile_options(-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -O1 -g)
add_link_options(-fsanitize=address,undefined)

# Coverage feedback for a target's own code.
function(zs_fuzz_instrument target)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
endfunction()
