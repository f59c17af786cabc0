# Under the sanitize build every test gets the sanitizer options (cmake/Sanitize.cmake) and the
# suppression files beside this one; deferred to the end of the tests folder, so every test is
# defined by then, whichever area is included last.
cmake_language(DEFER CALL orvella_sanitize_tests)
