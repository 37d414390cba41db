#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Texts that people read go through Tr, so that the window's chosen language reaches the core's
// messages too. lupdate reads Tr(context, "text") as it reads QCoreApplication::translate, so the
// text must be a plain literal (lupdate cannot read u8""). With no translator set, the source text
// comes back unchanged: Chinese, byte for byte.
std::string Tr(const char* context, const char* source);

// The translator that Tr asks; nullptr for the source texts. Set from the window's thread while no
// other thread translates (at start and on a change of language).
using TextTranslator = std::string (*)(const char* context, const char* source);
void SetTextTranslator(TextTranslator translator);

// Marks a text kept in a table for lupdate; the place that shows it calls Tr(context, text).
#define MIDP_TR_NOOP(context, source) source

// The pattern with %1 … %9 replaced by the arguments in one pass, as QString::arg does, so that a
// translation may put them in another order. A %n without its argument stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
