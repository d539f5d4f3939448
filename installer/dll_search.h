// Where the installer's process looks for the libraries that Windows' own code loads by name.
#pragma once

// Limits the search to the system folder, without the program's folder or the current one.
// Called first thing at start-up, before any Windows call that may load a library.
void RestrictDllSearch();
