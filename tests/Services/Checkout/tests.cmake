orvella_add_test(tst_CheckoutOverLoopback SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CheckoutOverLoopback.cpp ${CMAKE_CURRENT_LIST_DIR}/CheckoutErrorMetaType.h
  LIBS orvella_services orvella_service_double LABEL Services BATCH services)
