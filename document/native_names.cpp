/*
 * Carries file names that arrive as raw bytes through QString and back: each byte that does not
 * start a well-formed UTF-8 sequence becomes a lone surrogate at 0xDC00 plus the byte, and
 * NativeName turns those back into the same bytes. NativeAliases opens such names by their bytes,
 * hands out /proc/self/fd paths for them and keeps the descriptors until it is destroyed, then
 * puts the real names back into messages. HiddenCharacter separately finds characters that a file
 * list would not show.
 */
#include "native_names.h"

#include "utf8.h"

#include <QList>

#include <algorithm>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t SequenceLength(std::string_view text) {
    // Callers pass non-empty text only. A lead byte outside these ranges, such as a lone
    // continuation byte or 0xC0, gives 0. A lead byte inside them must still decode in full, which
    // rules out truncated sequences and bad continuation bytes.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || length > text.size())
        return 0;
    return DecodeUtf8(text.substr(0, length)) ? length : 0;
}

} // namespace

QString FromNativeName(const std::string& bytes) {
    QString name;
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t length = SequenceLength(rest);
        if (length == 0) {
            // Only bytes of 0x80 and above reach here, since an ASCII byte is a sequence of its
            // own; 0xE9 alone becomes U+DCE9.
            name += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(rest.front())));
            rest.remove_prefix(1);
            continue;
        }
        name += QString::fromUtf8(rest.data(), qsizetype(length));
        rest.remove_prefix(length);
    }
    return name;
}

QByteArray NativeName(const QString& name) {
    QByteArray bytes;
    qsizetype plain = 0; // start of the run not yet converted
    // The loop runs one step past the end so that the last plain run is flushed: for a, U+DCE9, b
    // it writes a, then the byte 0xE9, then b at the end.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const bool escaped = i < name.size() && name.at(i).unicode() >= kEscapeBase + 0x80 &&
                             name.at(i).unicode() <= kEscapeBase + 0xFF;
        if (i < name.size() && !escaped)
            continue;
        bytes += name.mid(plain, i - plain).toUtf8();
        if (escaped)
            bytes += char(name.at(i).unicode() - kEscapeBase);
        plain = i + 1;
    }
    return bytes;
}

bool IsPlainName(const QString& name) {
    return NativeName(name) == name.toUtf8();
}

NativeAliases::~NativeAliases() {
    for (const int descriptor : descriptors_)
        ::close(descriptor);
}

QString NativeAliases::reach(const QString& name) {
    if (IsPlainName(name))
        return name;
    // O_PATH opens the file without reading it. Each call for a name that is not plain opens and
    // keeps another descriptor, even for a name reached before.
    const int descriptor = ::open(NativeName(name).constData(), O_PATH | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    descriptors_.push_back(descriptor);
    const QString alias = QStringLiteral("/proc/self/fd/") + QString::number(descriptor);
    aliases_.emplace_back(alias, name);
    return alias;
}

QString NativeAliases::shown(QString message) const {
    // Longest first, so that /proc/self/fd/1 is not taken out of /proc/self/fd/12.
    std::vector<std::pair<QString, QString>> aliases = aliases_;
    std::sort(aliases.begin(), aliases.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [alias, name] : aliases)
        message.replace(alias, name);
    return message;
}

QString HiddenCharacter(const QString& name) {
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            // c is padded to at least four hex digits and upper-cased, so 0x200b reads U+200B.
            return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        default:
            break;
        }
    }
    return {};
}
