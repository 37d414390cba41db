#pragma once

#include <QImage>
#include <QString>
#include <vector>

class LayoutState;
class PictureStore;
struct ProjectTarget;

// A screen of the game, as one row of the sheet; observed, not owned.
struct SheetScreen {
    QString name;
    const LayoutState* layout;
    const PictureStore* pictures;
};

// Every target side by side, a row for each screen, for a build report. Black labels on white in
// the application's font. The sheet has an 8-pixel margin; rows and tiles are 16 pixels apart.
// A row is, from the top: the screen's name and 4 pixels (only when there are several screens),
// its tiles, top aligned, then 4 pixels and under each tile its identifier and size
// (`Nokia/6230i  208×208`) and the lines naming its off-screen pictures (`超出屏幕：bg, logo`),
// as many as the row's tile with the most needs. A tile is the target at 1x, with a grey line
// around it outside; its column is as wide as the target or its identifier and size, whichever
// is wider. A null image without screens or targets, or without memory.
QImage RenderTargetSheet(const std::vector<SheetScreen>& screens,
                         const std::vector<ProjectTarget>& targets);
