/*
 * Finds the ecj compiler and ProGuard, and runs them as child processes. Each Find function first
 * looks for java together with the tool's jar in the jar folders and, if both exist, runs the jar
 * with fixed JVM options. Failing that, it uses the tool's own command on the search path.
 * Otherwise it returns a JavaTool whose error names the Debian package. RunTool puts the tool's
 * leading arguments before the caller's, polls the process every 50 ms while it collects the
 * merged output, and kills it on cancel or time-out.
 */
#include "java_tools.h"

#include "translation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// With usePath false nothing is ever found. An explicit path searches only those folders. An empty
// path searches the process's PATH and then a fixed list of folders, so a process without PATH
// still finds /usr/bin/java.
QString Executable(const QString& name, const ToolSearch& search) {
    if (!search.usePath)
        return {};
    const QString found = search.path.isEmpty() ? QStandardPaths::findExecutable(name)
                                                : QStandardPaths::findExecutable(name, search.path);
    // A program started without PATH still finds what Debian installs.
    return !found.isEmpty() || !search.path.isEmpty()
               ? found
               : QStandardPaths::findExecutable(name,
                                                {QStringLiteral("/usr/local/bin"),
                                                 QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                                 QStringLiteral("/usr/lib/jvm/default-java/bin")});
}

// The JVM that runs a tool's jar: JAVA_HOME's, else the one on the path.
QString Java(const ToolSearch& search) {
    const QString home = qEnvironmentVariable("JAVA_HOME");
    // JAVA_HOME is used only when usePath is set. With usePath false, Executable also gives
    // nothing, so java is empty and every Find returns a missing tool.
    if (search.usePath && !home.isEmpty()) {
        const QFileInfo java(home + QStringLiteral("/bin/java"));
        if (java.isExecutable())
            return java.absoluteFilePath();
    }
    return Executable(QStringLiteral("java"), search);
}

// Folders are tried in order, and the names in order within each folder. The first regular,
// readable file wins, so for ecj a folder holding both jars gives eclipse-jdt-core.jar.
QString FirstJar(const ToolSearch& search, const QStringList& names) {
    for (const QString& folder : search.jarFolders)
        for (const QString& name : names) {
            const QFileInfo jar(QDir(folder).filePath(name));
            if (jar.isFile() && jar.isReadable())
                return jar.absoluteFilePath();
        }
    return {};
}

// The JVM's own limits: a build of a few screens needs little, and a tool must not take a
// quarter of the machine's memory as the default would.
QStringList JvmOptions() {
    // No performance file in the temporary folder either: a file-size limit stays for the outputs.
    // A short run gains nothing from the optimising compiler or a parallel collector: a third
    // less time without them.
    return {QStringLiteral("-Xmx512m"),         QStringLiteral("-Xss4m"),
            QStringLiteral("-XX:-UsePerfData"), QStringLiteral("-XX:TieredStopAtLevel=1"),
            QStringLiteral("-XX:+UseSerialGC"), QStringLiteral("-Duser.language=en")};
}

// message: %1 the package.
JavaTool Missing(const QString& message, const QString& package) {
    // The program and leading arguments stay empty and only error is set, so found() is false.
    return {{}, {}, message.arg(package)};
}

} // namespace

JavaTool FindEcj(const ToolSearch& search) {
    const QString java = Java(search);
    const QString jar =
        FirstJar(search, {QStringLiteral("eclipse-jdt-core.jar"), QStringLiteral("ecj.jar")});
    // With java and the jar, the batch compiler's main class runs from the class path. The ecj
    // command itself needs no leading arguments.
    if (!java.isEmpty() && !jar.isEmpty())
        return {java,
                JvmOptions() +
                    QStringList{QStringLiteral("-cp"), jar,
                                QStringLiteral("org.eclipse.jdt.internal.compiler.batch.Main")},
                {}};
    if (const QString ecj = Executable(QStringLiteral("ecj"), search); !ecj.isEmpty())
        return {ecj, {}, {}};
    return Missing(
        Q(Tr("JavaTools",
             "找不到 Java 编译器 ecj，请安装 Debian 软件包 %1（sudo apt-get install %1）。")),
        QStringLiteral("ecj"));
}

JavaTool FindProguard(const ToolSearch& search) {
    const QString java = Java(search);
    const QString jar = FirstJar(search, {QStringLiteral("proguard.jar")});
    // ProGuard's jar has its own entry point, so it runs with -jar.
    if (!java.isEmpty() && !jar.isEmpty())
        return {java, JvmOptions() + QStringList{QStringLiteral("-jar"), jar}, {}};
    if (const QString proguard = Executable(QStringLiteral("proguard"), search);
        !proguard.isEmpty())
        return {proguard, {}, {}};
    return Missing(
        Q(Tr("JavaTools",
             "找不到预验证工具 ProGuard，请安装 Debian 软件包 %1（sudo apt-get install %1）。")),
        QStringLiteral("proguard-cli"));
}

ToolRun RunTool(const JavaTool& tool, const QStringList& arguments, const QString& folder,
                std::chrono::milliseconds limit, const std::atomic<bool>* cancel) {
    ToolRun run;
    QProcess process;
    process.setProgram(tool.program);
    process.setArguments(tool.leading + arguments);
    process.setWorkingDirectory(folder);
    // Standard output and error arrive in one stream in the order they were written. Standard
    // input is the null device, so a tool that reads input sees end of file instead of waiting.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // A program that does not start within 10 s gives only an error, and finished stays false.
    if (!process.waitForStarted(10000)) {
        run.error = Q(Tr("JavaTools", "无法启动 %1：%2")).arg(tool.program, process.errorString());
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    // Reading on every 50 ms tick drains the pipe, so a tool that writes a lot does not block on a
    // full pipe. The limit is compared in milliseconds, but the message shows whole seconds, so a
    // 1500 ms limit reads as 1.
    while (!process.waitForFinished(50)) {
        output += process.readAll();
        const bool stop = cancel && cancel->load();
        if (stop || clock.elapsed() > limit.count()) {
            // After the kill it waits up to 5 s for the process to end. The output read so far is
            // kept in the result.
            process.kill();
            process.waitForFinished(5000);
            run.cancelled = stop;
            run.error = stop ? Q(Tr("JavaTools", "已取消。"))
                             : Q(Tr("JavaTools", "%1 在 %2 秒内没有结束。"))
                                   .arg(QFileInfo(tool.program).fileName(),
                                        QString::number(limit.count() / 1000));
            run.output = QString::fromUtf8(output);
            return run;
        }
        // Ends the loop when the process has stopped even though waitForFinished returned false.
        if (process.state() == QProcess::NotRunning)
            break;
    }
    output += process.readAll();
    run.output = QString::fromUtf8(output);
    // A crash keeps the output and sets error, with finished left false. Only a normal exit sets
    // finished and the exit code, whatever that code is.
    if (process.exitStatus() != QProcess::NormalExit) {
        run.error = Q(Tr("JavaTools", "%1 异常结束。")).arg(QFileInfo(tool.program).fileName());
        return run;
    }
    run.finished = true;
    run.exitCode = process.exitCode();
    return run;
}
