#pragma once

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

#include "loopback.h"
#include "support/files.h"

/// A PostgreSQL server of our own, on a port of this machine; it ends with us.
class DatabaseServer
{
public:
    DatabaseServer()
    {
        const auto *postgres = ::getpwnam("postgres");
        if (!QFile::exists(program("initdb")) || !postgres)
            qFatal("PostgreSQL is not installed: these tests need the package postgresql");
        if (::geteuid() == 0 && ::chown(qPrintable(m_folder.path()), postgres->pw_uid, 0) != 0)
            qFatal("%s cannot be given to postgres", qPrintable(m_folder.path()));
        qputenv("WELMO_DATABASE_PASSWORD", "secret");
        testsupport::writeFile(m_folder.filePath("secret"), "secret");
        run("initdb",
            {"-U", "plant", "-A", "scram-sha-256", "-N", "--pwfile", m_folder.filePath("secret")});
        wait(m_server);
        start();
    }
    ~DatabaseServer()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }
    static DatabaseServer &shared()
    {
        static DatabaseServer one;
        return one;
    }

    void start()
    {
        run("postgres", {"-p", QString::number(m_port), "-F", "-k", ""});
        if (!QTest::qWaitFor([this] { return ask("pg_isready", {"--dbname", server()}); }, 20000))
            qFatal("PostgreSQL does not start");
    }
    void stop()
    {
        ::kill(pid_t(m_server.processId()), SIGQUIT);
        wait(m_server);
    }
    /// The address of a new database.
    QString fresh()
    {
        const QString name = QStringLiteral("plant%1").arg(++m_databases);
        if (!ask("createdb", {"--maintenance-db", server(), name}))
            qFatal("PostgreSQL makes no database");
        return QStringLiteral("postgresql://plant@127.0.0.1:%1/%2").arg(m_port).arg(name);
    }

private:
    static QString program(const QString &name)
    {
        const QDir versions("/usr/lib/postgresql");
        const QStringList found = versions.entryList(QDir::NoDotAndDotDot | QDir::Dirs);
        return versions.filePath(found.value(0) + "/bin/" + name);
    }
    // It refuses to be root.
    void run(const QString &name, const QStringList &arguments)
    {
        QStringList all{"--pdeathsig", "QUIT", program(name), "-D", m_folder.filePath("data")};
        if (::geteuid() == 0)
            all = QStringList{"--reuid=postgres", "--regid=postgres", "--clear-groups"} + all;
        m_server.start("setpriv", all + arguments);
    }
    // Without a stop of this program, which a cell would notice.
    static bool wait(const QProcess &process)
    {
        return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    }
    static bool ask(const QString &name, const QStringList &arguments)
    {
        QProcess one;
        one.start(program(name), arguments);
        return wait(one) && one.exitCode() == 0;
    }
    QString server() const
    {
        return QStringLiteral("postgresql://plant:secret@127.0.0.1:%1/postgres").arg(m_port);
    }

    QTemporaryDir m_folder;
    QProcess m_server;
    const int m_port = loopback::freePort();
    int m_databases = 0;
};
