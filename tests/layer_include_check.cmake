# Compiles, with the include path of one layer's library, a file that includes a header of that
# layer and then one that includes a header of a layer above it: the first must compile and the
# second must fail for want of the header, as a planted upward include fails the build.
#   cmake -DCXX=... -DSTD=... -DINCLUDES=dir|dir|... -DOWN=layer/name.h -DABOVE=layer/name.h -P this
string(REPLACE "|" ";" dirs "${INCLUDES}")
set(flags ${STD} -fsyntax-only)
foreach(dir ${dirs})
  list(APPEND flags -I${dir})
endforeach()
string(MAKE_C_IDENTIFIER "${OWN}_${ABOVE}" name)
set(work ${CMAKE_CURRENT_BINARY_DIR}/layer_include_check)
file(MAKE_DIRECTORY ${work})

function(compile header result output)
  set(source ${work}/${name}_${result}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} ${flags} ${source} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${err}" PARENT_SCOPE)
endfunction()

compile(${OWN} own own_errors)
if(NOT own EQUAL 0)
  message(FATAL_ERROR "${OWN} does not compile with its own layer's include path:\n${own_errors}")
endif()
compile(${ABOVE} above above_errors)
if(above EQUAL 0)
  message(FATAL_ERROR "${ABOVE} compiles with the include path of the layer of ${OWN}")
endif()
if(NOT above_errors MATCHES "${ABOVE}: No such file")
  message(FATAL_ERROR "${ABOVE} failed to compile for another reason than its missing folder:\n${above_errors}")
endif()
