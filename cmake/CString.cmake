# lume_c_string(<var> <text>)
# <text> as a C/C++ string literal, quotes included: backslashes and double quotes escaped, so a
# folder of any name can become a compile definition or generated source.
function(lume_c_string var text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${var} "\"${text}\"" PARENT_SCOPE)
endfunction()
