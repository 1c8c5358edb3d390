# The source-English senses of Apertium's bilingual dictionaries, read as
# data: lt-print (Debian package lttoolbox-dev) writes a compiled dictionary
# as text in the build tree, and the pair's builder reads the words from
# it. Spanish: apertium-eng-spa. French and Italian go through Spanish:
# apertium-fr-es and apertium-spa-ita give the Spanish words, whose English
# ones come from apertium-eng-spa. Nothing of Apertium runs when the
# program translates. The same packages' analysers (apertium-cat-ita's for
# Italian) give every form of the source's words with its lemma.
find_program(TRN_LT_PRINT lt-print)
set(TRN_APERTIUM_DIR /usr/share/apertium CACHE PATH "Folder of Apertium's language data packages")
set(trn_bilingual_SP ${TRN_APERTIUM_DIR}/apertium-eng-spa/spa-eng.autobil.bin)
set(trn_bilingual_FR ${trn_bilingual_SP})
set(trn_bilingual_via_FR ${TRN_APERTIUM_DIR}/apertium-fr-es/fr-es.autobil.bin)
set(trn_bilingual_IT ${trn_bilingual_SP})
set(trn_bilingual_via_IT ${TRN_APERTIUM_DIR}/apertium-spa-ita/ita-spa.autobil.bin)
set(trn_analyser_SP ${TRN_APERTIUM_DIR}/apertium-eng-spa/spa-eng.automorf.bin)
set(trn_analyser_FR ${TRN_APERTIUM_DIR}/apertium-fr-es/fr-es.automorf.bin)
set(trn_analyser_IT ${TRN_APERTIUM_DIR}/apertium-cat-ita/ita-cat.automorf.bin)

# The text listing of the compiled dictionary COMPILED, made once in the
# build tree as NAME.KIND.txt; its path in LISTING_VAR.
function(trn_print_listing compiled kind listing_var)
  get_filename_component(name ${compiled} NAME_WE)
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.${kind}.txt)
  get_property(printed GLOBAL PROPERTY trn_printed_${name}_${kind})
  if(NOT printed)
    set_property(GLOBAL PROPERTY trn_printed_${name}_${kind} TRUE)
    add_custom_command(
      OUTPUT ${listing}
      COMMAND sh -c "\"$1\" \"$2\" > \"$3.part\" && mv \"$3.part\" \"$3\"" lt-print ${TRN_LT_PRINT} ${compiled} ${listing}
      DEPENDS ${compiled}
      COMMENT "Printing the ${kind} listing ${name}"
      VERBATIM)
  endif()
  set(${listing_var} ${listing} PARENT_SCOPE)
endfunction()

# Sets ARGS_VAR to the builder's arguments for the pair CODE's listings and
# FILES_VAR to the files the build depends on; both empty for a pair
# without them.
function(trn_bilingual_listing code args_var files_var)
  set(${args_var} "" PARENT_SCOPE)
  set(${files_var} "" PARENT_SCOPE)
  if(NOT DEFINED trn_bilingual_${code})
    return()
  endif()
  set(compiled ${trn_bilingual_${code}} ${trn_bilingual_via_${code}} ${trn_analyser_${code}})
  foreach(file ${compiled})
    if(NOT TRN_LT_PRINT OR NOT EXISTS ${file})
      message(WARNING "${file} or lt-print missing (scripts/setup installs them): the ${code}-CZ pair is built without it")
      return()
    endif()
  endforeach()
  trn_print_listing(${trn_bilingual_${code}} bilingual listing)
  set(args --bilingual ${listing})
  set(files ${listing})
  if(DEFINED trn_bilingual_via_${code})
    trn_print_listing(${trn_bilingual_via_${code}} bilingual via)
    list(APPEND args --bilingual-via ${via})
    list(APPEND files ${via})
  endif()
  if(DEFINED trn_analyser_${code})
    trn_print_listing(${trn_analyser_${code}} analyser forms)
    list(APPEND args --analyser ${forms})
    list(APPEND files ${forms})
  endif()
  set(${args_var} ${args} PARENT_SCOPE)
  set(${files_var} ${files} PARENT_SCOPE)
endfunction()
