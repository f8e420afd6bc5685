#pragma once

// A copy of the test program itself run as a child process in a helper mode (the arguments after the
// program name), for what only another live process can show: a lock or a recovery copy whose owner runs,
// is killed with SIGKILL, or runs as another user. The child prints one line when it has done its part,
// then waits until its standard input closes (or it is killed).

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/types.h>

class ChildProcess {
public:
    // Starts the test program with args; modifier runs in the child before it starts (setuid).
    bool start(const QStringList& args, std::function<void()> modifier = {}) {
        process_.setProgram(QCoreApplication::applicationFilePath());
        process_.setArguments(args);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        if (modifier)
            process_.setChildProcessModifier(modifier);
        process_.start();
        const bool started = process_.waitForStarted(10000);
        pid_ = process_.processId();
        return started;
    }
    // The child's first line of output, once it has written it.
    QString firstLine() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(20000))
                return QStringLiteral("(no output: %1)")
                    .arg(QString::fromLocal8Bit(process_.readAllStandardError()));
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QString restOfOutput() {
        process_.waitForFinished(20000);
        return QString::fromUtf8(process_.readAllStandardOutput()).trimmed();
    }
    // The child's process id, also after it ended.
    qint64 pid() const { return pid_; }
    // Ends the child as a crash or a power cut would: no destructor, no clean-up runs.
    void kill() {
        if (process_.state() != QProcess::NotRunning)
            ::kill(pid_t(pid_), SIGKILL);
        process_.waitForFinished(20000);
    }
    // Lets the child end normally.
    void finish() {
        process_.closeWriteChannel();
        process_.waitForFinished(20000);
    }
    ~ChildProcess() {
        if (process_.state() != QProcess::NotRunning)
            kill();
    }

    // In the child: waits until the parent closes standard input or goes.
    static void waitForParent() {
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
    }

private:
    QProcess process_;
    qint64 pid_ = 0;
};
