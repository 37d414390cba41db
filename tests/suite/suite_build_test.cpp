// The suite of a two-screen game with three targets, built once by the program and checked as a
// handset would take it: class versions, StackMap, the API it refers to, manifest and JAD,
// pictures and key codes; then what a build keeps and what it leaves on a failure.
#include "companion_sources.h"
#include "jar_archive.h"
#include "java_tools.h"
#include "key_codes.h"
#include "manifest_text.h"
#include "project_file.h"
#include "suite_build.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

namespace {

// The cast is needed because a char8_t pointer does not convert to const char* on its own.
QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// exitCode stays -1 if the program did not finish within 120 s, and is -2 if it crashed or was
// killed, for example by the file size limit. err holds its standard error.
struct Run {
    int exitCode = -1;
    QString err;
};

// The program with a bare environment; fileBlocks limits the size of what it writes (ulimit -f).
Run Designer(const QStringList& arguments, int fileBlocks = 0) {
    // env -i starts the program with an empty environment except for PATH, so nothing from the
    // test's own environment reaches it.
    QProcess process;
    process.setProgram(QStringLiteral("/usr/bin/env"));
    QStringList command{QStringLiteral("-i"), QStringLiteral("PATH=/usr/bin:/bin")};
    // With a limit, sh sets it and then execs the program, which arrives as $0 while the arguments
    // arrive as "$@". For example, fileBlocks 40 runs "ulimit -f 40 && exec ..." with
    // MIDP_DESIGNER as $0.
    if (fileBlocks > 0)
        command << QStringLiteral("/bin/sh") << QStringLiteral("-c")
                << QStringLiteral("ulimit -f %1 && exec \"$0\" \"$@\"").arg(fileBlocks);
    process.setArguments(command + QStringList{QStringLiteral(MIDP_DESIGNER)} + arguments);
    process.start();
    Run run;
    // On a timeout the result keeps exitCode -1 and an empty err.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Only standard output is returned. If javap fails or prints only errors, the result is empty and
// the callers' contains() checks fail.
QString Javap(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("javap"), arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    // Missing parent folders are created first, so callers can write into folders that do not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of noise, so that its PNG keeps its size in the JAR.
void WriteNoise(const QString& path, int side, quint32 start) {
    // Setting the alpha byte makes every pixel opaque. Random pixels barely compress, so each PNG
    // stays near its raw size in the JAR. The seed start makes each picture the same on every run,
    // and different from the others.
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(start);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    // QVERIFY inside a void helper returns only from this helper; the calling test goes on
    // running.
    QVERIFY(image.save(path, "PNG"));
}

// Manifest or JAD lines, continuation lines joined.
std::map<QString, QString> Attributes(const QByteArray& text) {
    // Lines are split on LF and a trailing CR is dropped. A line starting with a space is appended
    // to the last attribute without that space, and lines without ": ", such as the blank end
    // line, are skipped. For example, "MIDlet-Name: ab" followed by " cd" gives "abcd". A repeated
    // key keeps its last value.
    std::map<QString, QString> attributes;
    QString last;
    for (const QByteArray& raw : text.split('\n')) {
        QByteArray line = raw;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith(' ') && !last.isEmpty()) {
            attributes[last] += QString::fromUtf8(line.mid(1));
            continue;
        }
        const int colon = line.indexOf(": ");
        if (colon < 0)
            continue;
        last = QString::fromUtf8(line.left(colon));
        attributes[last] = QString::fromUtf8(line.mid(colon + 2));
    }
    return attributes;
}

// A class as javap -p -s tells it: its super class, interfaces and members (name + descriptor).
struct ClassShape {
    // Internal name of the super class. It is empty only for java/lang/Object, which is what ends
    // the walk in Declares.
    QString super;
    QStringList interfaces;
    // Keys have the form name:descriptor, for example "sleep:(J)V" or "<init>:()V".
    std::set<QString> members;
};

// Every class of a folder of class files, by its internal name (java/lang/Object).
std::map<QString, ClassShape> Shapes(const QString& folder) {
    // Every class file under the folder is passed to one javap run. An empty folder gives an empty
    // map without running javap.
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.class")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    std::map<QString, ClassShape> shapes;
    if (files.isEmpty())
        return shapes;
    const QString text = Javap(QStringList{QStringLiteral("-p"), QStringLiteral("-s")} + files);
    // Matches a type header: lower-case modifiers, then class or interface, the dotted name, an
    // optional extends list and an optional implements list, ending in " {". For example, "public
    // class a.B extends c.D implements e.F {" gives a/B, whose super is c/D and whose interface is
    // e/F.
    static const QRegularExpression header(
        QStringLiteral(R"(^(?:[a-z ]*)(?:class|interface) ([\w.$]+)(?: extends ([\w.$, ]+?))?)"
                       R"((?: implements ([\w.$, ]+))? \{$)"));
    // current points into shapes; std::map nodes do not move when later entries are inserted.
    // member keeps the name of the last declaration, which is paired with the descriptor line
    // javap prints right after it.
    ClassShape* current = nullptr;
    QString currentName;
    QString member;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const auto match = header.match(line); match.hasMatch()) {
            currentName = match.captured(1).replace(QLatin1Char('.'), QLatin1Char('/'));
            current = &shapes[currentName];
            // For an interface, javap lists the superinterfaces after "extends". They become its
            // interfaces, and its super falls to java/lang/Object below.
            const bool isInterface = line.contains(QLatin1String("interface "));
            const QStringList extended =
                match.captured(2).split(QStringLiteral(", "), Qt::SkipEmptyParts);
            // A class takes the first name after extends as its super. Every other type except
            // java/lang/Object itself gets java/lang/Object.
            if (!isInterface && !extended.isEmpty())
                current->super =
                    extended.front().trimmed().replace(QLatin1Char('.'), QLatin1Char('/'));
            else if (currentName != QLatin1String("java/lang/Object"))
                current->super = QStringLiteral("java/lang/Object");
            for (const QString& name :
                 (isInterface ? extended
                              : match.captured(3).split(QStringLiteral(", "), Qt::SkipEmptyParts)))
                current->interfaces
                    << QString(name).trimmed().replace(QLatin1Char('.'), QLatin1Char('/'));
            continue;
        }
        // Lines before the first header, such as javap's "Compiled from" lines, belong to no
        // class.
        if (!current)
            continue;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("descriptor: "))) {
            // "descriptor: " is 12 characters long, so mid(12) is the descriptor itself.
            current->members.insert(member + QLatin1Char(':') + trimmed.mid(12));
            continue;
        }
        // Only declaration lines end in ';'. Everything else javap prints with -p -s is skipped.
        if (!trimmed.endsWith(QLatin1Char(';')))
            continue;
        // "public static void sleep(long) throws ...;" or "public static final int UP;"
        QString declaration = trimmed.left(trimmed.indexOf(QLatin1String(" throws ")) < 0
                                               ? trimmed.size() - 1
                                               : trimmed.indexOf(QLatin1String(" throws ")));
        // The name is the last word before '(' or, for a field, the last word of the whole
        // declaration. For example "public static final int UP" gives UP. A constructor "public
        // a.B()" gives a/B, which matches the class and becomes <init>. "static {}" gives "{}",
        // which becomes <clinit>.
        const int paren = declaration.indexOf(QLatin1Char('('));
        QString name =
            (paren < 0 ? declaration : declaration.left(paren)).section(QLatin1Char(' '), -1);
        if (name.replace(QLatin1Char('.'), QLatin1Char('/')) == currentName)
            name = QStringLiteral("<init>");
        else if (name == QLatin1String("{}"))
            name = QStringLiteral("<clinit>");
        member = name;
    }
    return shapes;
}

// Whether the class or one of its supertypes declares the member.
bool Declares(const std::map<QString, ClassShape>& shapes, QString owner, const QString& member) {
    // A depth-first walk over super classes and interfaces using a stack. seen stops a shared
    // interface from being visited twice. Types missing from the map are skipped, so a member
    // declared only in such a type counts as not declared.
    std::vector<QString> open{owner};
    std::set<QString> seen;
    while (!open.empty()) {
        const QString at = open.back();
        open.pop_back();
        if (!seen.insert(at).second)
            continue;
        const auto shape = shapes.find(at);
        if (shape == shapes.end())
            continue;
        if (shape->second.members.count(member))
            return true;
        if (!shape->second.super.isEmpty())
            open.push_back(shape->second.super);
        for (const QString& face : shape->second.interfaces)
            open.push_back(face);
    }
    return false;
}

// These opcodes make a method count as branching. They are matched in javap -v output as "offset:
// opcode".
const char* const kBranches[] = {
    "ifeq",      "ifne",      "iflt",      "ifge",        "ifgt",         "ifle",      "if_icmpeq",
    "if_icmpne", "if_icmplt", "if_icmpge", "if_icmpgt",   "if_icmple",    "if_acmpeq", "if_acmpne",
    "goto",      "ifnull",    "ifnonnull", "tableswitch", "lookupswitch", "goto_w"};

} // namespace

// Qt Test runs the slots in the order they are declared, after initTestCase. That setup builds the
// project, the JARs, the unpacked classes and the compiled API once under dir_, and every later
// slot reads from them.
class SuiteBuildTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyClassIsOfVersion47();
    void everyMethodWithABranchCarriesStackMap();
    void everyReferenceLiesInTheApi();
    void manifestAndJadDescribeTheJar();
    void picturesAreThoseThatPicturesWrites();
    void dataHoldsEachTargetsKeyCodes();
    void midletsShowTheirFirstScreen();
    void manifestLinesStayWithin72Bytes_data();
    void manifestLinesStayWithin72Bytes();
    void existingSourcesAreKept();
    void nothingIsWrittenWhenTheFileSizeLimitStopsIt();
    void aClassOutsideTheApiIsRefusedByName();
    void missingToolsNameTheirPackage();
    void twoKeysOfOneCodeAreRefusedNamingTheTarget();
    void usage_data();
    void usage();
    void progressCountsToTheEndAndCancelStops();

private:
    // The classes of each JAR, unpacked into folders of their own.
    QString unpacked(const QString& target) const {
        // The argument is a target's folder form, with '/' and ' ' turned into '_', not the target
        // id itself.
        return dir_.filePath(QStringLiteral("unpacked/") + target);
    }

    // Holds everything the tests write. QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir dir_;
    QString project_;
    QString jars_;
    QString api_; // the built-in API compiled, for javap
    // The ids include a slash and a space, so the JAR and folder names derived from them are
    // tested too.
    QStringList targets_{QStringLiteral("Nokia/6600"), QStringLiteral("SE K750"),
                         QStringLiteral("Moto")};
    // Entries are kept in the order the archive holds them. manifestAndJadDescribeTheJar relies on
    // the manifest being first.
    std::map<QString, std::vector<JarEntry>> entries_; // by target
    // The project as written, which the key-clash test copies and changes.
    ProjectContents contents_;
};

void SuiteBuildTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // Two screens of two MIDlets; a picture shared, one each; the third target gives the
    // background a file of its own and the first its own soft keys.
    WriteNoise(dir_.filePath(QStringLiteral("bg.png")), 96, 1);
    WriteNoise(dir_.filePath(QStringLiteral("hero.png")), 24, 2);
    WriteNoise(dir_.filePath(QStringLiteral("boss.png")), 32, 3);
    WriteNoise(dir_.filePath(QStringLiteral("bg_moto.png")), 80, 4);
    ProjectContents contents;
    ProjectDocument menu;
    menu.name = "menu";
    menu.screenWidth = 176;
    menu.screenHeight = 208;
    menu.pictures = {{"bg.png", "bg", 0, 0, 1, {}}, {"hero.png", "hero", 20, 30, 2, {}}};
    // game starts as a copy of menu, so only its name, classes and pictures differ. menu keeps the
    // default classes, which later checks find as MainMid.MainMidlet and GUICanvas/GUICanvas.java.
    ProjectDocument game = menu;
    game.name = "game";
    game.classes = {"game.screens", "PlayCanvas", "game.GameMidlet"};
    game.pictures = {{"bg.png", "bg", 0, 0, 1, {}}, {"boss.png", "boss", 40, 50, 2, {}}};
    contents.screens = {menu, game};
    for (const QString& id : targets_) {
        ProjectTarget target;
        target.id = id.toStdString();
        target.width = 176;
        target.height = 208;
        contents.targets.push_back(target);
    }
    // Only the first target gets soft keys of its own, -21 and -22. The other two keep the -6 and
    // -7 that dataHoldsEachTargetsKeyCodes expects.
    contents.targets[0].keys[static_cast<std::size_t>(GameKey::LeftSoft)] = -21;
    contents.targets[0].keys[static_cast<std::size_t>(GameKey::RightSoft)] = -22;
    // On both screens, picture 0 (bg) uses bg_moto.png for the target "Moto" only.
    contents.screens[0].pictures[0].placing.files["Moto"] = "bg_moto.png";
    contents.screens[1].pictures[0].placing.files["Moto"] = "bg_moto.png";
    // The suite name holds non-ASCII text and a comma, and must come back the same in the manifest
    // and the JAD.
    contents.suite = {U(u8"星际, 快跑").toStdString(), "Studio", "1.2.3"};
    contents_ = contents;
    project_ = dir_.filePath(QStringLiteral("game.midplayout"));
    QVERIFY(WriteBytes(project_, ProjectJson(contents)));

    jars_ = dir_.filePath(QStringLiteral("jars"));
    // A single export with --jar-dir writes one JAR and one JAD for each target.
    const Run built =
        Designer({QStringLiteral("--export"), project_, QStringLiteral("--jar-dir"), jars_});
    QVERIFY2(built.exitCode == 0, qPrintable(built.err));
    for (const QString& id : targets_) {
        // '/' and ' ' become '_', so "Nokia/6600" gives Nokia_6600 and "SE K750" gives SE_K750.
        // Several tests below repeat this rule.
        const QString folder = QString(id)
                                   .replace(QLatin1Char('/'), QLatin1Char('_'))
                                   .replace(QLatin1Char(' '), QLatin1Char('_'));
        std::string why;
        entries_[id] = ReadJarArchive(
            QDir(jars_).filePath(folder + QStringLiteral(".jar")).toStdString(), &why);
        QVERIFY2(!entries_[id].empty(), why.c_str());
        // Only the class files are unpacked, for javap. Pictures and the manifest are checked from
        // entries_.
        for (const JarEntry& entry : entries_[id])
            if (entry.name.ends_with(".class"))
                QVERIFY(WriteBytes(unpacked(folder) + QLatin1Char('/') +
                                       QString::fromStdString(entry.name),
                                   QByteArray::fromStdString(entry.bytes)));
    }
    // The API as the build compiles it, for its members.
    api_ = dir_.filePath(QStringLiteral("api"));
    QStringList sources;
    // The API sources are compiled with ecj for Java 1.3, using the sources folder itself as boot
    // class path. The result in api_ is read by Shapes and repacked by
    // aClassOutsideTheApiIsRefusedByName.
    QDirIterator it(QStringLiteral(MIDP_API_SOURCES), {QStringLiteral("*.java")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        sources << it.next();
    const JavaTool ecj = FindEcj();
    QVERIFY2(ecj.found(), qPrintable(ecj.error));
    const ToolRun compiled =
        RunTool(ecj,
                QStringList{QStringLiteral("-source"), QStringLiteral("1.3"),
                            QStringLiteral("-target"), QStringLiteral("1.3"),
                            QStringLiteral("-nowarn"), QStringLiteral("-bootclasspath"),
                            QStringLiteral(MIDP_API_SOURCES), QStringLiteral("-d"), api_} +
                    sources,
                dir_.path(), std::chrono::seconds(120));
    QVERIFY2(compiled.finished && compiled.exitCode == 0, qPrintable(compiled.output));
}

void SuiteBuildTest::everyClassIsOfVersion47() {
    int classes = 0;
    for (const auto& [target, entries] : entries_)
        for (const JarEntry& entry : entries) {
            if (!entry.name.ends_with(".class"))
                continue;
            ++classes;
            // Bytes 0 to 3 are the magic number, 4 and 5 the minor version, and 6 and 7 the
            // big-endian major version. The size check makes bytes[7] exist. For example, bytes 00
            // 2F give 47.
            QVERIFY(entry.bytes.size() > 8);
            QCOMPARE(QByteArray::fromStdString(entry.bytes.substr(0, 4)),
                     QByteArray("\xca\xfe\xba\xbe"));
            const int major = (static_cast<unsigned char>(entry.bytes[6]) << 8) |
                              static_cast<unsigned char>(entry.bytes[7]);
            QVERIFY2(major == 47, (target.toStdString() + " " + entry.name).c_str());
        }
    // Two screens, two MIDlets, Data and Tools in each of three JARs.
    QCOMPARE(classes, 3 * 6);
}

void SuiteBuildTest::everyMethodWithABranchCarriesStackMap() {
    QStringList files;
    QDirIterator it(dir_.filePath(QStringLiteral("unpacked")), {QStringLiteral("*.class")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // One javap -v run covers the class files of all three JARs.
    const QString text = Javap(QStringList{QStringLiteral("-v"), QStringLiteral("-p")} + files);
    // Each method's block runs from its "Code:" to the next blank line at its indent.
    int branching = 0;
    // Splitting at blank lines gives roughly one chunk per member. A chunk that contains "Code:"
    // is a method body.
    const QStringList methods = text.split(QRegularExpression(QStringLiteral("\n\n")));
    for (const QString& method : methods) {
        if (!method.contains(QLatin1String("Code:")))
            continue;
        // A method with an exception table counts as branching too, as do any of kBranches. The \b
        // keeps "goto" from matching "goto_w", since '_' is a word character.
        bool branches = method.contains(QLatin1String("Exception table:"));
        for (const char* opcode : kBranches)
            branches = branches || method.contains(QRegularExpression(
                                       QStringLiteral(R"(\d+: %1\b)").arg(QLatin1String(opcode))));
        if (!branches)
            continue;
        ++branching;
        // On failure, the first 200 characters of the method are shown.
        QVERIFY2(method.contains(QLatin1String("StackMap: number_of_entries")),
                 qPrintable(method.left(200)));
    }
    // keyPressed, run, the MIDlets' startApp and Tools.createImage in each JAR at least.
    QVERIFY(branching >= 3 * 5);
}

void SuiteBuildTest::everyReferenceLiesInTheApi() {
    std::map<QString, ClassShape> shapes = Shapes(api_);
    // This checks that javap and Shapes really read the API before any reference is looked up in
    // it.
    QVERIFY(shapes.count(QStringLiteral("javax/microedition/lcdui/game/GameCanvas")));
    const std::set<QString> api = [&] {
        std::set<QString> names;
        for (const auto& [name, shape] : shapes)
            names.insert(name);
        return names;
    }();
    for (const QString& target : targets_) {
        const QString folder = QString(target)
                                   .replace(QLatin1Char('/'), QLatin1Char('_'))
                                   .replace(QLatin1Char(' '), QLatin1Char('_'));
        // all holds the API plus this JAR's own classes. On a clash, merge leaves the API's entry
        // in place.
        std::map<QString, ClassShape> all = shapes;
        all.merge(Shapes(unpacked(folder)));
        QStringList files;
        QDirIterator it(unpacked(folder), {QStringLiteral("*.class")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        const QString text = Javap(QStringList{QStringLiteral("-v")} + files);
        // Matches constant-pool lines such as "#7 = Methodref #3.#20 // a/B.m:()V"; group 2 is the
        // text after "//". Quotes are removed because javap quotes names like "<init>", so
        // a/B."<init>":()V becomes a/B.<init>:()V.
        static const QRegularExpression reference(
            QStringLiteral(
                R"(= (Methodref|Fieldref|InterfaceMethodref|Class)\s+[#.\d]+\s+// (.*)$)"),
            QRegularExpression::MultilineOption);
        int checked = 0;
        for (auto match = reference.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            QString what = found.captured(2).trimmed().remove(QLatin1Char('"'));
            if (found.captured(1) == QLatin1String("Class")) {
                if (what.startsWith(QLatin1Char('[')))
                    continue;
                QVERIFY2(all.count(what), qPrintable(target + QStringLiteral(": class ") + what));
                continue;
            }
            // Internal names use slashes, so the first '.' separates the owner from
            // name:descriptor.
            const QString owner = what.section(QLatin1Char('.'), 0, 0);
            const QString member = what.section(QLatin1Char('.'), 1);
            QVERIFY2(Declares(all, owner, member),
                     qPrintable(target + QStringLiteral(": ") + what));
            if (!api.count(owner))
                QVERIFY2(Declares(all, owner, member), qPrintable(what));
            ++checked;
        }
        // More than 20 checked references shows that the pattern matched at all.
        QVERIFY(checked > 20);
    }
}

void SuiteBuildTest::manifestAndJadDescribeTheJar() {
    for (const QString& target : targets_) {
        const QString stem = QString(target)
                                 .replace(QLatin1Char('/'), QLatin1Char('_'))
                                 .replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString jar = QDir(jars_).filePath(stem + QStringLiteral(".jar"));
        const auto& entries = entries_[target];
        // The manifest must be the first entry of the JAR.
        QCOMPARE(QString::fromStdString(entries.front().name),
                 QStringLiteral("META-INF/MANIFEST.MF"));
        const auto manifest = Attributes(QByteArray::fromStdString(entries.front().bytes));
        const auto jad = Attributes(ReadBytes(QDir(jars_).filePath(stem + QStringLiteral(".jad"))));
        const std::map<QString, QString> expected{
            {QStringLiteral("MIDlet-Name"), U(u8"星际, 快跑")},
            {QStringLiteral("MIDlet-Vendor"), QStringLiteral("Studio")},
            {QStringLiteral("MIDlet-Version"), QStringLiteral("1.2.3")},
            {QStringLiteral("MIDlet-1"), QStringLiteral("MainMidlet, , MainMid.MainMidlet")},
            {QStringLiteral("MIDlet-2"), QStringLiteral("GameMidlet, , game.GameMidlet")},
            {QStringLiteral("MicroEdition-Profile"), QStringLiteral("MIDP-2.0")},
            {QStringLiteral("MicroEdition-Configuration"), QStringLiteral("CLDC-1.1")},
        };
        for (const auto& [key, value] : expected) {
            // Every expected attribute must be equal in the manifest and in the JAD. MIDlet-n
            // values have the form "name, icon, class" with an empty icon.
            QCOMPARE(manifest.at(key), value);
            QCOMPARE(jad.at(key), value);
        }
        // Only two MIDlets, one for each screen.
        QVERIFY(!manifest.count(QStringLiteral("MIDlet-3")));
        QCOMPARE(jad.at(QStringLiteral("MIDlet-Jar-URL")), stem + QStringLiteral(".jar"));
        // The JAD's MIDlet-Jar-Size must equal the JAR's real size on disk.
        QCOMPARE(jad.at(QStringLiteral("MIDlet-Jar-Size")), QString::number(QFileInfo(jar).size()));
    }
}

void SuiteBuildTest::picturesAreThoseThatPicturesWrites() {
    const QString pictures = dir_.filePath(QStringLiteral("pictures"));
    // A second export writes the Java sources and the pictures as separate folders.
    const Run run =
        Designer({QStringLiteral("--export"), project_, QStringLiteral("--java-dir"),
                  dir_.filePath(QStringLiteral("java")), QStringLiteral("--pictures"), pictures});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    for (const QString& target : targets_) {
        std::map<QString, QByteArray> expected;
        // The expected set is every top-level PNG, overlaid by the PNGs in that target's own
        // folder. For Moto, Moto/bg.png replaces bg.png.
        for (const QString& name : QDir(pictures).entryList({QStringLiteral("*.png")}, QDir::Files))
            expected[name] = ReadBytes(QDir(pictures).filePath(name));
        const QString own = QDir(pictures).filePath(target);
        for (const QString& name : QDir(own).entryList({QStringLiteral("*.png")}, QDir::Files))
            expected[name] = ReadBytes(QDir(own).filePath(name));
        std::map<QString, QByteArray> inJar;
        for (const JarEntry& entry : entries_[target])
            if (entry.name.ends_with(".png"))
                inJar[QString::fromStdString(entry.name)] = QByteArray::fromStdString(entry.bytes);
        // Three pictures, bg, hero and boss, each stored under its bare name.
        QCOMPARE(inJar.size(), std::size_t(3));
        QVERIFY2(inJar == expected, qPrintable(target));
    }
    // The third target's background is its own file.
    QVERIFY(ReadBytes(QDir(pictures).filePath(QStringLiteral("Moto/bg.png"))) !=
            ReadBytes(QDir(pictures).filePath(QStringLiteral("bg.png"))));
}

void SuiteBuildTest::dataHoldsEachTargetsKeyCodes() {
    const std::map<QString, std::pair<int, int>> softKeys{
        {QStringLiteral("Nokia_6600"), {-21, -22}},
        {QStringLiteral("SE_K750"), {-6, -7}},
        {QStringLiteral("Moto"), {-6, -7}}};
    for (const auto& [folder, keys] : softKeys) {
        // javap -constants prints the values of static final fields, so the key codes can be read
        // from Data.class.
        const QString text = Javap({QStringLiteral("-constants"),
                                    unpacked(folder) + QStringLiteral("/Common/Data.class")});
        QVERIFY2(text.contains(QStringLiteral("KEY_LS = %1;").arg(keys.first)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("KEY_RS = %1;").arg(keys.second)), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("KEY_UP = -1;")));
        QVERIFY(text.contains(QLatin1String("KEY_STAR = 42;")));
        // Each Data class declares 19 KEY_ constants.
        QCOMPARE(text.count(QLatin1String("public static final int KEY_")), 19);
    }
}

void SuiteBuildTest::midletsShowTheirFirstScreen() {
    const QString text =
        Javap({QStringLiteral("-c"), QStringLiteral("-p"),
               unpacked(QStringLiteral("Moto")) + QStringLiteral("/game/GameMidlet.class")});
    // The Moto JAR's GameMidlet must create game/screens/PlayCanvas, show it through
    // Display.setCurrent, and call notifyDestroyed.
    QVERIFY2(text.contains(QLatin1String("new           #")) &&
                 text.contains(QLatin1String("// class game/screens/PlayCanvas")),
             qPrintable(text));
    QVERIFY(text.contains(QLatin1String("javax/microedition/lcdui/Display.setCurrent")));
    QVERIFY(text.contains(QLatin1String("notifyDestroyed")));
}

void SuiteBuildTest::manifestLinesStayWithin72Bytes_data() {
    QTest::addColumn<QString>("value");
    // 150 one-byte characters; 60 three-byte characters, 180 bytes; a mix whose 72-byte boundaries
    // fall inside multi-byte characters; and 40 four-byte characters, each one a surrogate pair in
    // QString, 160 bytes.
    QTest::newRow("ascii") << QString(150, QLatin1Char('a'));
    QTest::newRow("chinese") << QString(60, QChar(0x661f));
    QTest::newRow("mixed") << (QStringLiteral("ab") + QString(40, QChar(0x661f)) +
                               QString(30, QLatin1Char('c')));
    QTest::newRow("four-byte") << QString::fromUcs4(std::u32string(40, U'\U0001F600').data(), 40);
}

void SuiteBuildTest::manifestLinesStayWithin72Bytes() {
    QFETCH(QString, value);
    const std::string text = ManifestText({{"MIDlet-Name", value.toStdString()}});
    const QByteArray bytes = QByteArray::fromStdString(text);
    // Splitting at LF leaves each line's CR in place, so the limit is 72 bytes plus one.
    for (const QByteArray& line : bytes.split('\n'))
        QVERIFY2(line.size() <= 73, line.constData()); // with its CR
    // Every line is whole UTF-8, and the value comes back whole.
    for (const QByteArray& line : bytes.split('\n'))
        QVERIFY(QString::fromUtf8(line).toUtf8() == line);
    // Attributes joins continuation lines, so the value comes back whole only if folding added
    // nothing but the leading spaces.
    QCOMPARE(Attributes(bytes).at(QStringLiteral("MIDlet-Name")), value);
    // The manifest ends with a blank line.
    QVERIFY(text.ends_with("\r\n\r\n"));
}

void SuiteBuildTest::existingSourcesAreKept() {
    const QString folder = dir_.filePath(QStringLiteral("sources"));
    const QByteArray mine("package MainMid; // the user's own\n");
    // A hand-written MainMidlet.java exists before the export and must come out unchanged.
    QVERIFY(WriteBytes(folder + QStringLiteral("/MainMid/MainMidlet.java"), mine));
    const Run run =
        Designer({QStringLiteral("--export"), project_, QStringLiteral("--midlet-dir"), folder});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(ReadBytes(folder + QStringLiteral("/MainMid/MainMidlet.java")), mine);
    // Standard error is one line, naming the kept file once.
    QCOMPARE(run.err.count(QLatin1String("MainMid/MainMidlet.java")), 1);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    for (const char* written : {"Common/Data.java", "Common/Tools.java", "game/GameMidlet.java",
                                "GUICanvas/GUICanvas.java", "game/screens/PlayCanvas.java"})
        QVERIFY2(QFileInfo(folder + QLatin1Char('/') + QLatin1String(written)).isFile(), written);
    // The Tools source written must contain this exact text.
    QVERIFY(ReadBytes(folder + QStringLiteral("/Common/Tools.java")).contains("\"/\" + stem"));
    // A second run keeps them all and says so once.
    const Run again =
        Designer({QStringLiteral("--export"), project_, QStringLiteral("--midlet-dir"), folder});
    // On the second run all six sources already exist: Data, Tools, the two MIDlets and the two
    // screen classes. The single line reports the count 6.
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.err.count(QLatin1Char('\n')), 1);
    QVERIFY(again.err.contains(QLatin1String(" 6 ")));
}

void SuiteBuildTest::nothingIsWrittenWhenTheFileSizeLimitStopsIt() {
    // Room for every picture and class on its way, not for the JAR that holds them all: neither
    // the JAR nor its JAD, nor anything of their staging, is left.
    const QString folder = dir_.filePath(QStringLiteral("limited"));
    const QString jar = folder + QStringLiteral("/game.jar");
    QDir().mkpath(folder);
    // bg.png is the largest single file the build writes before the JAR, since it is the largest
    // picture.
    const qint64 largest = QFileInfo(dir_.filePath(QStringLiteral("bg.png"))).size();
    const qint64 jarSize = QFileInfo(QDir(jars_).filePath(QStringLiteral("SE_K750.jar"))).size();
    QVERIFY(jarSize > largest + 4096);
    // The limit allows bg.png plus 2048 bytes, rounded up to whole 512-byte blocks. For example, a
    // 28000-byte bg.png gives (28000 + 2048) / 512 + 1 = 58 + 1 = 59 blocks.
    const int blocks = static_cast<int>((largest + 2048) / 512 + 1);
    const Run run =
        Designer({QStringLiteral("--export"), project_, QStringLiteral("--jar"), jar}, blocks);
    QCOMPARE(run.exitCode, 1);
    // Only the write of the JAR itself names it: the limit stopped the build there.
    QVERIFY2(run.err.contains(jar), qPrintable(run.err));
    // Hidden entries are listed too, so staging files left behind would show up here.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void SuiteBuildTest::aClassOutsideTheApiIsRefusedByName() {
    // An API without GameCanvas, given as the user's own: the screens' class is refused with it.
    const QString api = dir_.filePath(QStringLiteral("small-api"));
    // Every API class except those ending in GameCanvas.class is repacked into a JAR, with its
    // path relative to api_.
    QDirIterator it(api_, {QStringLiteral("*.class")}, QDir::Files, QDirIterator::Subdirectories);
    std::vector<JarEntry> entries;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(api_).relativeFilePath(path);
        if (!name.endsWith(QLatin1String("GameCanvas.class")))
            entries.push_back({name.toStdString(), ReadBytes(path).toStdString()});
    }
    std::string why;
    const std::string bytes = JarArchiveBytes(entries, &why);
    QVERIFY2(!bytes.empty(), why.c_str());
    QVERIFY(WriteBytes(api + QStringLiteral("/midp.jar"), QByteArray::fromStdString(bytes)));
    const QString jar = dir_.filePath(QStringLiteral("refused/game.jar"));
    const Run run = Designer({QStringLiteral("--export"), project_, QStringLiteral("--jar"), jar,
                              QStringLiteral("--api"), api});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("GameCanvas")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("GUICanvas/GUICanvas.java")), qPrintable(run.err));
    // The refusal is one line that names both the missing class and the source that uses it. No
    // JAR is written.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFileInfo::exists(jar));
}

void SuiteBuildTest::missingToolsNameTheirPackage() {
    // A search given nothing must fail, with an error naming the package that provides the tool.
    // The default search must find both tools.
    const ToolSearch nowhere{{}, {}, false};
    QVERIFY(FindEcj(nowhere).error.contains(QLatin1String("ecj")));
    QVERIFY(FindProguard(nowhere).error.contains(QLatin1String("proguard-cli")));
    QVERIFY(FindEcj().found());
    QVERIFY(FindProguard().found());
}

void SuiteBuildTest::twoKeysOfOneCodeAreRefusedNamingTheTarget() {
    ProjectContents clashing = contents_;
    // SE K750's left soft key is set to -1, which is KEY_UP's code.
    clashing.targets[1].keys[static_cast<std::size_t>(GameKey::LeftSoft)] = -1; // KEY_UP's
    const QString project = dir_.filePath(QStringLiteral("clash.midplayout"));
    QVERIFY(WriteBytes(project, ProjectJson(clashing)));
    const QString out = dir_.filePath(QStringLiteral("clash"));
    // The clash is tried both for all targets and for SE K750 alone. Each time the run must fail,
    // name the target and both keys, and leave no output folder.
    for (const QStringList& outputs :
         {QStringList{QStringLiteral("--jar-dir"), out},
          QStringList{QStringLiteral("--target"), QStringLiteral("SE K750"),
                      QStringLiteral("--jar"), out + QStringLiteral("/se.jar")}}) {
        const Run run = Designer(QStringList{QStringLiteral("--export"), project} + outputs);
        QCOMPARE(run.exitCode, 1);
        for (const char* named : {"SE K750", "KEY_UP", "KEY_LS"})
            QVERIFY2(run.err.contains(QLatin1String(named)), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(out));
    }
}

void SuiteBuildTest::progressCountsToTheEndAndCancelStops() {
    // This test calls BuildSuite in process instead of running the program.
    const QString out = dir_.filePath(QStringLiteral("progress"));
    std::vector<std::pair<int, int>> told;
    SuiteBuildRequest request;
    request.project = project_;
    request.target = QStringLiteral("Moto");
    request.jar = out + QStringLiteral("/moto.jar");
    request.progress = [&told](int done, int count, const QString&) {
        told.emplace_back(done, count);
    };
    const SuiteBuildResult built = BuildSuite(request);
    QVERIFY2(built.error.isEmpty(), qPrintable(built.error));
    QCOMPARE(built.jars.size(), std::size_t(1));
    QCOMPARE(built.jars.front().target, QStringLiteral("Moto"));
    QCOMPARE(built.jars.front().jarBytes, QFileInfo(request.jar).size());
    QVERIFY(told.size() >= 4);
    // done must count 0, 1, 2 and so on, with a count that never changes, and must end equal to
    // that count.
    for (std::size_t i = 0; i < told.size(); ++i) {
        QCOMPARE(told[i].first, static_cast<int>(i));
        QCOMPARE(told[i].second, told.front().second);
    }
    QCOMPARE(told.back().first, told.back().second);

    // Cancelled while the compiler runs: the child is ended and nothing is written.
    std::atomic<bool> cancel{false};
    SuiteBuildRequest stopped = request;
    stopped.jar = out + QStringLiteral("/stopped.jar");
    stopped.cancel = &cancel;
    // The cancel flag is set by the progress callback as soon as a step's text contains 编译.
    stopped.progress = [&cancel](int, int, const QString& step) {
        if (step.contains(U(u8"编译")))
            cancel = true;
    };
    const SuiteBuildResult result = BuildSuite(stopped);
    // A cancelled build reports both cancelled and an error, and leaves neither the JAR nor the
    // JAD behind.
    QVERIFY(result.cancelled);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(!QFileInfo::exists(stopped.jar));
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("/stopped.jad")));
}

void SuiteBuildTest::usage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // p.midplayout is never written, yet each row still expects exit code 2 and the given part of
    // the message.
    const QString p = QStringLiteral("p.midplayout");
    const QString e = QStringLiteral("--export");
    const QString jar = QStringLiteral("--jar");
    QTest::newRow("jar of another extension")
        << QStringList{e, p, jar, QStringLiteral("a.zip")} << U(u8"--jar 的文件名须以 .jar 结尾");
    QTest::newRow("jar and jar-dir") << QStringList{e,
                                                    p,
                                                    jar,
                                                    QStringLiteral("a.jar"),
                                                    QStringLiteral("--jar-dir"),
                                                    QStringLiteral("d")}
                                     << U(u8"--jar 不能与 --jar-dir 同用");
    QTest::newRow("jar-dir of one target") << QStringList{e,
                                                          p,
                                                          QStringLiteral("--jar-dir"),
                                                          QStringLiteral("d"),
                                                          QStringLiteral("--target"),
                                                          QStringLiteral("t")}
                                           << U(u8"不能与 --target 同用");
    QTest::newRow("api without a jar") << QStringList{e,
                                                      p,
                                                      QStringLiteral("--midlet-dir"),
                                                      QStringLiteral("d"),
                                                      QStringLiteral("--api"),
                                                      QStringLiteral("x")}
                                       << U(u8"--api 须与 --jar 或 --jar-dir 同用");
    QTest::newRow("api without export")
        << QStringList{p, QStringLiteral("--api"), QStringLiteral("x")}
        << U(u8"--api 须与 --export");
    QTest::newRow("jar with a text") << QStringList{e,
                                                    p,
                                                    jar,
                                                    QStringLiteral("a.jar"),
                                                    QStringLiteral("--txt"),
                                                    QStringLiteral("t")}
                                     << U(u8"只能与 --target、--api 同用");
    QTest::newRow("jar without export")
        << QStringList{p, jar, QStringLiteral("a.jar")} << U(u8"须与 --export 同用");
    QTest::newRow("midlet-dir without name") << QStringList{e, p, QStringLiteral("--midlet-dir")}
                                             << U(u8"--midlet-dir 后面需要文件夹名");
    QTest::newRow("check with sources")
        << QStringList{QStringLiteral("--check"), p, QStringLiteral("--midlet-dir"),
                       QStringLiteral("d")}
        << U(u8"--check 须单独使用");
}

void SuiteBuildTest::usage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const Run run = Designer(arguments);
    // Exit code 2 is used for wrong arguments, while the build failures above use 1.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
}

// The tests run without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(SuiteBuildTest)
#include "suite_build_test.moc"
