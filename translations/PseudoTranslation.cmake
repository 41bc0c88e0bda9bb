# Writes the pseudo-translation of a .ts file: each current message's translation is its source text
# between "[~ " and " ~]", padded with middle dots to about a third longer than the source.
#
#   cmake -DIN=blotwick_en.ts -DOUT=blotwick_pseudo.ts -P PseudoTranslation.cmake

file(READ ${IN} content)
# CMake lists split at semicolons, and the texts hold some (as in "&amp;"): park them where no XML
# text can have them.
string(REPLACE ";" "{SEMICOLON}" content "${content}")
string(REPLACE "</message>" "</message>;" parts "${content}")

set(out "")
foreach(part IN LISTS parts)
    if(part MATCHES "<message" AND part MATCHES "<source>([^<]*)</source>"
       AND NOT part MATCHES "type=\"(vanished|obsolete)\"")
        set(source "${CMAKE_MATCH_1}")
        # The length as shown: each entity is one character.
        string(REGEX REPLACE "&[a-z#0-9]+{SEMICOLON}" "x" shown "${source}")
        string(LENGTH "${shown}" length)
        math(EXPR fill "(${length} + 2) / 3 - 6")
        set(dots "")
        if(fill GREATER 0)
            string(REPEAT "·" ${fill} dots)
        endif()
        string(REGEX REPLACE "<translation[^>]*>[^<]*</translation>"
               "<translation>[~ ${source} ${dots}~]</translation>" part "${part}")
    endif()
    string(APPEND out "${part}")
endforeach()
string(REPLACE "{SEMICOLON}" ";" out "${out}")
file(WRITE ${OUT} "${out}")
