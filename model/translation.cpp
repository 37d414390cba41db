/*
 * Keeps one process-wide translator behind an atomic pointer that Tr reads and SetTextTranslator
 * replaces, and fills numbered placeholders.
 */
#include "translation.h"

#include <atomic>
#include <vector>

namespace {
std::atomic<TextTranslator> translator{nullptr};
} // namespace

std::string Tr(const char* context, const char* source) {
    // Acquire pairs with the release store, so a translator set earlier is seen with its preceding
    // writes.
    const TextTranslator translate = translator.load(std::memory_order_acquire);
    return translate ? translate(context, source) : std::string(source);
}

void SetTextTranslator(TextTranslator next) {
    translator.store(next, std::memory_order_release);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // "%2 of %1" with ("a", "b") gives "b of a"; %0 and %% are copied as they are.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
