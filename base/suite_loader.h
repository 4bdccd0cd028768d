// Loads the other modules of the suite. A file that is missing or cannot be loaded is passed over.
#pragma once

// Has the host start a module of the suite folder when `load` is set. RTERROR only for a null name.
int LoadSuiteModule(const char* name, bool load);
int LoadSuiteModules();

// Gives up one reference to each plain library of the list.
void FreeSuiteLibraries();
