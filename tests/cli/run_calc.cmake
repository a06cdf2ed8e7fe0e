# Runs the calculator with ARGS (and INPUT on standard input, when given) and compares its
# output with the expected text and its exit status with EXPECTED_STATUS (default 0).
# HOME_DIR, a folder of the test's own, stands for the user's home: the real one is never
# read or written.
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE ${HOME_DIR})
file(MAKE_DIRECTORY ${HOME_DIR})
set(ENV{ORVELLA_HOME} ${HOME_DIR})
if(INPUT)
  set(input INPUT_FILE ${INPUT})
endif()
if(NOT DEFINED EXPECTED_STATUS)
  set(EXPECTED_STATUS 0)
endif()
execute_process(
  COMMAND ${CALC} ${arguments} --decimal-point
  ${input}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "orvella-calc exited with ${status}, expected ${EXPECTED_STATUS}: ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "unexpected output:\n${actual}\nexpected:\n${expected}")
endif()
