// The suite's entries in the registry: who opens .dwg files, and the host profile that starts the suite.
#pragma once

enum class Association { Host, Suite };

// False when nothing could be written.
bool SetupHostRegistry(Association association);

// The association that the draftsman chose last, which start-up and unload write again; the suite's until a
// choice is made.
Association ChosenAssociation();
// Writes the association and remembers it as the draftsman's choice. False when the choice was not kept.
bool ChooseAssociation(Association association);

// Makes "Default" the host's current profile again.
void ResetCurrentProfile();
