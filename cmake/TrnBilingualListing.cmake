# The source-English senses of Apertium's bilingual dictionaries, read as
# data: lt-print (Debian package lttoolbox-dev) writes the compiled
# dictionary as text in the build tree, and the pair's builder reads the
# words from it. Spanish: apertium-eng-spa. Nothing of Apertium runs when
# the program translates.
find_program(TRN_LT_PRINT lt-print)
set(TRN_APERTIUM_DIR /usr/share/apertium CACHE PATH "Folder of Apertium's language data packages")
set(trn_bilingual_SP ${TRN_APERTIUM_DIR}/apertium-eng-spa/spa-eng.autobil.bin)

# Sets ARGS_VAR to the builder's arguments for the pair CODE's listing and
# FILES_VAR to the files the build depends on; both empty for a pair
# without one.
function(trn_bilingual_listing code args_var files_var)
  set(${args_var} "" PARENT_SCOPE)
  set(${files_var} "" PARENT_SCOPE)
  if(NOT DEFINED trn_bilingual_${code})
    return()
  endif()
  set(compiled ${trn_bilingual_${code}})
  if(NOT TRN_LT_PRINT OR NOT EXISTS ${compiled})
    message(WARNING "${compiled} or lt-print missing (scripts/setup installs them): the ${code}-CZ pair is built without it")
    return()
  endif()
  get_filename_component(name ${compiled} NAME_WE)
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.bilingual.txt)
  add_custom_command(
    OUTPUT ${listing}
    COMMAND sh -c "\"$1\" \"$2\" > \"$3.part\" && mv \"$3.part\" \"$3\"" lt-print ${TRN_LT_PRINT} ${compiled} ${listing}
    DEPENDS ${compiled}
    COMMENT "Printing the bilingual dictionary ${name}"
    VERBATIM)
  set(${args_var} --bilingual ${listing} PARENT_SCOPE)
  set(${files_var} ${listing} PARENT_SCOPE)
endfunction()
