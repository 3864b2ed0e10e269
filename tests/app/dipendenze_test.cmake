# The dependency table's checks, run as the configure step runs them: a
# use the table allows passes, through the closure of the direct uses;
# an include or a link the table does not allow, and a use of a folder
# not below, stop with their messages.
#
#   cmake -DVESK_RADICE=<source folder> -P dipendenze_test.cmake
# (with -DCASO=<case> -DCARTELLA_PROVA=<folder> it runs one case, as a
# child process of itself).

cmake_minimum_required(VERSION 3.25)

if(DEFINED CASO)
  include(${VESK_RADICE}/cmake/Vesk.cmake)
  if(CASO STREQUAL "inclusione_ammessa")
    # The register names the invoices, not the customers, among its uses:
    # it reaches them through the invoices.
    file(WRITE ${CARTELLA_PROVA}/a.cpp
         "#include \"sales/invoicing/a.h\"\n#include \"customers/b.h\"\n#include \"core/c.h\"\n#include \"local.h\"\n")
    vesk_controlla_inclusioni(sales_register ${CARTELLA_PROVA}/a.cpp)
    vesk_controlla_dipendenze(sales_register TRUE vesk_sales_invoicing vesk_customers_finestre Qt6::Core)
  elseif(CASO STREQUAL "inclusione_accanto")
    file(WRITE ${CARTELLA_PROVA}/a.cpp "#include \"commissions/a.h\"\n")
    vesk_controlla_inclusioni(documents ${CARTELLA_PROVA}/a.cpp)
  elseif(CASO STREQUAL "inclusione_sottocartella")
    file(WRITE ${CARTELLA_PROVA}/a.cpp "#include \"purchases/orders/a.h\"\n")
    vesk_controlla_inclusioni(documents ${CARTELLA_PROVA}/a.cpp)
  elseif(CASO STREQUAL "acquisti_sopra")
    # The returns to suppliers use the sales delivery notes and invoices
    # below them, and what those use.
    file(WRITE ${CARTELLA_PROVA}/a.cpp
         "#include \"sales/invoicing/a.h\"\n#include \"sales/delivery/b.h\"\n#include \"documents/c.h\"\n")
    vesk_controlla_inclusioni(purchases_returns ${CARTELLA_PROVA}/a.cpp)
    vesk_controlla_dipendenze(purchases_returns TRUE vesk_sales_invoicing_finestre vesk_documents_finestre)
  elseif(CASO STREQUAL "acquisti_accanto")
    file(WRITE ${CARTELLA_PROVA}/a.cpp "#include \"sales/editor/a.h\"\n")
    vesk_controlla_inclusioni(purchases_orders ${CARTELLA_PROVA}/a.cpp)
  elseif(CASO STREQUAL "collegamento")
    vesk_controlla_dipendenze(sales_register FALSE vesk_sales_editor)
  elseif(CASO STREQUAL "finestre_da_regole")
    vesk_controlla_dipendenze(sales_register FALSE vesk_sales_delivery_finestre)
  elseif(CASO STREQUAL "uso_sopra")
    set(VESK_USA_items suppliers sales_orders)
    vesk_controlla_tabella()
  endif()
  message(STATUS "caso passato")
  return()
endif()

set(casi
  "inclusione_ammessa|caso passato"
  "inclusione_accanto|a.cpp: #include \"commissions/a.h\" reaches folder commissions, which documents may not use"
  "inclusione_sottocartella|reaches folder purchases_orders, which documents may not use"
  "acquisti_sopra|caso passato"
  "acquisti_accanto|a.cpp: #include \"sales/editor/a.h\" reaches folder sales_editor, which purchases_orders may not use"
  "collegamento|vesk_sales_register: may not link vesk_sales_editor \\(folder sales_editor is not below sales_register\\)"
  "finestre_da_regole|vesk_sales_register: may not link the windows library vesk_sales_delivery_finestre"
  "uso_sopra|Folder items uses sales_orders, which is not below it in the dependency")
set(cartella ${CMAKE_CURRENT_BINARY_DIR}/dipendenze_prova)
foreach(voce IN LISTS casi)
  string(REPLACE "|" ";" parti "${voce}")
  list(GET parti 0 caso)
  list(GET parti 1 attesa)
  file(REMOVE_RECURSE ${cartella})
  file(MAKE_DIRECTORY ${cartella})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DVESK_RADICE=${VESK_RADICE} -DCASO=${caso} -DCARTELLA_PROVA=${cartella}
            -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
  string(REGEX REPLACE "[ \t\r\n]+" " " uscita "${uscita}")
  if(NOT uscita MATCHES "${attesa}")
    message(FATAL_ERROR "case ${caso}: expected \"${attesa}\", got: ${uscita}")
  endif()
  set(ammesso FALSE)
  if(caso STREQUAL "inclusione_ammessa" OR caso STREQUAL "acquisti_sopra")
    set(ammesso TRUE)
  endif()
  if(ammesso AND NOT esito EQUAL 0)
    message(FATAL_ERROR "case ${caso}: refused: ${uscita}")
  endif()
  if(NOT ammesso AND esito EQUAL 0)
    message(FATAL_ERROR "case ${caso}: not refused")
  endif()
endforeach()
file(REMOVE_RECURSE ${cartella})
message(STATUS "dependency checks: every case as expected")
