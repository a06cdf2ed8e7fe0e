# Several runs of the calculator that share HOME_DIR as the user's home (never the real one):
# each gives INPUT on standard input and must print EXPECTED with exit status 0.
file(REMOVE_RECURSE ${HOME_DIR})
file(MAKE_DIRECTORY ${HOME_DIR})
set(ENV{ORVELLA_HOME} ${HOME_DIR})

function(expect_run input expected)
  file(WRITE ${HOME_DIR}/input.txt "${input}")
  execute_process(
    COMMAND ${CALC} --batch --decimal-point ${ARGN}
    INPUT_FILE ${HOME_DIR}/input.txt
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT actual STREQUAL expected)
    message(FATAL_ERROR "orvella-calc ${ARGN} with '${input}': status ${status}, output\n"
                        "${actual}expected\n${expected}errors: ${errors}")
  endif()
endfunction()

# A definition of one run is known in the next, unless the store is left out.
expect_run("sq(q)=q^2\n" "\n")
expect_run("sq(3)\n" "9\n")
expect_run("sq(3)\n" "ERROR 7: Unrecognized function\n" --no-user-store)

# --save makes a project that does not exist yet; it then holds what the lines stored.
expect_run("2 -> v\n" "\n" --project=${HOME_DIR}/new.ovp --save)
expect_run("v*sq(5)\n" "50\n" --project=${HOME_DIR}/new.ovp)

# A sheet that starts with a byte-order mark runs its first line too.
string(ASCII 239 187 191 mark)
file(WRITE ${HOME_DIR}/marked.txt "${mark}1+1")
execute_process(COMMAND ${CALC} --sheet=${HOME_DIR}/marked.txt --decimal-point
                OUTPUT_VARIABLE sheet RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT sheet STREQUAL "1+1 =\n2\n")
  message(FATAL_ERROR "sheet with a byte-order mark: status ${status}, output\n${sheet}")
endif()
file(REMOVE_RECURSE ${HOME_DIR})
