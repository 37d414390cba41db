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

// The limits of a sheet: a page is at most 8,192 pixels either way (256 MB of pixels while it is
// drawn), a sheet at most 100 pages, and a tile names at most 20 lines of off-screen pictures.
inline constexpr int kSheetPageSide = 8192;
inline constexpr int kSheetMaxPages = 100;
inline constexpr int kSheetMaxOffLines = 20;

// Every target side by side, a row for each screen, for a build report. Black labels on white in
// the application's font. A page has an 8-pixel margin; rows and tiles are 16 pixels apart.
// A row is, from the top: the screen's name and 4 pixels (only when there are several screens),
// its tiles, top aligned, then 4 pixels and under each tile its identifier and size
// (`Nokia/6230i  208×208`) and the lines naming its off-screen pictures (`超出屏幕：bg, logo`),
// as many as the row's tile with the most needs. A tile is the target at 1x, with a grey line
// around it outside; its column is as wide as the target or its identifier and size, whichever
// is wider. A row wider than a page goes on in lines of tiles under it, and the rows fill pages
// from the top, a row that goes on to a new page named again there. Pages are drawn one at a
// time, on demand.
class TargetSheet {
public:
    TargetSheet(const std::vector<SheetScreen>& screens, const std::vector<ProjectTarget>& targets);

    // Why there is no sheet, naming the limit that stopped it; empty when there is one.
    const QString& problem() const { return problem_; }
    int pageCount() const { return int(pages_.size()); }
    // A null image without memory for it.
    QImage page(int index) const;

private:
    struct Line {
        std::size_t screen;
        std::size_t first; // targets [first, last)
        std::size_t last;
        int tallest;
        int offLines;
        int width;
    };
    struct Item {
        std::size_t line; // into lines_
        bool named;       // the screen's name above it
    };
    struct Page {
        std::vector<Item> items;
        int width;
        int height;
    };
    int height(const Line& line, bool named) const;

    const std::vector<SheetScreen>& screens_;
    const std::vector<ProjectTarget>& targets_;
    std::vector<int> columns_; // each target's column width
    std::vector<Line> lines_;
    std::vector<Page> pages_;
    int lineHeight_ = 0;
    bool labelled_ = false;
    QString problem_;
};

// The sheet as one image where it fits on one page; a null image otherwise, without screens or
// targets, or without memory.
QImage RenderTargetSheet(const std::vector<SheetScreen>& screens,
                         const std::vector<ProjectTarget>& targets);
