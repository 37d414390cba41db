#include "step_name.h"

#include <QCoreApplication>
#include <QUndoStack>

StepName::StepName(QString fixed) : fixed_(std::move(fixed)) {}

StepName::StepName(const char* context, const char* source, std::vector<StepName> args)
    : context_(context), source_(source), args_(std::move(args)) {}

QString StepName::shown() const {
    if (!source_)
        return fixed_;
    const QString pattern = QCoreApplication::translate(context_, source_);
    // One pass, as QString::arg with several arguments does: an argument's own "%1" stays.
    QString text;
    text.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int n = pattern[i + 1].digitValue();
            if (n >= 1 && std::size_t(n) <= args_.size()) {
                text += args_[std::size_t(n - 1)].shown();
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

void RetranslateSteps(QUndoStack& history) {
    for (int i = 0; i < history.count(); ++i) {
        // The stack hands its steps out as const; they are its own, and renaming one changes
        // nothing that it does.
        if (auto* step = dynamic_cast<const NamedStep*>(history.command(i)))
            const_cast<NamedStep*>(step)->retranslate();
    }
}
