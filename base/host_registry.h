// The suite's entries in the registry: who opens .dwg files, and the host profile that starts the suite.
#pragma once

enum class Association { Host, Suite };

// False when nothing could be written.
bool SetupHostRegistry(Association association);

// Makes "Default" the host's current profile again.
void ResetCurrentProfile();
