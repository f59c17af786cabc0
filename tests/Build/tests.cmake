# Builds that place the executable's functions in the recorded order check that the order still
# names them.
if(ORVELLA_ORDERS_SYMBOLS)
  add_test(NAME test_SymbolOrderFresh
           COMMAND ${ORVELLA_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/check_symbol_order.py ${ORVELLA_SYMBOL_ORDER_FILE}
                   $<TARGET_FILE:orvella-desktop>)
  set_tests_properties(test_SymbolOrderFresh PROPERTIES LABELS Build TIMEOUT 120)
endif()
