orvella_add_test(tst_InvoicePdf SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_InvoicePdf.cpp LIBS orvella_screens_invoices LABEL Screens BATCH screens)
orvella_add_test(tst_VirtualInvoicesScreens SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_VirtualInvoicesScreens.cpp
  LIBS orvella_screens_invoices orvella_test_shell orvella_service_double LABEL Screens BATCH screens)
