# The Russian word forms of Apertium's Russian analyser (Debian package
# apertium-bel-rus, the Russian side of its Russian-Belarusian pair), read
# as data: lt-print (lttoolbox-dev) writes the compiled analyser as text in
# the build tree once, and the Russian pair's builder takes every form with
# its lemma from it. Nothing of Apertium runs when the program translates.
set(TRN_RUSSIAN_ANALYSER ${TRN_APERTIUM_DIR}/apertium-bel-rus/rus-bel.automorf.bin CACHE FILEPATH
    "Apertium's compiled Russian analyser")

# Sets ARGS_VAR to the builder's arguments and FILES_VAR to the files the
# build depends on; both empty without the analyser or lt-print.
function(trn_russian_analyser args_var files_var)
  set(${args_var} "" PARENT_SCOPE)
  set(${files_var} "" PARENT_SCOPE)
  if(NOT TRN_LT_PRINT OR NOT EXISTS ${TRN_RUSSIAN_ANALYSER})
    message(WARNING "${TRN_RUSSIAN_ANALYSER} or lt-print missing (scripts/setup installs them): the RU-CZ pair is built without it")
    return()
  endif()
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/rus-bel.analyser.txt)
  add_custom_command(
    OUTPUT ${listing}
    COMMAND sh -c "\"$1\" \"$2\" > \"$3.part\" && mv \"$3.part\" \"$3\"" lt-print ${TRN_LT_PRINT} ${TRN_RUSSIAN_ANALYSER} ${listing}
    DEPENDS ${TRN_RUSSIAN_ANALYSER}
    COMMENT "Printing the Russian analyser"
    VERBATIM)
  set(${args_var} --analyser ${listing} PARENT_SCOPE)
  set(${files_var} ${listing} PARENT_SCOPE)
endfunction()
