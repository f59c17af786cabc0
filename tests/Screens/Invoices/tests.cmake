orvella_add_test(tst_InvoicePdf SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_InvoicePdf.cpp LIBS orvella_screens_invoices LABEL Screens)
