#pragma once

// Makes the system's sans font with Chinese coverage the application font, at the size the
// designed control sizes were made for.
void UseDesignerFont();
