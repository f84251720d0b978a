# Types a file of commands into `murkhold --text` on a fresh store and checks
# that the screen shows what the file's "# output: REGEX" lines ask for.
# cmake -DRUNNER=murkhold -DINPUT=file.txt -DDATA_DIR=dir -P RunTextMode.cmake
file(STRINGS ${INPUT} header REGEX "^# output: ")
file(REMOVE_RECURSE ${DATA_DIR})
execute_process(COMMAND ${RUNNER} --text --seed 1 --lang en --data-dir ${DATA_DIR}
                INPUT_FILE ${INPUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
foreach(line ${header})
  string(REGEX REPLACE "^# output: " "" pattern "${line}")
  if(NOT "${out}" MATCHES "${pattern}")
    message(FATAL_ERROR "the screen does not show: ${pattern}")
  endif()
endforeach()
