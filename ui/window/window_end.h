#pragma once

class TForm1;

// Ends the program once its window has closed with code. What a later start needs is finished
// first: the recovery files let go of as the close left them, the settings already on disk.
// Then the process ends without freeing what the system takes back (every picture, widget and
// history step one by one) and without waiting for picture reads still on the pool. Returns
// only while the program owns the clipboard, which Qt hands to the desktop's clipboard manager
// as the application goes, so that a copy can still be pasted elsewhere.
void EndAfterWindow(TForm1& form, int code);
