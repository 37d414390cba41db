
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Much longer than a window's end, which a pool read that never comes back held for ever.
constexpr int kPatienceMs = 60000;

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class WindowEndTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithoutWaitingAndLeavesRecoveryAsClosed_data();
    void endsWithoutWaitingAndLeavesRecoveryAsClosed();
};

void WindowEndTest::endsWithoutWaitingAndLeavesRecoveryAsClosed_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("leftAfter"); // the recovery folder once the program is gone
    // Closed without saving: its own file and lock are gone.
    QTest::newRow("unsaved, not saved") << QStringLiteral("unsaved") << QStringList();
    // A left-behind file claimed and not recovered stays, free for the next start.
    QTest::newRow("left behind, not recovered")
        << QStringLiteral("claimed") << QStringList{QStringLiteral("1-left.midplayout")};
}

void WindowEndTest::endsWithoutWaitingAndLeavesRecoveryAsClosed() {
    QFETCH(QString, how);
    QFETCH(QStringList, leftAfter);
    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const QString folder = data.path() + QStringLiteral("/midp-designer/recovery");
    QVERIFY(QDir().mkpath(folder));
    if (how == QStringLiteral("claimed")) {
        QFile left(folder + QStringLiteral("/1-left.midplayout"));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 240, "height": 320}, "pictures": []})");
    }

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProgram(QStringLiteral(MIDP_WINDOW_END_CHILD));
    child.setArguments({how});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(kPatienceMs));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("ended"));

    QCOMPARE(Entries(folder), leftAfter);
    // Nothing holds what is left: a later start may take it.
    for (const QString& file : leftAfter) {
        QLockFile lock(folder + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
                       QStringLiteral(".lock"));
        QVERIFY(lock.tryLock(0));
    }
}

QTEST_GUILESS_MAIN(WindowEndTest)
#include "window_end_test.moc"
