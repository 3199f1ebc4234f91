# cmake -DSRC=<content> -DDST=<build content> -P CopyContent.cmake
# Copies content/ except the text sources the pipeline turns into loadable
# files (pictures, sound recipes, scores), so a resource path never finds a
# source beside, or instead of, what the game loads. Sources a previous copy
# left behind are removed.
set(SOURCE_PATTERNS "*.svg" "*.sfx.json" "*.score.json")

set(excludes)
foreach(pattern ${SOURCE_PATTERNS})
  list(APPEND excludes PATTERN "${pattern}" EXCLUDE)
endforeach()
file(MAKE_DIRECTORY "${DST}")
file(COPY "${SRC}/" DESTINATION "${DST}" ${excludes})

foreach(pattern ${SOURCE_PATTERNS})
  file(GLOB_RECURSE stale "${DST}/${pattern}")
  if(stale)
    file(REMOVE ${stale})
  endif()
endforeach()
