#pragma once

#include <QString>
#include <string>
#include <string_view>

// The boundary between the core's UTF-8 texts and Qt's strings.
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// A text box shows lines; the core and the saved files end every line with CR LF.
inline QString BoxTextFromCrLf(std::string_view text) {
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// In one pass: QString::replace of a character by two grows the text a stretch at a time, which
// is quadratic in the lines of a large source.
inline std::string CrLfFromBoxText(const QString& text) {
    QString crlf;
    crlf.reserve(text.size() + text.count(QLatin1Char('\n')) +
                 text.count(QChar(QChar::ParagraphSeparator)));
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QChar(QChar::ParagraphSeparator))
            crlf += QLatin1String("\r\n");
        else
            crlf += c;
    }
    return ToUtf8(crlf);
}

// Whether CrLfAsTheBoxSaves would leave the text as it is.
inline bool EndsEveryLineWithCrLf(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1))
        if (at == 0 || text[at - 1] != '\r')
            return false;
    return text.find("\xE2\x80\xA9") == std::string_view::npos;
}

// What BoxTextFromCrLf and then CrLfFromBoxText make of a UTF-8 text, without either: every LF
// and every paragraph separator ends its line with CR LF, a CR LF stays one.
inline std::string CrLfAsTheBoxSaves(std::string_view text) {
    constexpr std::string_view kParagraph = "\xE2\x80\xA9";
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            crlf += "\r\n";
            ++i;
        } else if (c == '\n') {
            crlf += "\r\n";
        } else if (c == kParagraph[0] && text.compare(i, kParagraph.size(), kParagraph) == 0) {
            crlf += "\r\n";
            i += kParagraph.size() - 1;
        } else {
            crlf += c;
        }
    }
    return crlf;
}

// Literal UI texts are UTF-8; every one of them is converted explicitly.
inline QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}
