# Run by `cmake --install --component portable`: the menu entry of a copy in PREFIX/opt/blotwick, whose
# Exec names the program by its full path, quoted by the Desktop Entry rules: an argument with a
# reserved character goes in double quotes, inside which " ` $ and \ take a backslash; % is doubled;
# then, as a string value, every backslash is escaped once more.
set(program "${CMAKE_INSTALL_PREFIX}/opt/blotwick/blotwick")
set(reserved " \t\n\"'\\\\><~|&;$*?#()`")
string(REGEX MATCH "[${reserved}]" needs_quotes "${program}")
set(exec "${program}")
if(needs_quotes)
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "\r" "\\r" exec "${exec}")

file(READ "${BLOTWICK_MENU_ENTRY}" entry)
# Replaced literally: a regular expression's replacement would read the backslashes.
string(REGEX MATCH "\nExec=[^\n]*" line "${entry}")
string(REPLACE "${line}" "\nExec=${exec}" entry "${entry}")

set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${BLOTWICK_MENU_ENTRY_DIR}")
set(target "${folder}/org.blotwick.Blotwick.desktop")
message(STATUS "Installing: ${target}")
file(MAKE_DIRECTORY "${folder}")
# Written beside and renamed over, so a desktop watching the folder never reads half an entry.
file(WRITE "${target}.new" "${entry}")
file(CHMOD "${target}.new" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME "${target}.new" "${target}")
# The menu entry of earlier versions, which would show the program twice in the menu.
file(REMOVE "${folder}/blotwick.desktop")
