#include "ported_java.h"

#include "builtin_handsets.h"
#include "gbk.h"
#include "layout_document.h"
#include "qt_text.h"
#include "target_checks.h"
#include "target_port.h"

PortedJava PortedJavaFile(const LayoutDocument& document, const std::vector<ProjectTarget>& targets,
                          PreprocessorDialect dialect, const std::vector<Handset>* database) {
    if (targets.empty())
        return {{}, U(u8"布局没有目标机型，无法写出预处理用的 Java 代码。")};
    const std::vector<Handset> builtin = BuiltinHandsets();
    KnownHandsets known;
    if (database)
        known.push_back(database);
    known.push_back(&builtin);
    PortedSource source = GeneratePortedCanvas(document.layout(), document.classes(), targets,
                                               dialect, DevicesOfTargets(targets, known));
    if (const auto& far = source.outOfRange)
        return {{}, OutOfShortRange(*far->picture, *far->target, far->value)};
    // The way through the code box, as the screen's own source is saved.
    // Only where a line break is not CR LF: a large source is not copied for nothing.
    if (!EndsEveryLineWithCrLf(source.text))
        source.text = CrLfAsTheBoxSaves(source.text);
    GbkResult encoded = EncodeGbk(source.text);
    std::string().swap(source.text);
    if (!encoded.ok)
        return {{},
                U(u8"预处理用的 Java 代码无法保存：第 ") + QString::number(encoded.line) +
                    U(u8" 行的字符“") + ToQString(encoded.badCharacter) +
                    U(u8"”无法用 GBK 编码。")};
    return {std::move(encoded.bytes), {}};
}
