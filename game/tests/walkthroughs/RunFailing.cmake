# Plays a script that must fail and checks how: the exit status and the
# message named in the script's header lines
#   # exit: STATUS
#   # output: REGEX      (one or more; each must match standard output + error)
# cmake -DRUNNER=murkhold -DSCRIPT=file.mk -P RunFailing.cmake
file(STRINGS ${SCRIPT} header REGEX "^# (exit|output): ")
set(expect_exit "")
set(expect_output "")
foreach(line ${header})
  if(line MATCHES "^# exit: (.*)$")
    set(expect_exit "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# output: (.*)$")
    list(APPEND expect_output "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(expect_exit STREQUAL "" OR NOT expect_output)
  message(FATAL_ERROR "${SCRIPT} names no '# exit:' and '# output:' lines")
endif()
execute_process(COMMAND ${RUNNER} run ${SCRIPT} --seed 1 --lang en
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status STREQUAL expect_exit)
  message(FATAL_ERROR "exit status ${status}, expected ${expect_exit}")
endif()
foreach(pattern ${expect_output})
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "the output does not match: ${pattern}")
  endif()
endforeach()
