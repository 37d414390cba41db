#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One picture as the budget sees it. width and height are the decoded size, never negative.
struct BudgetPicture {
    std::string filePath; // the JAR holds each file once, however many pictures show it
    std::uint64_t fileBytes = 0;
    int width = 0;
    int height = 0;
    bool isPng = false;
};

struct BudgetRow {
    std::uint64_t fileBytes;
    std::uint64_t heap16; // decoded at 16 bits a pixel
    std::uint64_t heap32; // decoded at 32 bits a pixel
    bool isPng;
};

struct BudgetTotals {
    std::vector<BudgetRow> rows; // one per picture, in order
    std::uint64_t jarBytes = 0;
    std::uint64_t heap16 = 0;
    std::uint64_t heap32 = 0;
};

BudgetTotals ComputeBudget(const std::vector<BudgetPicture>& pictures);

// A game's budget: its JAR holds each picture file once over all its screens, while each screen
// loads its own pictures into the heap when it is shown.
struct GameFileCost {
    std::string filePath;
    std::uint64_t fileBytes = 0;
    bool isPng = false;
    std::size_t pictures = 0;         // how many pictures of the game show it
    std::vector<std::size_t> screens; // the screens that show it, in order
};

struct GameBudgetTotals {
    std::vector<GameFileCost> files; // in the order the game first shows them
    std::uint64_t jarBytes = 0;
    std::vector<BudgetTotals> screens; // each screen's own, its heap included
    std::uint64_t largestHeap32 = 0;   // the screen that needs most decides what the game needs
};

GameBudgetTotals ComputeGameBudget(const std::vector<std::vector<BudgetPicture>>& screens);

// A class of phones by what they allow: JAR size and heap for pictures, in bytes.
struct BudgetClass {
    std::string id; // stable: stored in project files
    std::string label;
    std::uint64_t jarLimit;
    std::uint64_t heapLimit;
};

inline constexpr std::string_view kCustomBudgetId = "custom";

// The fixed classes, smallest first.
std::vector<BudgetClass> StandardBudgetClasses();

BudgetClass CustomBudgetClass(std::uint64_t jarLimit, std::uint64_t heapLimit);

// The standard class with this id; none for an unknown id or for the custom one, whose limits
// live with the caller.
std::optional<BudgetClass> StandardBudgetClass(std::string_view id);

struct BudgetVerdict {
    bool jarOver;
    bool heapOver;
};

// Over means strictly above the limit; the heap is judged at 32 bits a pixel.
BudgetVerdict JudgeBudget(const BudgetTotals& totals, const BudgetClass& budget);

// The game is over when its JAR is, or any one screen's heap.
BudgetVerdict JudgeGameBudget(const GameBudgetTotals& totals, const BudgetClass& budget);
