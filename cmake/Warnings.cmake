# Applies the project's warning and sanitizer flags to a target.
function(zs_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 at -O2 and above reports overlapping copies inside std::string's
  # own operator+ ("literal" + std::string&&), a known false positive of
  # that release; the warning says nothing about our code there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(ZS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(ZS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
