# Applies the project's warning and sanitizer flags to a target.
function(zs_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(ZS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
