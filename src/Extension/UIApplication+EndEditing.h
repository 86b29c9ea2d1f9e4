#pragma once

// Closes the keyboard wherever it is: the key window's first responder is
// let go, as the resign action sent to the whole application does.
void pxm_endEditingInApplication();
