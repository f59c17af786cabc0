# Fuzz harnesses of the parsers of outside input, one per file fuzz_<Name>.cpp with its seed
# corpus in corpus/<Name>/ (regression inputs of past findings included). With ORVELLA_FUZZ
# (a clang build) each is a libFuzzer executable; otherwise it is linked with a replay main. Either
# way CTest runs it once over its corpus. A harness names the libraries it reads, comma-separated.
set(orvella_fuzz_harnesses
  Answers:orvella_api
  IncomingLink:orvella_app_links
  RouteCodec:orvella_app_navigation
  ServiceRecords:orvella_services
  LocalDay:orvella_stores
  ShellTokenizer:orvella_ui
  PatchHeaders:orvella_stores_timeline
  TimelineAttributes:orvella_stores_timeline
  InlineMarkdown:orvella_screens_sessionsummary
  FeatureFlagScope:orvella_api
  ReportJson:orvella_screens_reports
  Rankings:orvella_screens_rankings
  Teams:orvella_stores_teams
  Prompts:orvella_stores_prompts
  Projects:orvella_stores_projects
  RestBodies:orvella_services
  Passkeys:orvella_services
  InvoicesBilling:orvella_screens_billing,orvella_stores_invoices
  Webhooks:orvella_stores_integrations
  TableState:orvella_ui
  LocalSetupOutput:orvella_stores_localsetup
  SecretService:orvella_services
  CompactEventId:orvella_stores_timeline
  CacheValues:orvella_services
  ExportZipEnd:orvella_stores_downloads
)
foreach(entry ${orvella_fuzz_harnesses})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 library)
  set(target fuzz_${name})
  set(corpus ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
  if(ORVELLA_FUZZ)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${name}.cpp)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${target} COMMAND ${target} -runs=0 ${corpus})
  else()
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp)
    add_test(NAME ${target} COMMAND ${target} ${corpus})
  endif()
  string(REPLACE "," ";" libraries ${library})
  target_link_libraries(${target} PRIVATE ${libraries})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/fuzz)
  set_tests_properties(${target} PROPERTIES LABELS Fuzz TIMEOUT 120)
endforeach()
