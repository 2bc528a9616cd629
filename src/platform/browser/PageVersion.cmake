# Writes the page's service worker into FOLDER from TEMPLATE: the version is a hash of every
# other file in the folder, each listed with its own SHA-256.
#   cmake -DFOLDER=page -DTEMPLATE=kavelorn-worker.js.in -P PageVersion.cmake
set(worker kavelorn-worker.js)
file(GLOB names RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM names ${worker})
list(SORT names)
set(listed "")
set(PAGE_FILES "")
foreach(name IN LISTS names)
  file(SHA256 ${FOLDER}/${name} hash)
  string(APPEND listed "${name} ${hash}\n")
  string(APPEND PAGE_FILES "  '${name}': '${hash}',\n")
endforeach()
string(SHA256 PAGE_VERSION "${listed}")
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)
string(REGEX REPLACE ",\n$" "" PAGE_FILES "${PAGE_FILES}")
configure_file(${TEMPLATE} ${FOLDER}/${worker} @ONLY)
