# Bakes the game font into the build tree and compares it byte for byte with
# the committed Resources/fonts files. Run by CTest with
#   -DFONTBAKE=<baker> -DFONT_DIR=<M+ font folder> -DROOT=<project root> -DOUT=<scratch folder>
set(committed ${ROOT}/Resources/fonts)
set(hint "Resources/fonts is out of date with the game's texts or the baker: run the regen-font target (cmake --build <build dir> --target regen-font) and commit Resources/fonts")

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${FONTBAKE} --font-dir ${FONT_DIR} --root ${ROOT}
          --scan-list ${ROOT}/assets/font/scan-list.txt --out-dir ${OUT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fontbake failed (${rc})")
endif()

file(GLOB baked RELATIVE ${OUT} ${OUT}/PixelMplus12.fnt ${OUT}/PixelMplus12_*.png)
file(GLOB present RELATIVE ${committed} ${committed}/PixelMplus12.fnt ${committed}/PixelMplus12_*.png)
list(SORT baked)
list(SORT present)
if(NOT baked STREQUAL present)
  message(FATAL_ERROR "the baked files (${baked}) differ from the committed ones (${present}). ${hint}")
endif()
foreach(name IN LISTS baked)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${committed}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs from a fresh bake. ${hint}")
  endif()
endforeach()
message(STATUS "Resources/fonts matches a fresh bake (${baked})")
