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

inline std::string CrLfFromBoxText(const QString& text) {
    QString crlf = text;
    crlf.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToUtf8(crlf);
}

// Literal UI texts are UTF-8; every one of them is converted explicitly.
inline QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}
