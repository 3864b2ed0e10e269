# Writes the dynamic list of the symbols the module of the program leaves
# undefined, for the executable to export: MODULO the module, LISTA the
# list written, NM the symbol lister.
execute_process(COMMAND ${NM} -D --undefined-only ${MODULO}
                OUTPUT_VARIABLE righe RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${MODULO}")
endif()
string(REPLACE "\n" ";" righe "${righe}")
set(lista "{\n")
foreach(riga IN LISTS righe)
  # "                 U name@version" or "                 w name"
  string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_.$]*(@|$)" nome "${riga}")
  string(REGEX REPLACE "@$" "" nome "${nome}")
  if(nome AND NOT riga MATCHES "@")
    string(APPEND lista "  ${nome};\n")
  endif()
endforeach()
string(APPEND lista "};\n")
file(WRITE ${LISTA}.nuova "${lista}")
file(COPY_FILE ${LISTA}.nuova ${LISTA} ONLY_IF_DIFFERENT)
file(REMOVE ${LISTA}.nuova)
