// Makes a drawing ready to be drawn in: the block _DOT and the standard styles.
#pragma once

// Set for a new drawing, whose styles the next set-up overwrites from the style files.
inline bool PendingDrawingSetup = false;

int SetupDrawingStyles();

// Runs that set-up inside a CCmdEnvGuard: its own undo group, with CMDECHO, BLIPMODE, ATTDIA and ATTREQ set
// around it.
void SetupDrawingStylesInCmdEnv();
